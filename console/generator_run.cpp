/*
 * Asks for the bounds and the filter, prints each accepted line with its solution, and closes with
 * the number of exercises. The settings pass from the dialogue to the enumeration, whose count
 * goes to the closing line, while one input and one output serve every step. The enumeration tries
 * precomputed tables first and falls back to formatting each number as it is printed. A lost
 * output ends the enumeration early and suppresses the closing text.
 */
#include "console/generator_run.hpp"

#include <array>
#include <charconv>
#include <optional>

#include "console/answer_reader.hpp"
#include "console/exercise_report.hpp"
#include "console/formatted_runs.hpp"
#include "console/report_tables.hpp"

namespace spurpunkte {
namespace {

template <typename Integer>
void write_integer(OutputSink& out, Integer value) {
  // The longest 64-bit value, -9223372036854775808, has 20 characters, so to_chars cannot run out
  // of room and its error code needs no check.
  std::array<char, 24> digits;
  const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  write_text(out, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void print_introduction(OutputSink& out, const GeneratorSettings& settings) {
  write_text(out,
             "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n"
             "fuer Aufgaben der folgenden Form:\n\n"
             "Die Gerade g mit der Parameterform:\n"
             "x1= ? + t * ?\n"
             "x2= ? + t * ?\n"
             "x3= ? + t * ?\n"
             "schneidet (maximal) alle 3 Koordinatenebenen \n"
             "Wie lauten die Schnittpunkte ?\n"
             "Alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n"
             "d.h. liegen zwischen den Grenzen ");
  write_integer(out, settings.lower);
  write_text(out, " und ");
  write_integer(out, settings.upper);
  write_text(out, "\n");
}

// By tables of Slot-byte texts; nothing where the bounds do not allow them.
template <std::size_t Slot>
std::optional<std::int64_t> enumerate_by_tables(const GeneratorSettings& settings, InputSource& in,
                                                OutputSink& out) {
  // Building the tables writes no output, so an empty result leaves the caller free to start
  // another path from the first candidate.
  ReportTables<Slot> tables;
  if (!build_report_tables(settings.lower, settings.upper, tables)) return std::nullopt;
  return enumerate_with_tables(tables, settings.mode, in, out);
}

}  // namespace

GeneratorSettings read_settings(InputSource& in, OutputSink& out) {
  GeneratorSettings settings;
  // Runs before the bounds question, so the text shows the defaults -5 and 5 even if the user then
  // changes them.
  print_introduction(out, settings);

  write_text(out, "Wollen Sie die Grenzen aendern (j/n)?\n");
  const std::optional<char> change = read_answer_char(in);
  // Only a lower-case j changes the bounds; another answer, or none at all, keeps the defaults.
  if (change == 'j') {
    write_text(out, "untere Grenze eingeben\n");
    settings.lower = read_bound(in, settings.lower);
    write_text(out, "obere Grenze eingeben\n");
    settings.upper = read_bound(in, settings.upper);
  }

  write_text(out,
             "Wollen Sie nur Aufgaben mit keinen Loesungen (1)\n"
             "Wollen Sie nur Aufgaben mit unendlich vielen Loesungen (2)\n"
             "Wollen Sie nur Aufgaben mit unendlich vielen bzw. keinen Loesungen (3)\n"
             "Sie wollen keine Anforderungen an die Aufgaben stellen  (4)\n"
             "Geben Sie 1 oder 2 oder 3 ein\n");
  const std::optional<char> choice = read_answer_char(in);
  // No answer at all chooses what an empty line does.
  settings.mode = selection_mode_for_answer(choice.value_or('\n'));
  return settings;
}

std::int64_t generate_exercises(const GeneratorSettings& settings, InputSource& in,
                                OutputSink& out) {
  write_text(out, "Bitte warten ........\n\n");
  // Shows the waiting notice before the long work starts. A loss is noticed only when the block is
  // flushed, so this also lets the next line stop before anything is enumerated.
  flush_output(out);
  if (output_lost(out)) return 0;

  // Narrow bounds with short texts, the usual case, take the tables; all
  // others format their numbers as they go. The same reports either way.
  if (const std::optional<std::int64_t> count = enumerate_by_tables<8>(settings, in, out)) {
    return *count;
  }
  // The test is for a present count, not a non-zero one: tables that were built but gave 0
  // exercises have already returned above.
  if (const std::optional<std::int64_t> count = enumerate_by_tables<16>(settings, in, out)) {
    return *count;
  }
  return enumerate_formatted(settings.lower, settings.upper, settings.mode, in, out);
}

std::int64_t enumerate_line_by_line(const GeneratorSettings& settings, InputSource& in,
                                    OutputSink& out) {
  // Double loop values: an upper bound of INT32_MAX still ends every loop, as
  // the value after it is representable.
  const double lower = settings.lower;
  const double upper = settings.upper;
  std::int64_t count = 0;
  // With the bounds -5 and 5 each loop takes 11 values, so 11^6 = 1771561 candidates are tested. A
  // lower bound above the upper one runs no loop and gives 0.
  for (double a1 = lower; a1 <= upper; a1 += 1.0) {
    for (double a2 = lower; a2 <= upper; a2 += 1.0) {
      for (double a3 = lower; a3 <= upper; a3 += 1.0) {
        for (double b1 = lower; b1 <= upper; b1 += 1.0) {
          for (double b2 = lower; b2 <= upper; b2 += 1.0) {
            for (double b3 = lower; b3 <= upper; b3 += 1.0) {
              const Line line{{a1, a2, a3}, {b1, b2, b3}};
              const LineIntersections intersections = intersect_planes(line);
              if (!accept_exercise(line, intersections, settings.mode)) continue;
              ++count;
              print_exercise(out, line, intersections);
              // Checked before the pause, so no key is awaited for a report that was lost. That
              // report is already in the count.
              if (output_lost(out)) return count;
              wait_for_key(in);
            }
          }
        }
      }
    }
  }
  return count;
}

void finish_run(std::int64_t exercise_count, InputSource& in, OutputSink& out) {
  if (output_lost(out)) return;
  write_text(out, "Anzahl Aufgaben = ");
  write_integer(out, exercise_count);
  write_text(out, "\n\n\nBitte Programm beenden mit ENTER\n");
  wait_for_key(in);
}

void run_dialogue(InputSource& in, OutputSink& out) {
  const GeneratorSettings settings = read_settings(in, out);
  const std::int64_t count = generate_exercises(settings, in, out);
  finish_run(count, in, out);
  // Reading flushes the output only while the input is still open. After its end, the closing text
  // would otherwise stay in the block.
  flush_output(out);
}

}  // namespace spurpunkte
