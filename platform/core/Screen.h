#pragma once
// The window's size in pixels and the portrait reference canvas the UI is
// laid out in (1080 x 1920 units), scaled to the window by matching width and
// height half-and-half, so the layout keeps its proportions on odd shapes.

#include <cmath>

#include "platform/core/Vector.h"

namespace hs {

class Screen {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Pixels. A backend sets them (the headless one when made, the window's
    // before every frame); a new session puts them back to 540 x 960 first.
    static int width;
    static int height;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    // Pixels per canvas unit.
    static float CanvasScale() {
        float sw = static_cast<float>(width) / kReferenceWidth;
        float sh = static_cast<float>(height) / kReferenceHeight;
        return std::sqrt(sw * sh);
    }
    // The canvas in canvas units: the reference size stretched to the window's aspect.
    static Vector2 CanvasSize() {
        float s = CanvasScale();
        return {static_cast<float>(width) / s, static_cast<float>(height) / s};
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
