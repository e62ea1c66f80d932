// What a file name given with --ausgabe says: its extension, which names
// the format when --format does not, and the name of the key that
// --getrennt writes beside it.
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// What --getrennt puts before the extension of the key's name.
inline constexpr std::string_view kKeyFileSuffix = "-loesungen";

// The extension of the path's last part, without the dot, as typed: "TeX"
// for "arbeit.TeX"; empty for "arbeit", ".tex" (a hidden file's whole name)
// and "blatt." .
std::string_view file_extension(std::string_view path);

// The path with its extension replaced, or added where it has none:
// "blatt.tex" for "blatt.pdf" and "tex".
std::string with_extension(std::string_view path, std::string_view extension);

// The key's name beside the students' part: "arbeit-loesungen.tex" for
// "arbeit.tex", "arbeit-loesungen" for "arbeit".
std::string key_file_name(std::string_view path);

}  // namespace spurpunkte::sheet
