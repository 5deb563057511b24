// libFuzzer harness: every input goes to hs::fuzz::ThresholdsInput (see FuzzTargets.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hs::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hs::fuzz::ThresholdsInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
