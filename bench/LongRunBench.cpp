// One simulated hour behind the menu: the twenty opponents roam, fight, die
// and are replaced for 216 000 frames. Reports how the grid, the segment pool,
// the scene and the process's resident memory grow over that hour.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "app/GameSession.h"
#include "match/CollisionSystem.h"
#include "match/GameManager.h"
#include "match/poolManager.h"
#include "platform/core/Log.h"
#include "progression/Items.h"

namespace {

// The second number in statm is the resident set in pages, taken here as 4096 bytes each: 25600
// pages give 100 MiB. If the file cannot be read, the result is 0.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void BM_HourBehindTheMenu(benchmark::State& state) {
    hs::Log::SetQuiet(true);
    for (auto _ : state) {
        hs::SessionOptions o;
        o.seed = 3;
        // Built inside the timed loop, so the reported time includes the session's set-up.
        hs::GameSession session(o);
        // Read once the session exists, which keeps the cost of building it out of the growth.
        const double rssStart = ResidentMiB();
        const size_t gridStart = hs::CollisionSystem::instance->EntryCount();
        // Frames in a minute at 60 a second.
        constexpr int kMinute = 3600;
        for (int minute = 1; minute <= 60; ++minute) {
            session.Step(kMinute);
            // Six progress lines, on stderr to stay apart from the benchmark's own report on
            // stdout.
            if (minute % 10 == 0) {
                std::fprintf(stderr, "minute %2d: grid entries %zu, pooled segments %zu, scene objects %zu, snakes spawned %d, RSS %.1f MiB\n",
                             minute, hs::CollisionSystem::instance->EntryCount(),
                             hs::poolManager::instance->bodyParts.size(), session.GetScene().Objects().size(),
                             hs::Items::IDs - 1, ResidentMiB());
            }
        }
        state.counters["grid_entries_start"] = static_cast<double>(gridStart);
        state.counters["grid_entries_end"] = static_cast<double>(hs::CollisionSystem::instance->EntryCount());
        state.counters["pool_end"] = static_cast<double>(hs::poolManager::instance->bodyParts.size());
        state.counters["scene_objects_end"] = static_cast<double>(session.GetScene().Objects().size());
        // Falls below zero if the process ends the hour with less resident memory than it had at
        // the start.
        state.counters["rss_growth_MiB"] = ResidentMiB() - rssStart;
    }
}
// Fixed at one round, as the library would otherwise choose the number of simulated hours itself.
BENCHMARK(BM_HourBehindTheMenu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
