// zedid: the game. Starts at the first scene of the build list (or --scene,
// or the saved one with --continue) in a window, or headless with
// --headless or when there is no display. See GameRun.h for the exit codes.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "engine/core/Printable.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<AppOptions> options = ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zedid: %s\n", engine::Printable(error, 1000).c_str());
        return 2;
    }
    return RunGame(*options);
}
