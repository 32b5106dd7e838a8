/*
 * Entry point: runs the main program and exits with its return code.
 */
#include "platform/platform.h"
#include "shell/marindel.h"

int main() {
    marindel::CatchTerminateSignals();
    marindel::PlatformExit(marindel::Marindel());
}
