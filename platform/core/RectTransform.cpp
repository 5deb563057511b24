/*
 * Works out where a UI element lies on the canvas by climbing to the canvas rectangle and coming
 * back down, applying anchors, scale, shrinking and any column or row at each level. Nothing is
 * cached: each query repeats the climb, so a changed field shows at the next call. Columns and
 * rows measure their children from the children's own sizes and scales, not from their computed
 * frames, which keeps the two calculations from calling each other in a circle.
 */
#include "platform/core/RectTransform.h"

#include <algorithm>

#include "platform/core/Canvas.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"

namespace hs {

namespace {

// The rectangle a child of the canvas hangs from.
Rect CanvasRect(bool bleed) {
    if (bleed) {
        Vector2 size = Screen::CanvasSize();
        return {0.0f, 0.0f, size.x, size.y};
    }
    Screen::Area safe = Screen::SafeArea();
    return {safe.origin.x, safe.origin.y, safe.size.x, safe.size.y};
}

// The rectangle transforms a column stacks: its active children that have one.
template <typename Visit>
void ForEachStacked(const SceneObject& owner, Visit&& visit) {
    // Visits in sibling order and skips inactive children, so a hidden one takes neither room nor
    // spacing. The visitor returns false to end the walk early.
    const Transform& t = owner.transform;
    for (int i = 0; i < t.ChildCount(); ++i) {
        const SceneObject& child = t.GetChild(i)->Object();
        if (!child.ActiveSelf()) continue;
        if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
            if (!visit(*rt)) return;
        }
    }
}

}  // namespace

Placement RectTransform::Current() const {
    // The landscape placement replaces all five values together; nothing is mixed in from the
    // portrait fields.
    if (landscape && Screen::Landscape()) return *landscape;
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

float RectTransform::StackedHeight() const {
    // A nested column's height comes from its own children, so its sizeDelta.y is ignored here as
    // it is in ComputeFrame.
    const ColumnLayout* column = Object().GetComponent<ColumnLayout>();
    const float h = column ? column->Height() : Current().sizeDelta.y;
    return h * GetTransform().LocalScale();
}

float RectTransform::RowWidth() const { return Current().sizeDelta.x * GetTransform().LocalScale(); }

float RowLayout::LeftOf(const RectTransform& child) const {
    float left = paddingLeft;
    ForEachStacked(Object(), [&](const RectTransform& rt) {
        // Stops at the child itself, leaving the sum of what stands before it. Comparing addresses
        // means the child must be an active one of this row.
        if (&rt == &child) return false;
        left += rt.RowWidth() + spacing;
        return true;
    });
    return left;
}

float ColumnLayout::Height() const {
    float h = paddingTop + paddingBottom;
    int n = 0;
    ForEachStacked(Object(), [&](const RectTransform& rt) {
        h += rt.StackedHeight();
        ++n;
        return true;
    });
    // Spacing goes between children only. Two of heights 40 and 60 with paddings of 10 and spacing
    // 8 make 10 + 10 + 40 + 60 + 8 = 128.
    if (n > 1) h += spacing * static_cast<float>(n - 1);
    return h;
}

float ColumnLayout::TopOf(const RectTransform& child) const {
    float top = paddingTop;
    ForEachStacked(Object(), [&](const RectTransform& rt) {
        if (&rt == &child) return false;
        top += rt.StackedHeight() + spacing;
        return true;
    });
    return top;
}

// The climb ends at a canvas, at a root or at a parent without a RectTransform; `bleed` has an
// effect only there.
RectTransform::Frame RectTransform::ParentFrame() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return {CanvasRect(bleed), 1.0f};
    const SceneObject& p = parent->Object();
    if (p.GetComponent<Canvas>()) return {CanvasRect(bleed), 1.0f};
    if (const RectTransform* rt = p.GetComponent<RectTransform>()) return rt->ComputeFrame();
    return {CanvasRect(bleed), 1.0f};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Placement place = Current();
    Frame parent = ParentFrame();
    float ps = parent.scale;
    // The parent's rectangle is already scaled, while offsets and sizes are in its unscaled units,
    // so the scale is divided out here and multiplied back in at the end.
    Vector2 psize{parent.rect.width / ps, parent.rect.height / ps};
    Vector2 amin{place.anchorMin.x * psize.x, place.anchorMin.y * psize.y};
    Vector2 amax{place.anchorMax.x * psize.x, place.anchorMax.y * psize.y};
    // With anchors 0 and 1 across a parent 300 wide, a sizeDelta of -20 gives 280; with equal
    // anchors the size is sizeDelta alone.
    Vector2 size = (amax - amin) + place.sizeDelta;
    if (const ColumnLayout* column = Object().GetComponent<ColumnLayout>()) size.y = column->Height();
    float local = GetTransform().LocalScale();
    if (shrinkToFit) {
        Vector2 box = (fitBox.x > 0.0f && fitBox.y > 0.0f) ? fitBox : size;
        // A 400 x 200 box in a 300 x 300 parent with margin 10 has room min(280 / 400, 280 / 200)
        // = 0.7. The clamp stops growth above 1 and a negative scale when the margins exceed the
        // parent.
        float room = std::min((psize.x - 2.0f * fitMargin) / std::max(box.x, 1.0f),
                              (psize.y - 2.0f * fitMargin) / std::max(box.y, 1.0f));
        local *= std::clamp(room, 0.0f, 1.0f);
    }
    Vector2 pivotLocal{amin.x + (amax.x - amin.x) * place.pivot.x + place.anchoredPosition.x,
                       amin.y + (amax.y - amin.y) * place.pivot.y + place.anchoredPosition.y};
    if (const Transform* pt = GetTransform().Parent()) {
        if (const ColumnLayout* column = pt->Object().GetComponent<ColumnLayout>()) {
            // In a column the stack decides the height at which the element sits.
            const float top = psize.y - column->TopOf(*this);
            // Replaces the anchored y altogether. In the 128-high column above, the second child's
            // top is 58 down, at y = 70; 60 high with a central pivot, its pivot lands at 40.
            pivotLocal.y = top - size.y * local * (1.0f - place.pivot.y);
        }
        if (const RowLayout* row = pt->Object().GetComponent<RowLayout>()) {
            // In a row the line decides where across it sits.
            pivotLocal.x = row->LeftOf(*this) + size.x * local * place.pivot.x;
        }
    }
    Vector2 pivotCanvas{parent.rect.x + pivotLocal.x * ps, parent.rect.y + pivotLocal.y * ps};
    // The pivot point was scaled by the parent alone; the element's own scale enters only here, so
    // it grows and shrinks about its pivot.
    float s = ps * local;
    Rect r{pivotCanvas.x - size.x * s * place.pivot.x, pivotCanvas.y - size.y * s * place.pivot.y, size.x * s,
           size.y * s};
    return {r, s};
}

Rect RectTransform::WorldRect() const { return ComputeFrame().rect; }

float RectTransform::CanvasScale() const { return ComputeFrame().scale; }

Vector2 RectTransform::Position() const {
    Rect r = WorldRect();
    Placement place = Current();
    return {r.x + r.width * place.pivot.x, r.y + r.height * place.pivot.y};
}

void RectTransform::SetPosition(Vector2 canvasPoint) {
    Vector2 delta = canvasPoint - Position();
    float ps = ParentFrame().scale;
    // Under a parent scaled to nothing no offset can move the pivot, and the division below would
    // have no finite result.
    if (ps == 0.0f) return;
    // The change must go to the placement that Current() reads, and in the parent's unscaled
    // units, hence the division.
    if (landscape && Screen::Landscape())
        landscape->anchoredPosition += delta / ps;
    else
        anchoredPosition += delta / ps;
}

}  // namespace hs
