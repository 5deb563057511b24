#include "app/ScreenTour.h"

#include <filesystem>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "match/GameManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/sdl/Screenshot.h"
#include "progression/Items.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {

int RunScreenTour(const std::string& folder, int width, int height, const std::string& assetFolder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Write("screens: cannot make the folder " + folder + ": " + ec.message());
    SessionOptions o;
    o.seed = 7;
    o.assetFolder = assetFolder;
    GameSession session(o);
    Autopilot pilot;
    long long frame = 0;
    auto run = [&](int frames, bool steer) {
        for (int i = 0; i < frames; ++i) {
            if (steer) pilot.BeforeFrame(session, frame);
            session.Step(1);
            ++frame;
        }
    };
    int failed = 0;
    auto shot = [&](const char* name) {
        std::string path = folder + "/" + name + ".png";
        if (!RenderScreenshot(session.GetScene(), width, height, path)) ++failed;
        else Log::Write("screens: " + path);
    };
    GameManager& gm = *session.Arena().gameManager;

    run(60, false);
    shot("launch");
    run(300, false);  // the overlay lifts after five seconds
    shot("menu");

    session.Tap(session.Arena().startButton->Object());
    run(1, true);
    // Fifteen seconds of play under a ghost booster, so the snake is surely alive for its picture.
    gm.myPlayer->maxTimeForBoosters = 1e9f;
    gm.myPlayer->UseGhostBooster();
    run(900, true);
    gm.myPlayer->isUsingGhostBooster = false;
    gm.myPlayer->GhostTexture();
    GUiManager::instance->ShowGhostBoosterTime(0.0f);
    shot("hud");

    Input::PressKey(Key::Q);
    run(1, false);
    Input::ReleaseKey(Key::Q);
    run(100, false);  // the decline button shows after 1.5 s
    shot("revive");

    // A profile close to its next level, so the offer's experience raises it.
    Items::currentInterXp(XpManager::instance->Threshold(Items::currentXpLevel()) - 5);
    session.Tap(session.Arena().declineButton->Object());
    run(70, false);
    shot("statistics");

    session.Tap(session.Arena().doubleNoButton->Object());
    run(70, false);  // the coin burst and the close button come after a second
    shot("level");
    if (failed > 0) Log::Write("screens: " + std::to_string(failed) + " of the screens could not be written");
    return failed;
}

}  // namespace hs
