// Bitmap text. (Placeholder: draws nothing until the fonts arrive.)
#include "shell/fonter.h"

namespace marindel {

std::string tt_text[601];

int loadcodetexts() { return 0; }
int loadfonts() { return 0; }
int schriftentod() { return 0; }
int textout(const std::string&, double, double, int, int) { return 0; }
int textbreite(const std::string&, int) { return 0; }

}  // namespace marindel
