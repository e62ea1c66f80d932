// The one place that binds the dialogue to the process's standard streams.
#include <csignal>

#include "console/generator_run.hpp"

namespace spurpunkte {

int run_generator() {
  // A reader that goes away must not end the run: writes then fail with EPIPE
  // and are dropped instead of the process being killed.
  std::signal(SIGPIPE, SIG_IGN);
  // The buffers are large; keep them off the stack.
  static OutputSink out = output_to_fd(1);
  static InputSource in = input_from_fd(0, &out);
  run_dialogue(in, out);
  return 0;
}

}  // namespace spurpunkte
