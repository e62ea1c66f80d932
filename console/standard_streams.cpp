// The one place that binds the dialogue to the process's standard streams.
#include <csignal>
#include <cstdlib>
#include <new>
#include <string_view>

#include "console/generator_run.hpp"
#include "platform/pipe_capacity.hpp"
#include "platform/write_all.hpp"

namespace spurpunkte {
namespace {

OutputSink* standard_output = nullptr;

// Out of memory anywhere: what was written so far goes out, then one line
// says why the run ends, with a failure status. Nothing unwinds through the
// dialogue, and nothing aborts.
void end_out_of_memory() {
  if (standard_output != nullptr) flush_output(*standard_output);
  constexpr std::string_view kOutOfMemory = "spurpunkte: nicht genug Arbeitsspeicher\n";
  (void)platform::write_all(2, kOutOfMemory);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int run_generator() {
  std::set_new_handler(end_out_of_memory);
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
  standard_output = &out;
  run_dialogue(in, out);
  return 0;
}

}  // namespace spurpunkte
