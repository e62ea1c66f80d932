// The exercise generator as the user meets it: the start-up dialogue, every
// accepted candidate line printed with its solution and a pause, and the count.
//
// The dialogue runs on an InputSource and an OutputSink, so that it can be
// driven in memory; run_generator binds it to standard input and output.
#pragma once

#include <cstdint>

#include "console/input_source.hpp"
#include "console/output_sink.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {

struct GeneratorSettings {
  std::int32_t lower = -5;
  std::int32_t upper = 5;
  SelectionMode mode = SelectionMode::Unrestricted;
};

// The introduction, the bounds question and entry, and the menu.
GeneratorSettings read_settings(InputSource& in, OutputSink& out);

// "Bitte warten", then every candidate within the bounds in ascending order of
// (a1, a2, a3, b1, b2, b3); each accepted one is printed and followed by a
// pause. Stops at once when the output is lost. Returns how many were accepted
// and printed.
std::int64_t generate_exercises(const GeneratorSettings& settings, InputSource& in,
                                OutputSink& out);

// The same enumeration as the six plain nested loops: each candidate's
// intersections computed and its numbers formatted on their own. Too slow for
// the run itself; it is the reference whose bytes the faster paths match.
std::int64_t enumerate_line_by_line(const GeneratorSettings& settings, InputSource& in,
                                    OutputSink& out);

// The count line and the final pause; nothing once the output is lost.
void finish_run(std::int64_t exercise_count, InputSource& in, OutputSink& out);

// The whole dialogue; everything written has been flushed on return.
void run_dialogue(InputSource& in, OutputSink& out);

// The program: the dialogue on standard input and output. Always returns 0.
int run_generator();

}  // namespace spurpunkte
