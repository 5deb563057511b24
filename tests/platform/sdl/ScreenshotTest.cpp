#include <gtest/gtest.h>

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
    Screen::width = 540;
    Screen::height = 960;
    ASSERT_TRUE(RenderScreenshot(m_scene, 64, 48, path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    std::filesystem::remove(path);
}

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
    ASSERT_FALSE(m_lines.empty());
    EXPECT_NE(m_lines.back().find("screenshot"), std::string::npos) << m_lines.back();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotFailure,
                         ::testing::Values(Failure{"no_such_folder", 16, 16, "/nonexistent-folder/x/shot.png"},
                                           Failure{"zero_size", 0, 16, "/tmp/unused.png"}),
                         [](const ::testing::TestParamInfo<Failure>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hs
