// The test programs' main: SDL works without a display or a sound device,
// and leak checks under the sanitizers leave out the memory that system
// libraries keep for the life of the process.

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libSDL2\nleak:libdbus\nleak:libX11\n";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
