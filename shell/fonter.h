// The text table, the glyph tables of the eight bitmap fonts, and text,
// number and time drawing.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

extern std::string tt_text[601];   // the text table, slots 1..458 filled

int loadcodetexts();
int loadfonts();
int schriftentod();
int textout(const std::string& text, double x, double y, int align, int font);
int textbreite(const std::string& text, int font);

}  // namespace marindel
