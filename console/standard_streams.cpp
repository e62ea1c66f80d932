// The one place that binds the dialogue to the process's standard streams.
#include <csignal>

#include "console/generator_run.hpp"
#include "platform/pipe_capacity.hpp"

namespace spurpunkte {

int run_generator() {
  // A reader that goes away, or a file-size limit, must not kill the process:
  // the write then fails (EPIPE, EFBIG) and the run stops as for a full disk.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Into a pipe, the copies through the kernel cost more than making the
  // bytes; a larger pipe lets the program and its reader take turns less often.
  platform::widen_pipe(1, platform::kLargePipeBytes);
  // The buffers are large; keep them off the stack.
  static OutputSink out = output_to_fd(1);
  static InputSource in = input_from_fd(0, &out);
  run_dialogue(in, out);
  return 0;
}

}  // namespace spurpunkte
