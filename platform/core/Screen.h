#pragma once
// The window's size in pixels and the reference canvas the UI is laid out in.
//
// The reference is 1080 x 1920 units, turned to 1920 x 1080 while the window
// is wider than tall. It is scaled to fit inside the window less a safe margin
// at every edge (rounded phone corners, a notch, the window's own frame), so
// whatever the window's shape the whole reference is on screen and nothing
// the screens lay out within it is cut off or squeezed. The canvas itself
// covers the whole window: it is the reference grown along one side, and an
// element anchored to a side or a corner follows that side as the window
// grows. Elements hang from the safe area (the window less the margin),
// backdrops that bleed to the window's edges from the whole canvas.

#include <algorithm>
#include <cmath>

#include "platform/core/Vector.h"

namespace hs {

class Screen {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    // Share of the window's shorter side kept clear at each edge.
    static constexpr float kSafeMarginShare = 0.02f;

    // Pixels. A backend sets them (the headless one when made, the window's
    // before every frame); a new session puts them back to 540 x 960 first.
    static int width;
    static int height;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    static bool Landscape() { return width > height; }
    // The reference canvas as the window holds it.
    static Vector2 Reference() {
        return Landscape() ? Vector2{kReferenceHeight, kReferenceWidth} : Vector2{kReferenceWidth, kReferenceHeight};
    }
    // Pixels kept clear at each edge of the window.
    static float SafeMarginPixels() {
        return std::round(kSafeMarginShare * static_cast<float>(std::min(width, height)));
    }
    // Pixels per canvas unit: the reference fits inside the safe area.
    static float CanvasScale() {
        const float margin = 2.0f * SafeMarginPixels();
        const Vector2 ref = Reference();
        const float sw = std::max(1.0f, static_cast<float>(width) - margin) / ref.x;
        const float sh = std::max(1.0f, static_cast<float>(height) - margin) / ref.y;
        return std::min(sw, sh);
    }
    // The whole window in canvas units.
    static Vector2 CanvasSize() {
        float s = CanvasScale();
        return {static_cast<float>(width) / s, static_cast<float>(height) / s};
    }
    // The safe area in canvas units: the window less the margin, never smaller than the reference.
    struct Area {
        Vector2 origin;  // lower left
        Vector2 size;
    };
    static Area SafeArea() {
        const float s = CanvasScale();
        const float m = SafeMarginPixels() / s;
        const Vector2 all = CanvasSize();
        return {{m, m}, {all.x - 2.0f * m, all.y - 2.0f * m}};
    }
    // Pixels (y down) to canvas units (y up) and back.
    static Vector2 PixelToCanvas(Vector2 px) {
        float s = CanvasScale();
        return {px.x / s, (static_cast<float>(height) - px.y) / s};
    }
    static Vector2 CanvasToPixel(Vector2 c) {
        float s = CanvasScale();
        return {c.x * s, static_cast<float>(height) - c.y * s};
    }
};

}  // namespace hs
