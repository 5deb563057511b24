// Horn Snake Arena: the command line and the choice of backend.

#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

// Under the sanitizers: fontconfig and SDL keep their caches for the life of
// the process, which the leak check would otherwise report.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libSDL2\nleak:libdbus\nleak:libX11\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    hs::ParseResult parsed = hs::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hornsnake: %s\n\n%s", parsed.error.c_str(), hs::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", hs::UsageText().c_str());
        return 0;
    }
    return hs::RunGame(parsed.options, argc > 0 ? argv[0] : "");
}
