// A sketch of a plane as drawn in German schools, in the oblique projection
// of sketch.hpp: its axis points S1, S2, S3, named, and its trace triangle,
// the three sides between them; for a plane parallel to an axis or through
// the origin, which has no triangle, its trace lines across the frame.
#pragma once

#include "sheet/draw/plane_trace.hpp"
#include "sheet/sketch/sketch.hpp"

namespace spurpunkte::sheet {

// As make_sketch: the range shows the origin and the axis points, except
// those far off, which are listed in `outside`; the triangle's sides toward
// them and every trace line stop at the axes' cube.
Sketch make_plane_sketch(const WholePlane& plane, const PlaneTraces& traces);

}  // namespace spurpunkte::sheet
