/*
 * Repeats read(2) until it gives bytes, end of input or a lasting error.
 */
#include "platform/read_some.hpp"

#include <unistd.h>

#include <cerrno>

#include "platform/wait_ready.hpp"

namespace spurpunkte::platform {

ssize_t read_some(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return got;
    // Sleeps in poll rather than spinning; EINTR matches neither branch and reads again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_ready(fd, true)) return -1;
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

}  // namespace spurpunkte::platform
