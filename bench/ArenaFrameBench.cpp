// Cost of one arena frame and the heap allocations of frames once the snakes
// are running: twenty opponents and the player's snake, steered by the
// autopilot and kept alive by an endless ghost booster so that every frame
// has all twenty-one snakes.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "bench/AllocationCounter.h"
#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "progression/Items.h"

namespace {

struct Match {
    explicit Match(int opponents = 20) : session(Options(opponents)) {
        session.PressStart();
        session.Step(1);
        hs::Player& me = *session.Arena().gameManager->myPlayer;
        me.maxTimeForBoosters = 1e9f;
        me.UseGhostBooster();
        // A minute of play warms bodies, pools and cells; a crowded stress field
        // gets five seconds, it reaches its churn at once.
        const int warmup = opponents > 100 ? 300 : 3600;
        for (int i = 0; i < warmup; ++i) Frame();
    }
    void Frame() {
        pilot.BeforeFrame(session, frame++);
        session.Step(1);
    }
    // Everything a frame can do that is allowed to allocate: a snake spawned,
    // a segment gained or lost.
    long long Events() {
        long long n = hs::Items::IDs;
        for (const auto& p : session.Arena().gameManager->allPlayers) n += static_cast<long long>(p->bodyParts.size()) << 8;
        return n;
    }
    static hs::SessionOptions Options(int opponents) {
        hs::Log::SetQuiet(true);
        hs::SessionOptions o;
        o.seed = 3;
        o.opponents = opponents;
        return o;
    }
    hs::GameSession session;
    hs::Autopilot pilot;
    long long frame = 0;
};

void BM_ArenaFrame(benchmark::State& state) {
    Match match(static_cast<int>(state.range(0)));
    for (auto _ : state) match.Frame();
    state.counters["snakes"] = static_cast<double>(match.session.Arena().gameManager->allPlayers.size());
}
BENCHMARK(BM_ArenaFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What drawing a frame adds before any pixel: the drawn objects take the
// snakes' places, headings and labels (the simulation keeps them apart).
void BM_BeforeDraw(benchmark::State& state) {
    Match match(static_cast<int>(state.range(0)));
    hs::Scene& scene = match.session.GetScene();
    for (auto _ : state) {
        match.Frame();
        auto start = std::chrono::steady_clock::now();
        scene.PrepareDraw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_BeforeDraw)->Arg(20)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameAllocations(benchmark::State& state) {
    Match match;
    size_t frames = 0, all = 0, steadyFrames = 0, steadyAllocations = 0;
    for (auto _ : state) {
        long long before = match.Events();
        size_t a = bench::AllocationCount();
        match.Frame();
        size_t d = bench::AllocationCount() - a;
        ++frames;
        all += d;
        if (match.Events() == before) {
            ++steadyFrames;
            steadyAllocations += d;
        }
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(all) / static_cast<double>(frames) : 0.0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
}
BENCHMARK(BM_FrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
