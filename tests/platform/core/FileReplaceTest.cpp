#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/FileReplace.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for each case, with an old file in it.
class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::path(::testing::TempDir()) /
                   ("hornsnake_replace_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        ASSERT_TRUE(fs::create_directories(m_folder));
        m_target = (m_folder / "shot.png").string();
        std::ofstream(m_target, std::ios::binary) << "old picture";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    std::string m_target;
};

TEST_F(FileReplaceTest, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
    EXPECT_EQ(ReplaceFile(m_target, "new picture"), "");
    EXPECT_EQ(Read(m_target), "new picture");
    EXPECT_FALSE(fs::exists(PartFileName(m_target)));
}

// The disk fills up while the file is written: the temporary file is made,
// but every write to it fails, as on a full disk.
TEST_F(FileReplaceTest, AFullDiskKeepsTheOldFileAndRemovesThePart) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    std::string opened;
    const FileOpener fullDisk = [&](const std::string& path) {
        opened = path;
        std::fclose(std::fopen(path.c_str(), "wb"));
        return std::fopen("/dev/full", "wb");
    };
    const std::string error = ReplaceFile(m_target, std::string(100000, 'x'), fullDisk);
    EXPECT_NE(error.find(m_target), std::string::npos) << error;
    EXPECT_NE(error.find("space"), std::string::npos) << error;
    EXPECT_EQ(opened, PartFileName(m_target));
    EXPECT_EQ(Read(m_target), "old picture");
    EXPECT_FALSE(fs::exists(PartFileName(m_target)));
}

// A write that fails only when the buffered bytes reach the disk, at the close.
TEST_F(FileReplaceTest, AFailureAtTheLastFlushIsAFailureToo) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const FileOpener fullDisk = [](const std::string&) { return std::fopen("/dev/full", "wb"); };
    EXPECT_NE(ReplaceFile(m_target, "tiny", fullDisk), "");
    EXPECT_EQ(Read(m_target), "old picture");
}

struct Refusal {
    const char* name;
    std::string target;  // relative to the case's folder
    std::string blocker;  // a folder made there first, relative too; empty: none
};

class FileReplaceRefusal : public FileReplaceTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FileReplaceRefusal, SaysWhyAndChangesNothing) {
    const Refusal& r = GetParam();
    if (!r.blocker.empty()) {
        ASSERT_TRUE(fs::create_directories(m_folder / r.blocker));
    }
    const std::string target = (m_folder / r.target).string();
    const std::string error = ReplaceFile(target, "new picture");
    EXPECT_NE(error.find(target), std::string::npos) << error;
    EXPECT_EQ(Read(m_target), "old picture");
    size_t entries = 0;
    for (const auto& e : fs::recursive_directory_iterator(m_folder)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1u) << "only the old file is there";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileReplaceRefusal,
    ::testing::Values(Refusal{"missing_folder", "no/such/folder/shot.png", ""},
                      Refusal{"target_is_a_folder", "pictures", "pictures"},
                      // The temporary name is taken by a folder: it cannot be made.
                      Refusal{"part_cannot_be_made", "shot.png", "shot.png.part"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

// A device is written in place, never renamed over: a screenshot to
// /dev/full fails and leaves no file beside the device.
TEST(FileReplaceDevice, WritesADeviceInPlaceAndSeesItFail) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string error = ReplaceFile("/dev/full", std::string(100000, 'x'));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(PartFileName("/dev/full")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace hs
