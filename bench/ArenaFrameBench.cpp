// Cost of one arena frame and heap allocations in a steady frame.

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "platform/core/Log.h"

namespace {

void BM_ArenaFrame(benchmark::State& state) {
    hs::Log::SetQuiet(true);
    hs::GameSession session;
    session.Tap(session.Arena().startButton->Object());
    session.Step(120);
    for (auto _ : state) session.Step(1);
}
BENCHMARK(BM_ArenaFrame);

}  // namespace

BENCHMARK_MAIN();
