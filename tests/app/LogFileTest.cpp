#include "app/LogFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hs {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The terminal as a run without --verbose has it, and a fresh profile folder.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hornsnake-log-XXXXXX";
        folder = mkdtemp(tmpl);
        Log::SetTerminalLevel(LogLevel::Warning);
    }
    void TearDown() override {
        Log::SetTerminalLevel(LogLevel::Info);
        fs::remove_all(folder);
    }
    std::string folder;
};

TEST_F(LogFileTest, ANoteGoesToTheFileOnlyAWarningToBoth) {
    {
        std::unique_ptr<LogFile> file = LogFile::Open(folder);
        ASSERT_TRUE(file);
        testing::internal::CaptureStderr();
        Log::Write("预加载视频");
        Log::Warn("profile: something to see");
        Log::Error("screenshot: something to fix");
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(terminal, "profile: something to see\nscreenshot: something to fix\n");
    }
    EXPECT_EQ(Read(folder + "/hornsnake.log"),
              "预加载视频\nwarning: profile: something to see\nerror: screenshot: something to fix\n");
    // The file is closed with its LogFile: later lines do not reach it.
    testing::internal::CaptureStderr();
    Log::Write("after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Read(folder + "/hornsnake.log").find("after"), std::string::npos);
}

// A file past the cap at the start becomes the one old file, replacing the
// one before; a smaller file is appended to.
TEST_F(LogFileTest, ABigFileIsRotatedAtTheStartAndOneOldFileKept) {
    const std::string path = folder + "/hornsnake.log";
    std::ofstream(path + ".1") << "oldest\n";
    std::ofstream(path) << std::string(LogFile::kRotateBytes + 1, 'x');
    {
        std::unique_ptr<LogFile> file = LogFile::Open(folder);
        ASSERT_TRUE(file);
        Log::Write("first of the new");
    }
    EXPECT_EQ(fs::file_size(path + ".1"), LogFile::kRotateBytes + 1);
    EXPECT_EQ(Read(path), "first of the new\n");
    {
        std::unique_ptr<LogFile> file = LogFile::Open(folder);
        Log::Write("second");
    }
    EXPECT_EQ(Read(path), "first of the new\nsecond\n");
    EXPECT_EQ(fs::file_size(path + ".1"), LogFile::kRotateBytes + 1);
}

TEST_F(LogFileTest, AFolderThatCannotTakeAFileGivesNone) {
    std::ofstream(folder + "/file") << "x";
    EXPECT_FALSE(LogFile::Open(folder + "/file"));
    EXPECT_FALSE(LogFile::Open(folder + "/file/below"));
}

}  // namespace
}  // namespace hs
