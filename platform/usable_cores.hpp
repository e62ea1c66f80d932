// How many cores this process may run on: the CPUs of its affinity mask
// where the system tells them (taskset, a container's cpuset), which can be
// far fewer than the machine has online.
#pragma once

namespace spurpunkte::platform {

unsigned usable_cores();

}  // namespace spurpunkte::platform
