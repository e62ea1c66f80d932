// Writing a whole buffer to a file descriptor. write(2) may take fewer bytes
// than it was given, be interrupted by a signal before it wrote anything, or,
// on a descriptor left non-blocking by whoever opened it, have no room yet;
// the loop here goes on in all three cases.
//
// Plain POSIX, no other dependency, so that both programs can use it.
#pragma once

#include <string_view>

namespace spurpunkte::platform {

// True when every byte was written; otherwise false, with errno saying why.
bool write_all(int fd, std::string_view data);

}  // namespace spurpunkte::platform
