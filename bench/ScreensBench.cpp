// One frame of the full screens, drawn by the real renderer into an
// offscreen picture: the menu over the roaming arena, and the HUD in a match.
// Every label is written again each frame, as localized screens do; a steady
// frame must rasterize no text.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "match/GameManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "platform/sdl/TextRenderer.h"

namespace {

// All labels of the screen canvases, to rewrite them with their own text.
std::vector<hs::UIText*> Labels(hs::Scene& scene) {
    std::vector<hs::UIText*> out;
    for (const auto& o : scene.Objects())
        if (auto* t = o->GetComponent<hs::UIText>()) out.push_back(t);
    return out;
}

void DrawScreens(benchmark::State& state, bool inMatch) {
    hs::Log::SetQuiet(true);
    hs::GameSession session;
    hs::Autopilot pilot;
    if (inMatch) session.PressStart();
    else session.SkipLaunchOverlay();
    long long frame = 0;
    for (int i = 0; i < 120; ++i) {
        pilot.BeforeFrame(session, frame++);
        session.Step(1);
    }
    if (inMatch) {
        hs::Player& me = *session.Arena().gameManager->myPlayer;
        me.maxTimeForBoosters = 1e9f;
        me.UseGhostBooster();
    }
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    hs::SoftwareTarget target(width, height);
    hs::Screen::width = width;
    hs::Screen::height = height;
    hs::SdlRenderer renderer(target.Renderer());
    std::vector<hs::UIText*> labels = Labels(session.GetScene());
    renderer.Draw(session.GetScene());  // the first frame rasterizes what is on screen
    renderer.Draw(session.GetScene());
    const long long before = renderer.Text().RasterizeCount();
    double uiSeconds = 0.0;
    size_t frames = 0;
    for (auto _ : state) {
        for (hs::UIText* t : labels) t->text = std::string(t->text);
        pilot.BeforeFrame(session, frame++);
        session.Step(1);
        auto a = std::chrono::steady_clock::now();
        renderer.Draw(session.GetScene());
        uiSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
        ++frames;
    }
    // Scores and the top five change while playing: what is rasterized is new text only.
    state.counters["rasterized_per_frame"] =
        frames ? static_cast<double>(renderer.Text().RasterizeCount() - before) / static_cast<double>(frames) : 0.0;
    state.counters["draw_ms"] = frames ? uiSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["labels"] = static_cast<double>(labels.size());
}

void BM_MenuScreens(benchmark::State& state) { DrawScreens(state, false); }
void BM_MatchScreens(benchmark::State& state) { DrawScreens(state, true); }
// 540 wide: the default window, every pixel blended by SDL's software renderer.
// 108 wide: the same screens with almost no pixels, which leaves the cost of
// walking, laying out and looking up the screens themselves.
BENCHMARK(BM_MenuScreens)->Arg(540)->Arg(108)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_MatchScreens)->Arg(540)->Arg(108)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
