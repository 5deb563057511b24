#pragma once
// The layout of a UI element inside its parent's rectangle, in canvas units
// (y up): anchors as fractions of the parent, a pivot as a fraction of the
// element, an offset of the pivot from its anchor point and a size added to
// the anchors' span. The object's transform scale scales the element about
// its pivot, and its children with it.
//
// The few rules that keep a screen whole at any window shape live here, not
// in the screens: an element may carry a second placement for a window wider
// than tall; it may shrink (never grow) to fit inside its parent; a backdrop
// may bleed past the safe area to the window's edges; and a parent with a
// ColumnLayout stacks its children and takes their height.

#include <optional>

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

// Where an element sits in its parent.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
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

    // Used instead of the fields above while the window is wider than tall.
    std::optional<Placement> landscape;
    // Shrinks the element about its pivot, never grows it, until `fitBox`
    // (its own size when zero) fits inside the parent less `fitMargin` at
    // each edge. Cards that share one box shrink alike, so a pop-up that
    // covers another in the reference still covers it in a small window.
    bool shrinkToFit = false;
    Vector2 fitBox{};
    float fitMargin = 0.0f;
    // Of a child of the canvas: spans the whole window rather than the safe
    // area, as a backdrop that dims or covers the screen must.
    bool bleed = false;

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
    // Spans a part of the parent given as fractions, less `inset` at each edge.
    static Placement Span(Vector2 from, Vector2 to, float inset = 0.0f) {
        return {from, to, {0.5f, 0.5f}, {}, {-2.0f * inset, -2.0f * inset}};
    }
    void SetSpan(Vector2 from, Vector2 to, float inset = 0.0f) { Apply(Span(from, to, inset)); }
    void Apply(const Placement& p) {
        anchorMin = p.anchorMin;
        anchorMax = p.anchorMax;
        pivot = p.pivot;
        anchoredPosition = p.anchoredPosition;
        sizeDelta = p.sizeDelta;
    }

    // The placement in use at the window's present shape.
    Placement Current() const;
    // The height this element takes in a column, and the width it takes in a row.
    float StackedHeight() const;
    float RowWidth() const;

private:
    struct Frame {
        Rect rect;    // scaled rectangle on the canvas
        float scale;  // accumulated scale of this element
    };
    Frame ParentFrame() const;
    Frame ComputeFrame() const;
};

// Stacks the active children of an element from its top down, each placed
// across by its own anchors, and makes the element as tall as the stack: a
// card that hides one of its parts closes up around the rest.
class ColumnLayout : public ComponentOf<ColumnLayout> {
public:
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;

    float Height() const;
    // From the element's top edge down to the child's top edge.
    float TopOf(const RectTransform& child) const;
};

// Lines the active children of an element up from its left edge in sibling
// order, each as wide as it is, as a shop's grid of tiles: moving a child in
// the sibling order moves it in the row. The element keeps the width its
// owner gives it.
class RowLayout : public ComponentOf<RowLayout> {
public:
    float paddingLeft = 0.0f;
    float spacing = 0.0f;

    // From the element's left edge to the child's left edge.
    float LeftOf(const RectTransform& child) const;
};

}  // namespace hs
