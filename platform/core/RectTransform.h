#pragma once
// The layout of a UI element inside its parent's rectangle, in canvas units
// (y up): anchors as fractions of the parent, a pivot as a fraction of the
// element, an offset of the pivot from its anchor point and a size added to
// the anchors' span. The object's transform scale scales the element about
// its pivot, and its children with it.

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace hs {

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Its children make one picture out of parts (the skin preview, a coin
    // burst) and may overlap one another; elsewhere the screens keep their
    // elements apart, and the layout check holds them to it.
    bool overlapping = false;

    // The element's rectangle on the canvas, after all parents' scales.
    Rect WorldRect() const;
    // Product of the transform scales from the canvas down to this element.
    float CanvasScale() const;
    // The pivot's point on the canvas; setting it moves the element there.
    Vector2 Position() const;
    void SetPosition(Vector2 canvasPoint);

    // Layout helpers for the scene builder.
    void Anchor(Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        anchorMin = anchorMax = pivot = anchor;
        sizeDelta = size;
        anchoredPosition = offset;
    }
    // Anchored at a point of the parent, centred `centerOffset` away from it.
    void AnchorCentered(Vector2 anchor, Vector2 size, Vector2 centerOffset) {
        anchorMin = anchorMax = anchor;
        pivot = {0.5f, 0.5f};
        sizeDelta = size;
        anchoredPosition = centerOffset;
    }
    void Stretch(float inset = 0.0f) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = {0.5f, 0.5f};
        anchoredPosition = {};
        sizeDelta = {-2.0f * inset, -2.0f * inset};
    }

private:
    struct Frame {
        Rect rect;    // scaled rectangle on the canvas
        float scale;  // accumulated scale of this element
    };
    Frame ParentFrame() const;
    Frame ComputeFrame() const;
};

}  // namespace hs
