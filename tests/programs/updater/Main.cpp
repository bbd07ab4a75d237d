// Stands in for the updater: writes its arguments into "updater.txt", one to a line.

#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::string lines = base::Join(base::CommandLineArguments(), "\n");
    return base::WriteFileSafe(base::ProgramFolder() + "updater.txt", lines) ? 0 : 1;
}
