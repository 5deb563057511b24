// Opening an address: on a machine with no program to open it, the opener
// says it failed (the notice then tells the player) rather than claiming a
// success nobody sees.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/net/OpenAddress.h"

namespace hs {
namespace {

class PathFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("PATH");
        m_hadPath = old != nullptr;
        if (old) m_oldPath = old;
        m_dir = std::filesystem::temp_directory_path() / ("hs-open-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        if (m_hadPath) setenv("PATH", m_oldPath.c_str(), 1);
        else unsetenv("PATH");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::filesystem::path m_dir;

private:
    bool m_hadPath = false;
    std::string m_oldPath;
};

#if defined(__linux__)
TEST_F(PathFixture, NoOpenerOnThePathIsAFailure) {
    setenv("PATH", m_dir.c_str(), 1);  // an empty folder: no xdg-open in it
    EXPECT_FALSE(OpenAddressInBrowser("https://example.com/"));
    unsetenv("PATH");
    EXPECT_FALSE(OpenAddressInBrowser("https://example.com/"));
}
#endif

}  // namespace
}  // namespace hs
