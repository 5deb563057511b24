// Laying labels out from nothing, as the first frame of a screen or a change
// of language does: the cache is emptied before every round, so each label
// is read, broken into lines, shaped and rasterized again. Chinese, Latin,
// German and Arabic with Latin and digits, wrapped and not.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/SoftwareTarget.h"
#include "platform/sdl/TextRenderer.h"

namespace {

struct Label {
    std::string text;
    int wrap;
};

const std::vector<Label>& Labels() {
    static const std::vector<Label> labels{
        {"健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
         "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
         480},
        {"金币不够啦！看一段视频，免费领取 25 金币", 220},
        {"Get a bigger initial volume by watching the video", 200},
        {"Wachstumsbeschleunigung aktivieren", 160},
        {"Do you want to get 25 snake COINS?", 0},
        {"هل تريد الحصول على 25 قطعة نقدية ثعبان؟", 180},
        {"لاعب (Player) +150", 0},
        {"The best score", 0},
        {"\t\tYou were eaten!", 0},
    };
    return labels;
}

void BM_TextLayoutCold(benchmark::State& state) {
    hs::Log::SetQuiet(true);
    hs::SoftwareTarget target(64, 64);
    hs::TextRenderer text(target.Renderer());
    if (!text.HasFonts()) {
        state.SkipWithError("no fonts");
        return;
    }
    const int px = static_cast<int>(state.range(0));
    for (auto _ : state) {
        text.Clear();
        for (const Label& l : Labels()) {
            const hs::TextBlock& b = text.Layout(l.text, hs::TextStyle{px, true, l.wrap * px / 24, false});
            benchmark::DoNotOptimize(b.width);
        }
    }
    state.counters["labels"] = static_cast<double>(Labels().size());
}

}  // namespace

BENCHMARK(BM_TextLayoutCold)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);
