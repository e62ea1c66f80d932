// Reading what a file descriptor has, as read(2) does, but going on where
// read(2) gives up early: after a signal, and, on a descriptor left
// non-blocking, when nothing has arrived yet (it waits for input then, as a
// blocking read would).
//
// Plain POSIX, no other dependency.
#pragma once

#include <sys/types.h>
#include <cstddef>

namespace spurpunkte::platform {

// The bytes read into `buffer` (at most `size`), 0 at the end of input, or
// -1 with errno saying why.
ssize_t read_some(int fd, char* buffer, std::size_t size);

}  // namespace spurpunkte::platform
