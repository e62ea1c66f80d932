// The enumeration for bounds of any width: the candidates the filter can
// accept, a run of b3 at a time, each number formatted where it is printed.
// What a run shares (the head of the report, the outcomes and trace parameters
// of the planes that b3 does not touch, the coordinates that b3 does not
// change) is worked out once per run, and the head is laid out again only from
// the first number that differs from the run before. Its reports are byte for
// byte those of print_exercise.
#pragma once

#include <cstdint>

#include "console/input_source.hpp"
#include "console/output_sink.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {

// Every accepted candidate in the enumeration order, reported and followed by
// a pause; stops at once when the output is lost. Returns how many there were.
std::int64_t enumerate_formatted(std::int32_t lower, std::int32_t upper, SelectionMode mode,
                                 InputSource& in, OutputSink& out);

}  // namespace spurpunkte
