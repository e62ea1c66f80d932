// A text as the German messages show it: between „ and “, with every control
// character, every character that shows nothing or turns the writing
// direction (zero-width spaces and joiners, bidirectional marks and
// overrides, the soft hyphen, tag characters) and every byte that is not part
// of valid UTF-8 written as an escape ("\n", "\x1b", "\u009b", "\u202e"), so
// that a message stays one line and shows what was typed.
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

std::string quoted(std::string_view text);

}  // namespace spurpunkte::sheet
