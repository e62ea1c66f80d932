// The printed text of one exercise: the line, then its trace points in the
// order S12, S13, S23, then the pause prompt.
#pragma once

#include "console/output_sink.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {

void print_exercise(OutputSink& out, const Line& line, const LineIntersections& intersections);

}  // namespace spurpunkte
