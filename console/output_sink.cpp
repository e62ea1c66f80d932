/*
 * Collects text in a fixed block and passes it on when the block is full or a flush is asked for.
 * A loss is recorded once and stays, while writers carry on as before.
 */
#include "console/output_sink.hpp"

#include <cstring>

#include "platform/write_all.hpp"

namespace spurpunkte {

OutputSink output_to_fd(int fd) {
  OutputSink out;
  out.fd = fd;
  return out;
}

OutputSink output_to_string(std::string* text, std::size_t limit) {
  OutputSink out;
  out.memory = text;
  out.memory_limit = limit;
  return out;
}

void flush_output(OutputSink& out) {
  // Also keeps an empty flush from marking a string sink with limit 0 as lost.
  if (out.used == 0) return;
  if (out.fd >= 0) {
    if (!out.failed && !platform::write_all(out.fd, {out.block.data(), out.used}))
      out.failed = true;
  } else if (out.memory != nullptr) {
    const std::size_t kept = out.memory->size();
    // With a limit of 100, 90 bytes kept and 30 buffered, room is 10: ten bytes are appended and
    // the output counts as lost. A string already past the limit gives 0 instead of wrapping
    // around.
    const std::size_t room = kept < out.memory_limit ? out.memory_limit - kept : 0;
    out.memory->append(out.block.data(), out.used < room ? out.used : room);
    // Like a reader that leaves after `limit` bytes.
    if (out.used >= room) out.failed = true;
  }
  // Emptied after a failure too; otherwise write_text would find no room and loop forever.
  out.used = 0;
}

void write_text(OutputSink& out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t room = out.block.size() - out.used;
    if (room == 0) {
      flush_output(out);
      continue;
    }
    const std::size_t part = text.size() < room ? text.size() : room;
    std::memcpy(out.block.data() + out.used, text.data(), part);
    out.used += part;
    text.remove_prefix(part);
  }
}

}  // namespace spurpunkte
