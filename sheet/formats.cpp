#include "sheet/formats.hpp"

namespace spurpunkte::sheet {

const FormatInfo& format_info(SheetFormat format) {
  for (const FormatInfo& row : kFormats) {
    if (row.format == format) return row;
  }
  return kFormats[0];
}

}  // namespace spurpunkte::sheet
