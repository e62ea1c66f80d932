#include "platform/usable_cores.hpp"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace spurpunkte::platform {

unsigned usable_cores() {
#ifdef __linux__
  // Fails on machines of more CPUs than a cpu_set_t holds; the count of
  // online CPUs stands in then.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}

}  // namespace spurpunkte::platform
