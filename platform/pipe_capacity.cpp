#include "platform/pipe_capacity.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace spurpunkte::platform {

void widen_pipe(int fd, std::size_t bytes) {
#ifdef F_SETPIPE_SZ
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  // Never shrink a pipe someone made larger; a refusal (EPERM beyond
  // pipe-max-size, EBUSY) leaves the pipe as it was.
  const int current = ::fcntl(fd, F_GETPIPE_SZ);
  if (current >= 0 && static_cast<std::size_t>(current) >= bytes) return;
  (void)::fcntl(fd, F_SETPIPE_SZ, static_cast<int>(bytes));
#else
  (void)fd;
  (void)bytes;
#endif
}

}  // namespace spurpunkte::platform
