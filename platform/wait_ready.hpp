// Waiting for a descriptor that whoever opened it left non-blocking
// (O_NONBLOCK): a shared pipe or terminal then answers EAGAIN instead of
// waiting itself.
#pragma once

namespace spurpunkte::platform {

// Waits until `fd` can be read (`for_reading`) or written; false, with errno
// saying why, when poll fails for another reason than a signal.
bool wait_ready(int fd, bool for_reading);

}  // namespace spurpunkte::platform
