// Where the dialogue reads from: a block buffer behind either a file
// descriptor (the real program's standard input) or bytes held in memory.
//
// Characters come out with line ends unified: CR LF is one '\n', a CR on its
// own is an ordinary character. End of input is sticky: once met, no read is
// ever attempted again, so a terminal that sent Ctrl-D is not asked twice.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/output_sink.hpp"

namespace spurpunkte {

inline constexpr int kEndOfInput = -1;
inline constexpr std::size_t kInputBlock = std::size_t{64} * 1024;

struct InputSource {
  int fd = -1;  // read with read(2) when >= 0; otherwise only `next`..`end`
  const char* next = nullptr;
  const char* end = nullptr;
  bool at_end = false;
  // Flushed before every read that may block, so the prompt is on the screen
  // while the program waits for its answer. Once that output is lost nobody
  // can see a question, and the input counts as ended.
  OutputSink* prompt_output = nullptr;
  // The last read was a bound that stopped inside its line (see read_answer_char).
  bool inside_bound_line = false;
  std::array<char, kInputBlock> block;
};

InputSource input_from_fd(int fd, OutputSink* prompt_output);
InputSource input_from_bytes(std::string_view bytes);

// Refills the block; false at end of input.
bool refill_input(InputSource& in);

// The next byte without taking it, or kEndOfInput. A CR here may still turn
// out to begin a line end; callers that peek treat CR as white space either way.
inline int peek_raw(InputSource& in) {
  if (in.next == in.end && !refill_input(in)) return kEndOfInput;
  return static_cast<unsigned char>(*in.next);
}

// Takes the next character, CR LF as one '\n'; kEndOfInput at the end.
int take_char(InputSource& in);

}  // namespace spurpunkte
