#include "platform/wait_ready.hpp"

#include <poll.h>

#include <cerrno>

namespace spurpunkte::platform {

bool wait_ready(int fd, bool for_reading) {
  // A hang-up or an error also ends the wait: the next read or write then
  // says what happened.
  pollfd ready{fd, static_cast<short>(for_reading ? POLLIN : POLLOUT), 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace spurpunkte::platform
