// A candidate line of a worksheet: six signed 32-bit values, the base point a
// and the direction b of x = a + r*b.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "geometry/line_planes.hpp"

namespace spurpunkte::sheet {

struct WholeLine {
  std::array<std::int32_t, 3> a{};
  std::array<std::int32_t, 3> b{};

  friend auto operator<=>(const WholeLine&, const WholeLine&) = default;
};

// The same line in the shared geometry's doubles; 32-bit values are exact there.
inline Line to_line(const WholeLine& line) {
  return {{static_cast<double>(line.a[0]), static_cast<double>(line.a[1]),
           static_cast<double>(line.a[2])},
          {static_cast<double>(line.b[0]), static_cast<double>(line.b[1]),
           static_cast<double>(line.b[2])}};
}

}  // namespace spurpunkte::sheet
