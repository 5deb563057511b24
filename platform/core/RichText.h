#pragma once
// Reads the colour tags of a label: <color=NAME>, <color=#RRGGBB> and
// <color=#RRGGBBAA> open a coloured stretch, </color> closes the innermost
// one. Tags nest. A tag that is malformed, unknown, or never closed (and a
// close without an open) stays in the text as written. Text between
// <noparse> and </noparse> is never read as tags: that is how a typed name
// goes into a coloured list and still shows exactly as typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace hs {

struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
};

class RichText {
public:
    // Splits `text` into stretches of one colour each, in reading order.
    // Neighbouring stretches of the same colour are merged; empty ones dropped.
    static std::vector<RichSpan> Parse(std::string_view text);
    // Wraps text so that it shows literally inside rich text.
    static std::string Escape(std::string_view literal);
    // A colour name (case-insensitive) or #RRGGBB / #RRGGBBAA.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace hs
