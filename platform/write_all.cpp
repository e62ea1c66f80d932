/*
 * Drives write(2) in a loop, with poll for the waits, until the view is used up.
 */
#include "platform/write_all.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/wait_ready.hpp"

namespace spurpunkte::platform {

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written >= 0) {
      // If 3 of 10 bytes were taken, the next write starts at the fourth.
      data.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_ready(fd, false)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace spurpunkte::platform
