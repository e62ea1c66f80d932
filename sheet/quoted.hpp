// A text as the German messages show it: between „ and “, with every control
// character and every byte that is not part of valid UTF-8 written as an
// escape ("\n", "\x1b", "\u009b"), so that a message stays one line and only
// text reaches the terminal.
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

std::string quoted(std::string_view text);

}  // namespace spurpunkte::sheet
