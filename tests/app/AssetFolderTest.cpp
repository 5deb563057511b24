/*
 * Checks which asset folder is chosen, what the log says about the choice, and that a session
 * reads its level limits from the folder it is handed. The fixture builds real folders under a
 * temporary root and collects the log lines, which the tests clear before each case so that they
 * see only that case's output.
 */
#include "app/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "platform/core/Log.h"
#include "progression/XpManager.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// A temporary root with a build folder (`exe`, with or without its assets)
// and a source tree's assets (`src`), and the log lines written meanwhile.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hornsnake-assets-XXXXXX";
        // mkdtemp writes the final name over the X's, so the template must be a writable array and
        // not a string literal.
        root = mkdtemp(tmpl);
        // The sink holds a pointer to this fixture, so TearDown must put the old one back before
        // the fixture is gone.
        old = Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(std::move(old));
        fs::remove_all(root);
    }
    std::string Folder(const std::string& name) {
        fs::create_directories(root + "/" + name);
        return root + "/" + name;
    }
    std::string root;
    std::vector<std::string> lines;
    Log::Sink old;
};

TEST_F(AssetFolderTest, TheGivenFolderThenTheOneBesideTheExecutableThenTheSourceTree) {
    const std::string exe = Folder("exe"), bare = Folder("bare"), src = Folder("src"), given = Folder("given");
    Folder("exe/assets");
    struct Case { std::string given, exeFolder, source, chosen, said; };
    // A folder given by hand wins even when it does not exist, and only the log line tells. With
    // no usable folder at all the answer is an empty string.
    const Case cases[] = {
        {given, exe, src, given, "given with --assets"},
        {root + "/nowhere", exe, src, root + "/nowhere", "not a folder"},
        {"", exe, src, exe + "/assets", "next to the executable"},
        {"", bare, src, src, "the source tree"},
        {"", "", src, src, "the source tree"},
        {"", bare, root + "/moved", "", "built-in defaults"},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(ChooseAssetFolder(c.given, c.exeFolder, c.source), c.chosen) << c.said;
        ASSERT_EQ(lines.size(), 1u) << c.said;
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
    }
}

TEST_F(AssetFolderTest, TheExecutableFolderHoldsTheRunningProgram) {
    const std::string folder = ExecutableFolder("");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "hornsnake_tests")) << folder;
}

TEST_F(AssetFolderTest, ASessionReadsItsAssetsFromTheFolderItIsGiven) {
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before a session reads it.
    std::ofstream(Folder("mine") + "/XPlimits.txt") << "10\n20\n30\n";
    Folder("empty");
    struct Case { std::string folder; std::vector<int> limits; bool missing; };
    const Case cases[] = {{root + "/mine", {10, 20, 30}, false}, {root + "/empty", {}, true}, {"", {}, true}};
    for (const Case& c : cases) {
        lines.clear();
        SessionOptions o;
        o.assetFolder = c.folder;
        GameSession session(o);
        session.Step();
        ASSERT_NE(XpManager::instance, nullptr);
        EXPECT_EQ(XpManager::instance->xpLevelLimits, c.limits) << c.folder;
        bool saidMissing = false;
        for (const std::string& l : lines) saidMissing |= l.find("\"XPlimits\" is missing") != std::string::npos;
        EXPECT_EQ(saidMissing, c.missing) << c.folder;
    }
}

}  // namespace
}  // namespace hs
