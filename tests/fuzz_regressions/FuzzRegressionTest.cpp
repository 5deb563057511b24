// Every input kept in tests/fuzz_regressions/<harness>/ goes once more through
// the reader its harness fuzzes (fuzz/FuzzTargets.h): an input that once
// crashed a reader must now pass, under the plain build and under
// make sanitize. The folders also hold the worst of the seed corpus, so each
// reader is fed something even before a fuzzer has found anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "platform/core/Log.h"

namespace hs::fuzz {
// The harness's name in the test's listing, not the bytes of the entry.
void PrintTo(const FuzzTarget& target, std::ostream* os) { *os << target.name; }
}  // namespace hs::fuzz

namespace hs {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(HORNSNAKE_SOURCE_DIR) / "tests" / "fuzz_regressions";

class FuzzRegression : public testing::TestWithParam<fuzz::FuzzTarget> {
protected:
    void SetUp() override { m_oldSink = Log::SetSink([](std::string_view) {}); }
    void TearDown() override { Log::SetSink(m_oldSink); }

private:
    Log::Sink m_oldSink;
};

TEST_P(FuzzRegression, EveryKeptInputIsReadWithoutFault) {
    const fs::path folder = kRegressions / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty()) << "no input kept in " << folder;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(in.good() || in.eof());
        GetParam().run(bytes);  // a fault here ends the test run, naming the input above
    }
}

std::string HarnessName(const testing::TestParamInfo<fuzz::FuzzTarget>& target) {
    return std::string(target.param.name);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegression,
                         testing::ValuesIn(fuzz::FuzzTargets().begin(), fuzz::FuzzTargets().end()), HarnessName);

}  // namespace
}  // namespace hs
