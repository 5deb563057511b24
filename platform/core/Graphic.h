#pragma once
// Drawable UI elements: images (with a fill amount for bars and timers), raw
// images and texts. A graphic with raycastTarget set catches pointer presses.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace hs {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class UIImage : public ComponentOf<UIImage, Graphic> {
public:
    SpritePtr sprite;  // none: a plain rectangle of `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

class UIRawImage : public ComponentOf<UIRawImage, Graphic> {
public:
    std::shared_ptr<Image> texture;
};

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class UIText : public ComponentOf<UIText, Graphic> {
public:
    UIText() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;  // canvas units (world canvas: before the canvas's scale)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;    // <color=...> tags are read when set
    bool wrap = true;        // wrap at the rectangle's width
    bool bold = false;
    Color outline = Color::Clear();  // a dark rim keeps labels readable over the field
    // A caption that must fit its rectangle in every language: drawn smaller,
    // down to minFontSize (canvas units), until its lines are no taller and
    // no wider than the rectangle and no word is cut.
    bool fit = false;
    float minFontSize = 24.0f;

    // Writes the parts one after another unless the label already reads so,
    // so a caption written again every frame with the same words copies nothing.
    void SetText(std::initializer_list<std::string_view> parts) {
        size_t size = 0;
        for (std::string_view p : parts) size += p.size();
        if (size == text.size()) {
            size_t at = 0;
            bool same = true;
            for (std::string_view p : parts) {
                if (text.compare(at, p.size(), p) != 0) {
                    same = false;
                    break;
                }
                at += p.size();
            }
            if (same) return;
        }
        text.clear();
        text.reserve(size);
        for (std::string_view p : parts) text.append(p);
    }
};

}  // namespace hs
