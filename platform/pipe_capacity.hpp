// A larger buffer for a pipe. With the default of 64 KiB a writer and a
// reader that share a core take turns after every 64 KiB; with 1 MiB they
// switch sixteen times less often.
//
// Linux only (F_SETPIPE_SZ); elsewhere, and wherever the system refuses (a
// limit on pipe sizes, a descriptor that is no pipe), nothing changes.
#pragma once

#include <cstddef>

namespace spurpunkte::platform {

inline constexpr std::size_t kLargePipeBytes = std::size_t{1} << 20;

// Asks for `bytes` of buffer when `fd` is a pipe; quietly keeps what it has
// otherwise.
void widen_pipe(int fd, std::size_t bytes);

}  // namespace spurpunkte::platform
