#include "console/input_source.hpp"

#include "platform/read_some.hpp"

namespace spurpunkte {

InputSource input_from_fd(int fd, OutputSink* prompt_output) {
  InputSource in;
  in.fd = fd;
  in.prompt_output = prompt_output;
  return in;
}

InputSource input_from_bytes(std::string_view bytes) {
  InputSource in;
  in.next = bytes.data();
  in.end = bytes.data() + bytes.size();
  return in;
}

bool refill_input(InputSource& in) {
  if (in.at_end || in.fd < 0) {
    in.at_end = true;
    return false;
  }
  if (in.prompt_output != nullptr) {
    flush_output(*in.prompt_output);
    if (output_lost(*in.prompt_output)) {
      in.at_end = true;
      return false;
    }
  }
  const ssize_t got = platform::read_some(in.fd, in.block.data(), in.block.size());
  if (got > 0) {
    in.next = in.block.data();
    in.end = in.block.data() + got;
    return true;
  }
  // Zero is the end; an error (a closed descriptor, a directory) is taken as
  // the end too, since there is nothing further the dialogue could read.
  in.at_end = true;
  return false;
}

int take_char(InputSource& in) {
  const int c = peek_raw(in);
  if (c == kEndOfInput) return c;
  ++in.next;
  if (c == '\r' && peek_raw(in) == '\n') {
    ++in.next;
    return '\n';
  }
  return c;
}

}  // namespace spurpunkte
