// Where the dialogue writes: a block buffer in front of either a file
// descriptor (the real program's standard output) or a string (tests).
//
// Writing never fails from the caller's point of view. Once the descriptor
// refuses a write (a closed pipe, a full disk, a file-size limit, a closed
// descriptor) `failed` is set and everything after is dropped; what was
// written before stays as it is. Nothing can reach anyone then, so the run
// stops at once (see output_lost).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace spurpunkte {

inline constexpr std::size_t kOutputBlock = std::size_t{256} * 1024;

struct OutputSink {
  int fd = -1;                    // written with write(2) when >= 0
  std::string* memory = nullptr;  // appended to when fd < 0
  std::size_t memory_limit = 0;   // bytes past this many are dropped from `memory`
  bool failed = false;            // the descriptor refused a write
  std::size_t used = 0;
  std::array<char, kOutputBlock> block;
};

OutputSink output_to_fd(int fd);
// Keeps at most `limit` bytes of what is written, the first ones; reaching the
// limit loses the output, as when a reader leaves after that many bytes.
OutputSink output_to_string(std::string* text, std::size_t limit = std::string::npos);

// Hands everything buffered on to the descriptor or string.
void flush_output(OutputSink& out);

// Room for `size` bytes (at most kOutputBlock) at the returned pointer; the
// caller writes there and hands the end of what it wrote to commit_output.
inline char* reserve_output(OutputSink& out, std::size_t size) {
  if (out.block.size() - out.used < size) flush_output(out);
  return out.block.data() + out.used;
}

inline void commit_output(OutputSink& out, const char* end) {
  out.used = static_cast<std::size_t>(end - out.block.data());
}

void write_text(OutputSink& out, std::string_view text);

// True once a write has failed: nothing written from then on reaches anyone.
inline bool output_lost(const OutputSink& out) {
  return out.failed;
}

}  // namespace spurpunkte
