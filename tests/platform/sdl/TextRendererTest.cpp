/*
 * Checks how text is laid out, cached and drawn, using a software target whose pixels can be read
 * back. The fixture gives each test its own target and renderer, and skips the test when the
 * machine has no fonts. Glyph sizes depend on those fonts, so many expectations compare widths
 * measured on the spot, line splits or counts rather than fixed pixel values. Cache tests read the
 * renderer's running counters, draw again and compare; layout tests ask for a block or a
 * measurement and look at its lines. Lines come back as code points in visual order, and two
 * helpers turn them into UTF-8 to compare with the literals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/SoftwareTarget.h"
#include "platform/sdl/TextRenderer.h"

namespace hs {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    // A failed assertion or a skip here keeps the test body from running, so the tests can take a
    // working target and at least one font for granted.
    void SetUp() override {
        ASSERT_TRUE(m_target.Ok()) << m_target.Error();
        if (!m_text.HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    }
    // The box, anchor and paint are the same for each call, so two draws through this helper
    // differ only in text and style.
    void Draw(const std::string& s, const TextStyle& style) {
        m_text.Draw(s, style, PixelRect{0, 0, 256, 64}, TextAnchor::MiddleCenter, TextPaint{});
    }
    // Must stay declared before m_text: members are built in this order and destroyed in reverse,
    // so the renderer handed to m_text outlives it.
    SoftwareTarget m_target{256, 64};
    // The 3 is the number of labels the cache keeps. The eviction test is written around it, so
    // changing it means reworking that test.
    TextRenderer m_text{m_target.Renderer(), 3};
};

// Two draws in a row: whether the second rasterizes anything.
struct Pair {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the suite.
    const char* name;
    std::string firstText;
    TextStyle first;
    std::string secondText;
    TextStyle second;
    bool secondRasterizes;
};

// gtest builds the fixture anew for each parameter, so each pair starts with an empty cache and
// its first draw cannot be served from an earlier pair.
class TextCachePairs : public TextRendererTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(TextCachePairs, RasterizesOnlyWhatChanged) {
    const Pair& p = GetParam();
    Draw(p.firstText, p.first);
    const long long afterFirst = m_text.RasterizeCount();
    // Guards the comparison below: had the first draw rasterized nothing, a count that stays the
    // same would not show that the cache was hit.
    EXPECT_GT(afterFirst, 0);
    Draw(p.secondText, p.second);
    // Compares two booleans, so it fails both when a repeated label is rasterized again and when a
    // changed one wrongly reuses the old picture.
    EXPECT_EQ(m_text.RasterizeCount() > afterFirst, p.secondRasterizes);
}

// The style values stand in the order pixel size, weight, wrap width (0 for no wrapping), rich
// text, balance. Each "other_" row changes exactly one thing between its two draws, so a failure
// names the part the cache key misses. A new style field that affects the picture needs a row of
// its own here.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextCachePairs,
    ::testing::Values(Pair{"same_label", "Score 12", {20, false, 0, false}, "Score 12", {20, false, 0, false}, false},
                      Pair{"same_mixed_label", "玩家 Player", {20, true, 80, true}, "玩家 Player", {20, true, 80, true}, false},
                      Pair{"other_text", "Score 12", {20, false, 0, false}, "Score 13", {20, false, 0, false}, true},
                      Pair{"other_size", "Score", {20, false, 0, false}, "Score", {21, false, 0, false}, true},
                      Pair{"other_weight", "Score", {20, false, 0, false}, "Score", {20, true, 0, false}, true},
                      Pair{"other_wrap", "Score", {20, false, 0, false}, "Score", {20, false, 100, false}, true},
                      Pair{"same_bidi_label", "لاعب (Player) +150", {20, false, 0, false}, "لاعب (Player) +150",
                           {20, false, 0, false}, false},
                      Pair{"same_bidi_wrapped", "لاعب Player نقاط 150", {20, true, 90, true, true},
                           "لاعب Player نقاط 150", {20, true, 90, true, true}, false},
                      Pair{"other_balance", "eat the orbs to grow longer", {16, false, 120, false, false},
                           "eat the orbs to grow longer", {16, false, 120, false, true}, true}),
    [](const ::testing::TestParamInfo<Pair>& param) { return std::string(param.param.name); });

// Shows that a hit renews a label's age. After three draws the order from oldest is one, two,
// three; drawing "one" again makes it two, three, one, so "four" removes "two". If age went by
// first insertion, "one" would go instead.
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
    // Has to come last: drawing the missing label puts it back into the full cache and pushes
    // another one out, which would spoil the check on "three".
    Draw("two", style);
    EXPECT_GT(m_text.RasterizeCount(), before) << "the oldest was dropped";
}

struct WrapCase {
    const char* name;
    std::string text;
    int wrapWidth;
    // A lower bound, not an exact count, because the number of lines depends on the width of the
    // font's glyphs.
    int minLines;
};

class TextWrap : public TextRendererTest, public ::testing::WithParamInterface<WrapCase> {};

// Also covers text without blanks: the 26-letter word must be split inside itself to stay within
// 60 pixels.
TEST_P(TextWrap, KeepsLinesWithinTheWidth) {
    const WrapCase& c = GetParam();
    const TextBlock& wrapped = m_text.Layout(c.text, TextStyle{16, false, c.wrapWidth, false});
    EXPECT_GE(static_cast<int>(wrapped.lineWidths.size()), c.minLines);
    for (int w : wrapped.lineWidths) EXPECT_LE(w, c.wrapWidth);
    EXPECT_LE(wrapped.width, c.wrapWidth);
    // The same text with wrap width 0 is the control: it has to be one line wider than the limit,
    // or the checks above would pass without any wrapping.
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

// Three newlines make four lines. The two in a row leave an empty line at index 2, which is kept
// with width 0 rather than dropped.
TEST_F(TextRendererTest, BreaksAtNewlinesWithoutWrapping) {
    const TextBlock& b = m_text.Layout("one\ntwo\n\nfour", TextStyle{16, false, 0, false});
    EXPECT_EQ(b.lineWidths.size(), 4u);
    EXPECT_EQ(b.lineWidths[2], 0);
}

TEST_F(TextRendererTest, ColourTagsMakeTheirOwnPieces) {
    const TextBlock& b = m_text.Layout("a<color=red>b</color>c", TextStyle{16, false, 0, true});
    // Asserted, not just expected, because the lines below index the three pieces; the same goes
    // for the colour before it is dereferenced.
    ASSERT_EQ(b.pieces.size(), 3u);
    EXPECT_FALSE(b.pieces[0].color.has_value());
    ASSERT_TRUE(b.pieces[1].color.has_value());
    EXPECT_EQ(*b.pieces[1].color, Color::Hex(0xFF0000));
    EXPECT_LT(b.pieces[0].x, b.pieces[1].x);
    EXPECT_LT(b.pieces[1].x, b.pieces[2].x);
    const TextBlock& literal = m_text.Layout("a<color=red>b</color>c", TextStyle{16, false, 0, false});
    EXPECT_EQ(literal.pieces.size(), 1u) << "without rich text the tags are plain characters";
}

// The wrapping path has to treat newlines as the unwrapped one does: the text gives "one two", an
// empty line and "three", and the blank line is not swallowed as white space at a break.
TEST_F(TextRendererTest, KeepsHardBreaksAndTabsInsideWrappedText) {
    const TextBlock& b = m_text.Layout("one two\n\nthree", TextStyle{16, false, 200, false});
    ASSERT_EQ(b.lineWidths.size(), 3u);
    EXPECT_EQ(b.lineWidths[1], 0);
    // A tab indents like a blank, at the start of a title as the revival pop-up has it.
    const int plain = m_text.Layout("eaten", TextStyle{16, false, 200, false}).width;
    const int indented = m_text.Layout("\t\teaten", TextStyle{16, false, 200, false}).width;
    EXPECT_GT(indented, plain);
}

// Each line's characters from left to right, as the player sees them.
std::vector<std::u32string> VisualLines(TextRenderer& text, std::string_view s, int wrap = 0, bool balance = false) {
    // Fixed at pixel size 20 without rich text. A caller that takes its wrap width from a measured
    // text must measure with the same style, or the expected breaks no longer hold.
    return text.Measure(s, TextStyle{20, false, wrap, false, balance}).visualLines;
}

// Encodes code points by hand, so that results compare with plain string literals and failures
// print readable text. It expects valid code points and does not check for surrogates.
std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes: the upper five bits go into the lead byte and the lower six into the
            // next. U+0644 gives 0x19 and 0x04, so the bytes D9 84.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes, carrying four, six and six bits: U+86C7, "蛇", becomes E8 9B 87.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> Utf8Lines(const std::vector<std::u32string>& lines) {
    std::vector<std::string> out;
    for (const std::u32string& l : lines) out.push_back(Utf8(l));
    return out;
}

// "لاعب" (player) and "نقاط" (points), letters in reading order; drawn
// left to right they come reversed: "بعال", "طاقن".
struct BidiCase {
    const char* name;
    std::string text;
    std::vector<std::string> visual;  // each line, left to right
    // One flag for the whole text, even when its paragraphs differ: the row with an Arabic and
    // then a Latin paragraph expects true, following the first.
    bool rightToLeft;
};

class TextBidi : public TextRendererTest, public ::testing::WithParamInterface<BidiCase> {};

// Wrapping is off, so lines come only from newlines in the text and a failure points at the
// ordering, not at the breaking.
TEST_P(TextBidi, DrawsEachLineInVisualOrder) {
    const BidiCase& c = GetParam();
    const TextMeasure m = m_text.Measure(c.text, TextStyle{20, false, 0, false});
    EXPECT_EQ(Utf8Lines(m.visualLines), c.visual);
    EXPECT_EQ(m.rightToLeft, c.rightToLeft);
}

// An editor may itself reorder these literals on screen, so go by the stored order of characters.
// In "latin_then_arabic_then_number" the text starts left to right, but the number after the
// Arabic word belongs to the right-to-left stretch, so "1" lands left of the reversed word. Digits
// and signs do not set the direction: "12 Player …" takes it from "P". The right-to-left mark does
// set it, and it stays in the visual line although it draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBidi,
    ::testing::Values(
        BidiCase{"latin_unchanged", "Score (12) +150", {"Score (12) +150"}, false},
        BidiCase{"arabic_word", "لاعب", {"بعال"}, true},
        // The number keeps its digits in order; the sign stays on the Arabic side.
        BidiCase{"arabic_then_number", "نقاط +150", {"150+ طاقن"}, true},
        BidiCase{"arabic_then_latin_name", "لاعب Player", {"Player بعال"}, true},
        BidiCase{"latin_then_arabic_then_number", "Player لاعب 1", {"Player 1 بعال"}, false},
        // Brackets in a right-to-left run are drawn mirrored, so they still open towards the name.
        BidiCase{"name_in_brackets", "لاعب (Player)", {"(Player) بعال"}, true},
        BidiCase{"arabic_in_brackets", "(لاعب)", {"(بعال)"}, true},
        BidiCase{"each_paragraph_its_own_way", "لاعب 12\nPlayer 12", {"12 بعال", "Player 12"}, true},
        BidiCase{"first_letter_decides", "12 Player لاعب", {"12 Player بعال"}, false},
        BidiCase{"no_letter_reads_left_to_right", "+150 (12)", {"+150 (12)"}, false},
        BidiCase{"right_to_left_mark", "\u200Fabc", {"abc\u200F"}, true}),
    [](const ::testing::TestParamInfo<BidiCase>& param) { return std::string(param.param.name); });

// The shaper mirrors brackets itself: "(" in a right-to-left run (made so by
// a right-to-left mark, which draws nothing) comes out as the pixels of ")".
TEST_F(TextRendererTest, TheShaperDrawsBracketsOfRightToLeftRunsMirrored) {
    // Each call uses a new target and renderer, so nothing drawn or cached earlier can leak into
    // the picture, and equal vectors mean that all 48 × 48 pixels match.
    auto pixels = [](const std::string& s) {
        SoftwareTarget target(48, 48);
        TextRenderer text(target.Renderer());
        text.Draw(s, TextStyle{32, false, 0, false}, PixelRect{0, 0, 48, 48}, TextAnchor::MiddleCenter, TextPaint{});
        // Finishes pending drawing before the pixels are read back below.
        target.Flush();
        std::vector<uint32_t> out;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) out.push_back(target.Pixel(x, y));
        return out;
    };
    // First the reported text: the visual line already holds the swapped bracket. The pixel checks
    // below then show that the drawing agrees and that the bracket is not mirrored twice, which
    // would turn it back into "(".
    ASSERT_EQ(Utf8Lines(m_text.Measure("\u200F(", TextStyle{32, false, 0, false}).visualLines),
              (std::vector<std::string>{")\u200F"}));
    const std::vector<uint32_t> closing = pixels(")");
    // The control: if both brackets drew the same picture, for instance an empty one, the equality
    // below would prove nothing.
    EXPECT_NE(pixels("("), closing);
    // Also needs the mark to take no width, since the text is centred and any extra advance would
    // shift the bracket.
    EXPECT_EQ(pixels("\u200F("), closing);
}

// PlaceBlock reads the direction from the block, so callers pass the same anchor for either
// script. For Arabic, left and right trade places, while the vertical part and centring stay as
// they are.
TEST_F(TextRendererTest, RightToLeftBlocksAlignToTheOtherSide) {
    const TextBlock& arabic = m_text.Layout("لاعب", TextStyle{20, false, 0, false});
    ASSERT_TRUE(arabic.rightToLeft);
    const PixelRect area{0, 0, 200, 40};
    const PixelRect left = TextRenderer::PlaceBlock(arabic, area, TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(left.x + left.w, 200.0f) << "a left-aligned Arabic label sits at the right";
    const PixelRect right = TextRenderer::PlaceBlock(arabic, area, TextAnchor::UpperRight);
    EXPECT_FLOAT_EQ(right.x, 0.0f);
    EXPECT_FLOAT_EQ(right.y, 0.0f) << "only the side is mirrored";
    const PixelRect centre = TextRenderer::PlaceBlock(arabic, area, TextAnchor::MiddleCenter);
    // Centring has no side to swap; the tolerance of one pixel leaves room for rounding.
    EXPECT_NEAR(centre.x + centre.w * 0.5f, 100.0f, 1.0f);
    // The control: a Latin block with the same anchor stays at the left edge.
    const TextBlock& latin = m_text.Layout("Player", TextStyle{20, false, 0, false});
    EXPECT_FLOAT_EQ(TextRenderer::PlaceBlock(latin, area, TextAnchor::MiddleLeft).x, 0.0f);
}

TEST_F(TextRendererTest, WrapsRightToLeftTextLineByLine) {
    // The first words read first: on the first line, at its right end.
    const int oneWord = m_text.Measure("لاعب نقاط", TextStyle{20, false, 0, false}).width;
    // The wrap width is that of the first two words together, so a line exactly as wide as the
    // limit must still fit, and only the third word goes down. Words are shared out in reading
    // order first and each line is then put in visual order; reordering the whole text before
    // breaking would put the wrong words on the first line.
    const std::vector<std::string> lines = Utf8Lines(VisualLines(m_text, "لاعب نقاط لاعب", oneWord));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "طاقن بعال");
    EXPECT_EQ(lines[1], "بعال");
}

// The checks know just the marks listed in these two functions. A new case with others, such as
// "《", needs them added here or they go unchecked.
bool OpensOnly(char32_t c) { return c == U'（' || c == U'「'; }
bool ClosesOnly(char32_t c) {
    return c == U'。' || c == U'，' || c == U'！' || c == U'？' || c == U'）' || c == U'」' || c == U'、';
}

// Chinese breaks between any two characters, but a closing mark never
// starts a line and an opening one never ends it, at every width.
struct ChineseCase {
    const char* name;
    std::string text;
};

class ChineseBreaks : public TextRendererTest, public ::testing::WithParamInterface<ChineseCase> {};

TEST_P(ChineseBreaks, NeverStartWithAClosingMarkNorEndWithAnOpeningOne) {
    const ChineseCase& c = GetParam();
    // The width of one full-width character, used as the unit for the line limits so that the test
    // does not depend on the font's size.
    const int em = m_text.Measure("蛇", TextStyle{20, false, 0, false}).width;
    ASSERT_GT(em, 0);
    // Starts at two because a character and the mark tied to it need room for both; at one, the
    // rule and the width limit could not both hold.
    for (int chars = 2; chars <= 12; ++chars) {
        for (bool balance : {false, true}) {
            SCOPED_TRACE(std::to_string(chars) + " characters a line" + (balance ? ", balanced" : ""));
            const TextMeasure m = m_text.Measure(c.text, TextStyle{20, false, em * chars, false, balance});
            // A break between two Chinese characters does not count as cutting a word.
            EXPECT_FALSE(m.wordsCut);
            std::u32string joined;
            for (const std::u32string& line : m.visualLines) {
                // Stops here on an empty line, because front() and back() below need at least one
                // character.
                ASSERT_FALSE(line.empty());
                EXPECT_FALSE(ClosesOnly(line.front())) << Utf8(line);
                EXPECT_FALSE(OpensOnly(line.back())) << Utf8(line);
                joined += line;
            }
            // Joining works because these texts read left to right and hold no blanks or newlines,
            // which a break would drop. New cases have to keep to that.
            EXPECT_EQ(Utf8(joined), c.text) << "nothing lost or moved";
            for (int w : m.lineWidths) EXPECT_LE(w, em * chars);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChineseBreaks,
    ::testing::Values(ChineseCase{"full_stops", "我们去吃饭。好吗？好的！走吧。"},
                      ChineseCase{"commas", "你好，蛇，你好，蛇，你好。"},
                      ChineseCase{"brackets", "吃掉（发光的）蛋，「角蛇」就会变长。"},
                      ChineseCase{"launch_notice", "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。"}),
    [](const ::testing::TestParamInfo<ChineseCase>& param) { return std::string(param.param.name); });

// In the second text the rule applies twice. "（" moves down from the end of the first line; then
// "（你好" would fill the next three places and leave "）" to start a line, so "好" moves down with it.
TEST_F(TextRendererTest, AClosingMarkGoesDownWithTheCharacterBeforeIt) {
    const int em = m_text.Measure("蛇", TextStyle{20, false, 0, false}).width;
    // Five fit a line, but the sixth is "。": the fifth goes down with it.
    EXPECT_EQ(Utf8Lines(VisualLines(m_text, "我们去吃饭。好吗？", em * 5)),
              (std::vector<std::string>{"我们去吃", "饭。好吗？"}));
    // "（" would end the first line: it goes down too.
    EXPECT_EQ(Utf8Lines(VisualLines(m_text, "他说（你好）", em * 3)),
              (std::vector<std::string>{"他说", "（你", "好）"}));
}

TEST_F(TextRendererTest, BalancedLinesShareTheTextOutEvenly) {
    const std::string notice = "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";
    // 26 characters fit a line: greedy leaves "生活。" alone; balanced breaks after the first sentence.
    const int width = m_text.Measure("适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康", TextStyle{20, false, 0, false}).width + 1;
    EXPECT_EQ(Utf8Lines(VisualLines(m_text, notice, width)),
              (std::vector<std::string>{"适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康", "生活。"}));
    // Balancing keeps the number of lines and only moves the break: 25 and 3 characters become 14
    // and 14.
    EXPECT_EQ(Utf8Lines(VisualLines(m_text, notice, width, true)),
              (std::vector<std::string>{"适度游戏益脑，沉迷游戏伤身。", "合理安排时间，享受健康生活。"}));
}

TEST_F(TextRendererTest, KeepsWordsWholeUnlessOneAloneIsWiderThanTheLine) {
    const std::string caption = "Get a bigger initial volume by watching the video";
    const TextMeasure m = m_text.Measure(caption, TextStyle{16, false, 110, false});
    EXPECT_FALSE(m.wordsCut);
    std::string joined;
    for (const std::string& line : Utf8Lines(m.visualLines)) {
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        // Puts back one blank for each break. A line that kept its trailing blank would give two
        // in a row and fail the comparison with the caption.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, caption) << "lines break only at the blanks";
    // With no blank to break at, the word is split to honour the width, and wordsCut reports it.
    // The fitting test below relies on that flag to tell a clean wrap from a forced one.
    const TextMeasure cut = m_text.Measure("Wachstumsbeschleunigung", TextStyle{16, false, 60, false});
    EXPECT_TRUE(cut.wordsCut);
    EXPECT_GE(cut.visualLines.size(), 3u);
    for (int w : cut.lineWidths) EXPECT_LE(w, 60);
    // Narrower than any letter: a letter a line, and no line of blanks alone.
    EXPECT_EQ(Utf8Lines(VisualLines(m_text, "ab  cd", 1)), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TextRendererTest, NeverCutsAMarkFromItsLetter) {
    // "e" with a combining acute, over and over: a line never starts with the accent.
    std::string word;
    // Without blanks, each break must fall inside the word, where half of the 40 code points are
    // accents that may not start a line.
    for (int i = 0; i < 20; ++i) word += "e\u0301";
    const TextMeasure m = m_text.Measure(word, TextStyle{16, false, 30, false});
    // Without at least one break, the loop below would have nothing to show.
    ASSERT_GE(m.visualLines.size(), 2u);
    for (const std::u32string& line : m.visualLines) EXPECT_NE(line.front(), U'\u0301');
}

// A German caption on a button: too long at the button's size, fitted by
// shrinking, both words whole.
TEST_F(TextRendererTest, FitsALongCaptionByShrinkingItWithWordsWhole) {
    const std::string caption = "Wachstumsbeschleunigung aktivieren";
    const TextStyle style{40, true, 200, false, true};
    const int width = 200;
    const int height = 90;
    const TextMeasure atFull = m_text.Measure(caption, style);
    // Makes sure that shrinking is needed; if the caption fitted at 40 pixels, the rest would test
    // nothing.
    ASSERT_TRUE(atFull.wordsCut || atFull.height > height);
    const int px = m_text.FitPixels(caption, style, 8, width, height);
    // Strictly between the floor of 8 and the starting size, so the result was found by searching
    // and is neither bound handed back.
    EXPECT_LT(px, 40);
    EXPECT_GT(px, 8);
    TextStyle fitted = style;
    fitted.pixelSize = px;
    const TextMeasure m = m_text.Measure(caption, fitted);
    EXPECT_FALSE(m.wordsCut);
    EXPECT_LE(m.width, width);
    EXPECT_LE(m.height, height);
    EXPECT_EQ(Utf8Lines(m.visualLines), (std::vector<std::string>{"Wachstumsbeschleunigung", "aktivieren"}));
    // One pixel more has to fail in at least one way: a cut word, too wide or too high.
    fitted.pixelSize = px + 1;
    const TextMeasure bigger = m_text.Measure(caption, fitted);
    EXPECT_TRUE(bigger.wordsCut || bigger.width > width || bigger.height > height) << "the largest size that fits";
    // A caption that fits keeps its size; one that fits at no size gets the floor.
    EXPECT_EQ(m_text.FitPixels("Start", style, 8, width, height), 40);
    // The floor comes back even if the caption does not fit there, so a caller cannot take the
    // result as proof of a fit.
    EXPECT_EQ(m_text.FitPixels(caption, style, 30, width, height), 30);
}

// A screen that fits and draws its labels each frame should pay for them once. This covers both
// memories: the sizes found by FitPixels and the rasterized labels.
TEST_F(TextRendererTest, AFittedLabelDrawnAgainMeasuresAndRasterizesNothing) {
    const std::string caption = "لاعب Wachstumsbeschleunigung +150";
    const TextStyle style{40, true, 200, false, true};
    TextStyle fitted = style;
    fitted.pixelSize = m_text.FitPixels(caption, style, 8, 200, 90);
    Draw(caption, fitted);
    // Taken after the first fit and draw, so both counters already include the work that is
    // allowed.
    const long long measured = m_text.MeasureCount();
    const long long rasterized = m_text.RasterizeCount();
    ASSERT_GT(rasterized, 0);
    for (int frame = 0; frame < 3; ++frame) {
        TextStyle again = style;
        // A fresh copy of the string on each frame shows that the lookup goes by content, not by
        // the address of the caller's buffer.
        again.pixelSize = m_text.FitPixels(std::string(caption), style, 8, 200, 90);
        EXPECT_EQ(again.pixelSize, fitted.pixelSize);
        Draw(std::string(caption), again);
    }
    EXPECT_EQ(m_text.MeasureCount(), measured);
    EXPECT_EQ(m_text.RasterizeCount(), rasterized);
    // Another box is another question.
    m_text.FitPixels(caption, style, 8, 260, 90);
    // Only the box width changed, from 200 to 260, so the box must be part of what a remembered
    // size is looked up by; otherwise a label could keep a size found for another box.
    EXPECT_GT(m_text.MeasureCount(), measured);
}

}  // namespace
}  // namespace hs
