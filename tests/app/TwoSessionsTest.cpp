#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/HeadlessReport.h"
#include "match/GameManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/ParticleSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace hs {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Flecks of eating bursts that a frame drawn now would show on their way out
// (a burst just played still has every fleck at its centre).
int FlecksInView(Scene& scene) {
    const Camera* cam = Camera::main;
    if (!cam) return 0;
    const Vector3 c = cam->GetTransform().Position();
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * static_cast<float>(kWidth) / static_cast<float>(kHeight);
    int n = 0;
    for (const ParticleSystem* ps : scene.ParticleSystems()) {
        if (!ps->ShowsFlecks()) continue;
        for (int i = 0; i < ps->FleckCount(); ++i) {
            const Vector3 p = ps->FleckPose(i).position;
            const Vector3 from = ps->GetTransform().Position();
            const bool flying = std::fabs(p.x - from.x) + std::fabs(p.y - from.y) > 0.2f;
            if (flying && std::fabs(p.x - c.x) < halfW && std::fabs(p.y - c.y) < halfH) ++n;
        }
    }
    return n;
}

// What one launch leaves to look at: the arena line and a drawn frame.
struct Outcome {
    long long frames = 0;
    std::string line;
    std::vector<uint32_t> pixels;
    int flecksInView = 0;
};

// A run as `--headless --play` makes it, in this process: the autopilot
// steers the player's snake through a match, so snakes eat and bursts fly.
// It stops after `frames` frames or, with `untilFlecksShow`, at the first
// frame after a second of play that shows flecks.
Outcome PlayOnce(uint64_t seed, long long frames, bool untilFlecksShow) {
    SessionOptions o;
    o.seed = seed;
    GameSession session(o);
    HeadlessBackend backend(kWidth, kHeight);
    Autopilot pilot;
    backend.SetScript([&](Engine&, long long frame) {
        if (frame == 0) session.PressStart();
        pilot.BeforeFrame(session, frame);
    });
    Outcome out;
    while (out.frames < frames) {
        backend.PumpEvents(session.GetEngine());
        session.GetEngine().Frame(backend.NextFrameTime());
        if (out.frames++ == 0) {
            // An endless ghost booster keeps the camera on a snake that eats.
            Player& me = *session.Arena().gameManager->myPlayer;
            me.maxTimeForBoosters = 1e9f;
            me.UseGhostBooster();
        }
        if (untilFlecksShow && out.frames > 60 && FlecksInView(session.GetScene()) > 0) break;
    }
    out.line = HeadlessReport(session);
    out.flecksInView = FlecksInView(session.GetScene());
    SoftwareTarget target(kWidth, kHeight);
    if (!target.Ok()) return out;
    SdlRenderer renderer(target.Renderer());
    renderer.Draw(session.GetScene());
    target.Flush();
    out.pixels.reserve(static_cast<size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.pixels.push_back(target.Pixel(x, y));
    return out;
}

// A session stands for a launch of the program: whatever ran before it in
// the same process (here: the same game) must not show in what it plays or
// draws, eating bursts included.
TEST(TwoSessions, TheSameSeedPlaysAndDrawsTheSameInOneProcess) {
    Log::Sink old = Log::SetSink([](std::string_view) {});
    const Outcome first = PlayOnce(3, 3000, true);
    const Outcome second = PlayOnce(3, first.frames, false);
    Log::SetSink(std::move(old));
    ASSERT_FALSE(first.pixels.empty()) << "no offscreen picture";
    ASSERT_GT(first.flecksInView, 0) << "no burst in view within " << first.frames << " frames";
    EXPECT_EQ(first.line, second.line);
    EXPECT_EQ(first.flecksInView, second.flecksInView);
    ASSERT_EQ(first.pixels.size(), second.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) differing += first.pixels[i] != second.pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "pixels differ between the two launches, frame " << first.frames;
}

}  // namespace
}  // namespace hs
