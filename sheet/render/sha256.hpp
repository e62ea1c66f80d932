// SHA-256 (FIPS 180-4) of a message held in memory. A pure function: no
// state between calls, no allocation.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace spurpunkte::sheet {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::span<const std::uint8_t> message);

}  // namespace spurpunkte::sheet
