// The libFuzzer harness: built once for every reader of outside input, with
// HS_FUZZ_HARNESS naming which (the names of FuzzTargets(), "FuzzSettings"
// ...). Every input goes to that reader.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

void (*g_run)(std::string_view bytes) = nullptr;

}  // namespace

// fontconfig keeps what it read of the system's fonts for the whole process
// (the text layout's harness finds its fonts through it): not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hs::fuzz::SilenceLog();
    for (const hs::fuzz::FuzzTarget& target : hs::fuzz::FuzzTargets())
        if (target.name == HS_FUZZ_HARNESS) g_run = target.run;
    if (!g_run) {
        std::fprintf(stderr, "no reader is named %s\n", HS_FUZZ_HARNESS);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
