// Painting the catalogue's thirty-nine designed skins afresh, all four parts
// of each: what the first drawing of every skin costs a process altogether
// (the pictures are painted once per process, when first drawn).

#include <benchmark/benchmark.h>

#include "scene/Art.h"
#include "scene/SkinDesigns.h"

namespace {

void BM_PaintAllSkins(benchmark::State& state) {
    for (auto _ : state) {
        size_t pixels = 0;
        for (auto designs : {hs::PremiumSkinDesigns(), hs::VeteranSkinDesigns()})
            for (const hs::Art::SkinDesign& d : designs) {
                const hs::Skin s = hs::Art::Paint::MakeSkin(d);
                for (const hs::SpritePtr& part : {s.Kafa, s.Govde, s.Boynuz, s.Kuyruk}) pixels += part->image->Pixels().size();
            }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_PaintAllSkins)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One part of every designed skin: 0 the head, 1 the segment, 2 the horn, 3 the tail.
void BM_PaintSkinPart(benchmark::State& state) {
    const auto part = state.range(0);
    for (auto _ : state) {
        size_t pixels = 0;
        for (auto designs : {hs::PremiumSkinDesigns(), hs::VeteranSkinDesigns()})
            for (const hs::Art::SkinDesign& d : designs) {
                const hs::Skin s = hs::Art::Paint::MakeSkin(d);
                const hs::SpritePtr parts[] = {s.Kafa, s.Govde, s.Boynuz, s.Kuyruk};
                pixels += parts[part]->image->Pixels().size();
            }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_PaintSkinPart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
