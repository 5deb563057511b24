/*
 * Checks how colour markup in a label's text becomes coloured spans, and how escaped text survives
 * the same parser. A table of cases feeds one parameterised test that compares text and colour
 * span by span, while a second test wraps escaped names in a colour tag and parses the result, so
 * Escape and Parse are checked as a pair. Markup that is unmatched or not understood has to stay
 * in the text as typed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/RichText.h"

namespace hs {
namespace {

struct Expected {
    std::string text;
    std::optional<unsigned> rgba;  // 0xRRGGBBAA; none: the label's colour
};

struct Case {
    const char* name;
    std::string input;
    std::vector<Expected> spans;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoColouredStretches) {
    const Case& c = GetParam();
    std::vector<RichSpan> got = RichText::Parse(c.input);
    // Stops here on a mismatch, because the loop indexes the expected spans by the parsed count.
    ASSERT_EQ(got.size(), c.spans.size()) << c.input;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.spans[i].text) << "span " << i;
        // Must be fatal: the next step dereferences the expected colour whenever the parsed one is
        // set.
        ASSERT_EQ(got[i].color.has_value(), c.spans[i].rgba.has_value()) << "span " << i;
        if (got[i].color) {
            EXPECT_EQ(*got[i].color, Color::Hex(*c.spans[i].rgba, true)) << "span " << i;
        }
    }
}

// Neighbouring stretches of equal colour merge, so grey "a" and gray "b" give one span "ab". A
// closing tag pairs with the nearest open one: in inner_unclosed_outer_closed it closes blue,
// which leaves "<color=red>a" as plain text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        Case{"plain", "hello", {{"hello", std::nullopt}}},
        Case{"empty", "", {}},
        Case{"named", "a<color=red>b</color>c", {{"a", std::nullopt}, {"b", 0xFF0000FF}, {"c", std::nullopt}}},
        Case{"name_any_case", "<color=YeLLow>x</color>", {{"x", 0xFFFF00FF}}},
        Case{"grey_and_gray", "<color=grey>a</color><color=gray>b</color>", {{"ab", 0x808080FF}}},
        Case{"hex6", "<color=#12AB34>x</color>", {{"x", 0x12AB34FF}}},
        Case{"hex8", "<color=#12AB3480>x</color>", {{"x", 0x12AB3480}}},
        Case{"nested", "<color=red>a<color=blue>b</color>c</color>",
             {{"a", 0xFF0000FF}, {"b", 0x0000FFFF}, {"c", 0xFF0000FF}}},
        Case{"unclosed_is_literal", "<color=red>abc", {{"<color=red>abc", std::nullopt}}},
        Case{"stray_close_is_literal", "ab</color>", {{"ab</color>", std::nullopt}}},
        Case{"unknown_name_is_literal", "<color=pink>x</color>", {{"<color=pink>x</color>", std::nullopt}}},
        Case{"bad_hex_is_literal", "<color=#12AB3>x</color>", {{"<color=#12AB3>x</color>", std::nullopt}}},
        Case{"unterminated_tag", "<color=red x</color>", {{"<color=red x</color>", std::nullopt}}},
        Case{"other_tags_literal", "<b>x</b>", {{"<b>x</b>", std::nullopt}}},
        Case{"inner_unclosed_outer_closed", "<color=red>a<color=blue>b</color>",
             {{"<color=red>a", std::nullopt}, {"b", 0x0000FFFF}}},
        Case{"utf8_kept", "分<color=green>数</color>", {{"分", std::nullopt}, {"数", 0x008000FF}}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hs

namespace hs {
namespace {

TEST(RichTextEscape, TypedMarkupShowsLiterallyInsideColouredText) {
    const std::string names[] = {"<color=red>x</color>", "a</noparse>b", "</NOPARSE><color=#fff>", "", "普通名字"};
    for (const std::string& name : names) {
        std::string line = "<color=#DE4D4EFF>" + RichText::Escape(name) + "</color> 12";
        std::vector<RichSpan> spans = RichText::Parse(line);
        std::string shown;
        for (const RichSpan& s : spans) shown += s.text;
        EXPECT_EQ(shown, name + " 12") << name;
        // An empty name leaves no coloured text to look at, only the plain " 12".
        if (!name.empty()) {
            ASSERT_TRUE(spans.front().color.has_value()) << name;
            // The whole name in one span proves that a closing tag inside it did not end the
            // colour early.
            EXPECT_EQ(spans.front().text, name);
        }
    }
}

}  // namespace
}  // namespace hs
