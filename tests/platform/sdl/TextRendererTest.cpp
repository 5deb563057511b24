#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SoftwareTarget.h"
#include "platform/sdl/TextRenderer.h"

namespace hs {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_target.Ok()) << m_target.Error();
        if (!m_text.HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    }
    void Draw(const std::string& s, const TextStyle& style) {
        m_text.Draw(s, style, PixelRect{0, 0, 256, 64}, TextAnchor::MiddleCenter, TextPaint{});
    }
    SoftwareTarget m_target{256, 64};
    TextRenderer m_text{m_target.Renderer(), 3};
};

// Two draws in a row: whether the second rasterizes anything.
struct Pair {
    const char* name;
    std::string firstText;
    TextStyle first;
    std::string secondText;
    TextStyle second;
    bool secondRasterizes;
};

class TextCachePairs : public TextRendererTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(TextCachePairs, RasterizesOnlyWhatChanged) {
    const Pair& p = GetParam();
    Draw(p.firstText, p.first);
    const long long afterFirst = m_text.RasterizeCount();
    EXPECT_GT(afterFirst, 0);
    Draw(p.secondText, p.second);
    EXPECT_EQ(m_text.RasterizeCount() > afterFirst, p.secondRasterizes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextCachePairs,
    ::testing::Values(Pair{"same_label", "Score 12", {20, false, 0, false}, "Score 12", {20, false, 0, false}, false},
                      Pair{"same_mixed_label", "玩家 Player", {20, true, 80, true}, "玩家 Player", {20, true, 80, true}, false},
                      Pair{"other_text", "Score 12", {20, false, 0, false}, "Score 13", {20, false, 0, false}, true},
                      Pair{"other_size", "Score", {20, false, 0, false}, "Score", {21, false, 0, false}, true},
                      Pair{"other_weight", "Score", {20, false, 0, false}, "Score", {20, true, 0, false}, true},
                      Pair{"other_wrap", "Score", {20, false, 0, false}, "Score", {20, false, 100, false}, true}),
    [](const ::testing::TestParamInfo<Pair>& param) { return std::string(param.param.name); });

TEST_F(TextRendererTest, DropsTheLeastRecentlyUsedBeyondItsCap) {
    const TextStyle style{18, false, 0, false};
    for (const char* s : {"one", "two", "three"}) Draw(s, style);
    EXPECT_EQ(m_text.CachedCount(), 3u);
    Draw("one", style);   // now the most recent; "two" is the oldest
    Draw("four", style);  // pushes "two" out
    EXPECT_EQ(m_text.CachedCount(), 3u);
    const long long before = m_text.RasterizeCount();
    Draw("one", style);
    Draw("three", style);
    EXPECT_EQ(m_text.RasterizeCount(), before) << "recent labels stay";
    Draw("two", style);
    EXPECT_GT(m_text.RasterizeCount(), before) << "the oldest was dropped";
}

struct WrapCase {
    const char* name;
    std::string text;
    int wrapWidth;
    int minLines;
};

class TextWrap : public TextRendererTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrap, KeepsLinesWithinTheWidth) {
    const WrapCase& c = GetParam();
    const TextBlock& wrapped = m_text.Layout(c.text, TextStyle{16, false, c.wrapWidth, false});
    EXPECT_GE(static_cast<int>(wrapped.lineWidths.size()), c.minLines);
    for (int w : wrapped.lineWidths) EXPECT_LE(w, c.wrapWidth);
    EXPECT_LE(wrapped.width, c.wrapWidth);
    const TextBlock& single = m_text.Layout(c.text, TextStyle{16, false, 0, false});
    EXPECT_EQ(single.lineWidths.size(), 1u);
    EXPECT_GT(single.width, c.wrapWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrap,
    ::testing::Values(WrapCase{"latin_words", "eat the orbs to grow longer and avoid the others", 120, 3},
                      WrapCase{"chinese_no_spaces", "吃掉发光的球体来变长避免撞到其他蛇的身体", 100, 3},
                      WrapCase{"mixed", "Score 得分 1234 玩家 Player name", 90, 2},
                      WrapCase{"word_longer_than_line", "abcdefghijklmnopqrstuvwxyz", 60, 3}),
    [](const ::testing::TestParamInfo<WrapCase>& param) { return std::string(param.param.name); });

TEST_F(TextRendererTest, BreaksAtNewlinesWithoutWrapping) {
    const TextBlock& b = m_text.Layout("one\ntwo\n\nfour", TextStyle{16, false, 0, false});
    EXPECT_EQ(b.lineWidths.size(), 4u);
    EXPECT_EQ(b.lineWidths[2], 0);
}

TEST_F(TextRendererTest, ColourTagsMakeTheirOwnPieces) {
    const TextBlock& b = m_text.Layout("a<color=red>b</color>c", TextStyle{16, false, 0, true});
    ASSERT_EQ(b.pieces.size(), 3u);
    EXPECT_FALSE(b.pieces[0].color.has_value());
    ASSERT_TRUE(b.pieces[1].color.has_value());
    EXPECT_EQ(*b.pieces[1].color, Color::Hex(0xFF0000));
    EXPECT_LT(b.pieces[0].x, b.pieces[1].x);
    EXPECT_LT(b.pieces[1].x, b.pieces[2].x);
    const TextBlock& literal = m_text.Layout("a<color=red>b</color>c", TextStyle{16, false, 0, false});
    EXPECT_EQ(literal.pieces.size(), 1u) << "without rich text the tags are plain characters";
}

}  // namespace
}  // namespace hs
