/*
 * Looks up rows of kFormats by format or by extension, the first match in table order.
 */
#include "sheet/formats.hpp"

#include "sheet/typed_names.hpp"

namespace spurpunkte::sheet {

const FormatInfo& format_info(SheetFormat format) {
  for (const FormatInfo& row : kFormats) {
    if (row.format == format) return row;
  }
  return kFormats[0];
}

const FormatInfo* format_of_extension(std::string_view extension) {
  // Rows without a second extension hold "" there and would match an empty one.
  if (extension.empty()) return nullptr;
  const std::string folded = folded_name(extension);
  for (const FormatInfo& row : kFormats) {
    if (folded == row.extension || folded == row.other_extension) return &row;
  }
  return nullptr;
}

}  // namespace spurpunkte::sheet
