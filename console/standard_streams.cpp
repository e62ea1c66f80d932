// The one place that binds the dialogue to the process's standard streams.
#include <csignal>

#include "console/generator_run.hpp"

namespace spurpunkte {

int run_generator() {
  // A reader that goes away, or a file-size limit, must not kill the process:
  // the write then fails (EPIPE, EFBIG) and the run stops as for a full disk.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The buffers are large; keep them off the stack.
  static OutputSink out = output_to_fd(1);
  static InputSource in = input_from_fd(0, &out);
  run_dialogue(in, out);
  return 0;
}

}  // namespace spurpunkte
