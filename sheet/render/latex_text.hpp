// A user's words, such as the title, in a LaTeX document for pdflatex with
// its default fonts (OT1, inputenc utf8): LaTeX's special characters
// escaped, a few characters that those fonts lack drawn from others, and
// which characters can be set at all.
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// False when `text` holds a character pdflatex cannot set in such a
// document, or a byte that is not UTF-8; *character is then its bytes.
bool latex_can_set(std::string_view text, std::string* character);

// `text`, which latex_can_set accepts, for a LaTeX paragraph: "\&", "\%",
// "\textbackslash{}", the German low quotes lowered from their high ones.
// Bytes that are not UTF-8 are left out.
std::string latex_text(std::string_view text);

}  // namespace spurpunkte::sheet
