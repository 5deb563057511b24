#include "platform/core/RectTransform.h"

#include "platform/core/Canvas.h"
#include "platform/core/SceneObject.h"

namespace hs {

RectTransform::Frame RectTransform::ParentFrame() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) {
        Vector2 size = Canvas::RootSize(nullptr);
        return {{0.0f, 0.0f, size.x, size.y}, 1.0f};
    }
    const SceneObject& p = parent->Object();
    if (const Canvas* canvas = p.GetComponent<Canvas>()) {
        Vector2 size = Canvas::RootSize(canvas);
        return {{0.0f, 0.0f, size.x, size.y}, 1.0f};
    }
    if (const RectTransform* rt = p.GetComponent<RectTransform>()) return rt->ComputeFrame();
    Vector2 size = Canvas::RootSize(nullptr);
    return {{0.0f, 0.0f, size.x, size.y}, 1.0f};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    Frame parent = ParentFrame();
    float ps = parent.scale;
    Vector2 psize{parent.rect.width / ps, parent.rect.height / ps};
    Vector2 amin{anchorMin.x * psize.x, anchorMin.y * psize.y};
    Vector2 amax{anchorMax.x * psize.x, anchorMax.y * psize.y};
    Vector2 size = (amax - amin) + sizeDelta;
    Vector2 pivotLocal{amin.x + (amax.x - amin.x) * pivot.x + anchoredPosition.x,
                       amin.y + (amax.y - amin.y) * pivot.y + anchoredPosition.y};
    Vector2 pivotCanvas{parent.rect.x + pivotLocal.x * ps, parent.rect.y + pivotLocal.y * ps};
    float s = ps * GetTransform().LocalScale();
    Rect r{pivotCanvas.x - size.x * s * pivot.x, pivotCanvas.y - size.y * s * pivot.y, size.x * s, size.y * s};
    return {r, s};
}

Rect RectTransform::WorldRect() const { return ComputeFrame().rect; }

float RectTransform::CanvasScale() const { return ComputeFrame().scale; }

Vector2 RectTransform::Position() const {
    Rect r = WorldRect();
    return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

void RectTransform::SetPosition(Vector2 canvasPoint) {
    Vector2 delta = canvasPoint - Position();
    float ps = ParentFrame().scale;
    if (ps != 0.0f) anchoredPosition += delta / ps;
}

}  // namespace hs
