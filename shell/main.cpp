#include "platform/platform.h"
#include "shell/marindel.h"

int main() { marindel::PlatformExit(marindel::Marindel()); }
