// What the game's sounds cost to make: each clip synthesized afresh (the
// window pays this once per process, at the first Play of each sound; a
// headless run never does).

#include <benchmark/benchmark.h>

#include "scene/Sounds.h"

namespace {

template <hs::AudioClipPtr (*Make)()>
void BM_Synthesize(benchmark::State& state) {
    for (auto _ : state) {
        hs::AudioClipPtr clip = Make();
        benchmark::DoNotOptimize(clip->Samples().data());
    }
}

}  // namespace

BENCHMARK(BM_Synthesize<hs::Sounds::Make::Music>)->Name("BM_SynthesizeMusic")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthesize<hs::Sounds::Make::Click>)->Name("BM_SynthesizeClick")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Synthesize<hs::Sounds::Make::Eat>)->Name("BM_SynthesizeEat")->Unit(benchmark::kMicrosecond);
