// The worksheet core as a WebAssembly module for the web page: the same
// compose_sheet the command-line program runs, behind a small C interface.
//
// The page writes the arguments, each followed by a NUL byte, into the buffer
// sheet_api_arguments(size) returns, calls sheet_api_compose(size), and reads
// the exit status it returns, the UTF-8 texts sheet_api_output() and
// sheet_api_messages() point to (their lengths from the _size functions) and
// the counts of the sheet made. sheet_api_choices() gives, once, what the
// page's form is built from, sheet_api_sheet_code(seed) the code of a seed's
// sheet. The texts stay valid until the next call.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/compose.hpp"
#include "sheet/draw/filters.hpp"
#include "sheet/draw/plane_filters.hpp"
#include "sheet/formats.hpp"
#include "sheet/options.hpp"
#include "sheet/render/sheet_code.hpp"
#include "sheet/render/wording.hpp"

namespace {

namespace sheet = spurpunkte::sheet;

std::string g_arguments;
sheet::SheetRunResult g_result;
std::string g_choices;
std::string g_code;

// A JSON string of UTF-8 text.
std::string json_text(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[static_cast<unsigned char>(c) >> 4U];
      out += kHex[static_cast<unsigned char>(c) & 0xFU];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// "[a, b, ...]": each row of `rows` as `object` writes it.
template <typename Rows, typename Object>
std::string json_list(const Rows& rows, Object object) {
  std::string out = "[";
  for (const auto& row : rows) {
    if (out.size() > 1) out += ", ";
    out += object(row);
  }
  return out + "]";
}

// {"options": [...], "topics": [...], "filters": [...], "parts": [...],
// "formats": [...]}: the option table with defaults and ranges, and the
// names each choice takes; each topic with its default filter and its
// filters ("filters" alone: those of lines).
std::string choices_json() {
  const auto option = [](const sheet::SheetOptionInfo& info) {
    return "{\"name\": " + json_text(info.long_name) +
           ", \"value\": " + (info.takes_value ? "true" : "false") +
           ", \"standard\": " + json_text(info.standard) + ", \"least\": " + json_text(info.least) +
           ", \"most\": " + json_text(info.most) + "}";
  };
  // A filter of lines or of planes, by its name and words.
  const auto filter = [](const auto& row) {
    return "{\"name\": " + json_text(row.name) +
           ", \"description\": " + json_text(row.description) + "}";
  };
  const auto topic = [&](const sheet::TopicInfo& row) {
    const bool planes = row.topic == sheet::Topic::Planes;
    const std::string_view standard =
        planes ? sheet::plane_filter_info(sheet::kDefaultPlaneFilter).name
               : sheet::filter_name(sheet::SheetOptions{}.conditions.mode);
    return "{\"name\": " + json_text(row.name) + ", \"help\": " + json_text(row.help) +
           ", \"filter\": " + json_text(standard) + ", \"filters\": " +
           (planes ? json_list(sheet::kPlaneFilters, filter) : json_list(sheet::kFilters, filter)) +
           "}";
  };
  const auto part = [](const sheet::PartName& row) {
    return "{\"name\": " + json_text(row.name) + ", \"help\": " + json_text(row.help) + "}";
  };
  const auto format = [](const sheet::FormatInfo& row) {
    return "{\"name\": " + json_text(row.name) + ", \"extension\": " + json_text(row.extension) +
           ", \"parts\": " + (row.parts ? "true" : "false") + "}";
  };
  return "{\"options\": " + json_list(sheet::sheet_option_table(), option) +
         ", \"topics\": " + json_list(sheet::kTopics, topic) +
         ", \"filters\": " + json_list(sheet::kFilters, filter) +
         ", \"parts\": " + json_list(sheet::kParts, part) +
         ", \"formats\": " + json_list(sheet::kFormats, format) + "}";
}

}  // namespace

#define SHEET_API(name) extern "C" __attribute__((export_name(#name)))

// Room for `size` bytes of NUL-terminated arguments.
SHEET_API(sheet_api_arguments) char* sheet_api_arguments(std::size_t size) {
  g_arguments.assign(size, '\0');
  return g_arguments.data();
}

// The exit status of spurpunkte-blatt with these arguments.
SHEET_API(sheet_api_compose) int sheet_api_compose(std::size_t size) {
  std::vector<std::string_view> arguments;
  const std::string_view all(g_arguments.data(), size <= g_arguments.size() ? size : 0);
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    if (end == std::string_view::npos) break;
    arguments.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  g_result = sheet::compose_sheet(arguments);
  return g_result.status;
}

SHEET_API(sheet_api_output) const char* sheet_api_output() {
  return g_result.output.data();
}
SHEET_API(sheet_api_output_size) std::size_t sheet_api_output_size() {
  return g_result.output.size();
}
SHEET_API(sheet_api_messages) const char* sheet_api_messages() {
  return g_result.messages.data();
}
SHEET_API(sheet_api_messages_size) std::size_t sheet_api_messages_size() {
  return g_result.messages.size();
}
// Of the sheet the last compose made; 0 when it made none.
SHEET_API(sheet_api_group_count) int sheet_api_group_count() {
  return g_result.group_count;
}
SHEET_API(sheet_api_exercise_count) int sheet_api_exercise_count() {
  return g_result.exercise_count;
}

// The options with their defaults and ranges, the filters, parts and formats,
// as one JSON object of UTF-8 text.
SHEET_API(sheet_api_choices) const char* sheet_api_choices() {
  if (g_choices.empty()) g_choices = choices_json();
  return g_choices.data();
}
SHEET_API(sheet_api_choices_size) std::size_t sheet_api_choices_size() {
  if (g_choices.empty()) g_choices = choices_json();
  return g_choices.size();
}

// A new random seed for --seed, so that the page can show it with the sheet
// and make the downloads from the same one. A double holds it exactly: seeds
// stay below 2^53.
SHEET_API(sheet_api_fresh_seed) double sheet_api_fresh_seed() {
  return static_cast<double>(sheet::fresh_seed());
}

// The sheet code of `seed`, which both parts of its sheet show, as text
// (empty for a value that is no seed): the page shows it beside the seed and
// names the downloads by it. The text stays valid until the next call.
SHEET_API(sheet_api_sheet_code) const char* sheet_api_sheet_code(double seed) {
  const bool is_seed =
      seed >= 0 && seed <= static_cast<double>(sheet::kMaxSeed) && seed == std::floor(seed);
  g_code = is_seed ? sheet::sheet_code(static_cast<std::uint64_t>(seed)) : "";
  return g_code.data();
}
SHEET_API(sheet_api_sheet_code_size) std::size_t sheet_api_sheet_code_size() {
  return g_code.size();
}
