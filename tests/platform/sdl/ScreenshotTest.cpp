/*
 * Renders a small scene to PNG files and checks both outcomes: a written picture with the screen
 * size put back, or false with a line in the log. The fixture catches log lines in a list and
 * supplies the main camera; the failure cases run on the same fixture with a size and a path of
 * their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/sdl/Screenshot.h"

namespace hs {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_old = Log::SetSink([this](std::string_view line) { m_lines.emplace_back(line); });
        SceneObject& camera = m_scene.CreateObject("camera");
        // A static pointer to a component that lives in this fixture's scene, so TearDown clears
        // it before the scene is gone.
        Camera::main = &camera.AddComponent<Camera>();
    }
    void TearDown() override {
        Log::SetSink(m_old);
        Camera::main = nullptr;
    }
    Scene m_scene;
    std::vector<std::string> m_lines;
    Log::Sink m_old;
};

TEST_F(ScreenshotTest, WritesAPngAndPutsTheScreenSizeBack) {
    const std::filesystem::path path = ::testing::TempDir() + "hornsnake_screenshot_test.png";
    // Differs from the 64 x 48 asked for below, so a size left over from the rendering would show.
    Screen::width = 540;
    Screen::height = 960;
    ASSERT_TRUE(RenderScreenshot(m_scene, 64, 48, path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    std::filesystem::remove(path);
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct Failure {
    const char* name;
    int width;
    int height;
    std::string path;
};

class ScreenshotFailure : public ScreenshotTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ScreenshotFailure, ReturnsFalseAndSaysWhy) {
    const Failure& f = GetParam();
    EXPECT_FALSE(RenderScreenshot(m_scene, f.width, f.height, f.path));
    // Fatal, because the next line reads the last element.
    ASSERT_FALSE(m_lines.empty());
    EXPECT_NE(m_lines.back().find("screenshot"), std::string::npos) << m_lines.back();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotFailure,
                         ::testing::Values(Failure{"no_such_folder", 16, 16, "/nonexistent-folder/x/shot.png"},
                                           Failure{"zero_size", 0, 16, "/tmp/unused.png"},
                                           Failure{"path_is_a_folder", 16, 16, ::testing::TempDir()},
                                           // Every write to it fails with "no space left".
                                           Failure{"full_device", 64, 48, "/dev/full"}),
                         [](const ::testing::TestParamInfo<Failure>& param) { return std::string(param.param.name); });

// The disk fills up while the picture is written: the old picture stays
// whole and no cut-short file is left beside it.
TEST_F(ScreenshotTest, AFullDiskKeepsTheOldPictureAndLeavesNoPart) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string path = ::testing::TempDir() + "hornsnake_screenshot_full.png";
    ASSERT_TRUE(RenderScreenshot(m_scene, 32, 32, path));
    const auto oldSize = std::filesystem::file_size(path);
    const FileOpener fullDisk = [](const std::string& part) {
        // Creates the part file for real and closes it, then hands back a stream on /dev/full.
        // Writes fail as on a full disk, yet there is a file in the folder that has to be cleaned
        // up.
        std::fclose(std::fopen(part.c_str(), "wb"));
        return std::fopen("/dev/full", "wb");
    };
    EXPECT_FALSE(RenderScreenshot(m_scene, 64, 48, path, fullDisk));
    ASSERT_FALSE(m_lines.empty());
    EXPECT_NE(m_lines.back().find(path), std::string::npos) << m_lines.back();
    // The failed picture was larger than the old one, 64 x 48 against 32 x 32, so a replaced file
    // would most likely differ in size.
    EXPECT_EQ(std::filesystem::file_size(path), oldSize);
    EXPECT_FALSE(std::filesystem::exists(PartFileName(path)));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hs
