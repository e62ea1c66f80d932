// German words for the errno values that writing a sheet can meet, for
// messages such as "kann „blatt.txt“ nicht schreiben: <words>".
#pragma once

#include <string>

namespace spurpunkte::sheet {

// The words for `error`; for a value without words, its number.
std::string system_error_words(int error);

}  // namespace spurpunkte::sheet
