#include "tests/scene/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "platform/core/Button.h"
#include "platform/core/Graphic.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace hs {

namespace {

using Drawn = SdlRenderer::DrawnElement;
using Kind = Drawn::Kind;

const SceneObject* ParentOf(const SceneObject& o) {
    const Transform* p = o.transform.Parent();
    return p ? &p->Object() : nullptr;
}

// The child of the screen canvas that `o` hangs under (itself when it is one).
const SceneObject* LayerOf(const SceneObject& o) {
    const SceneObject* below = &o;
    for (const SceneObject* up = ParentOf(o); up; up = ParentOf(*up)) {
        if (up->GetComponent<Canvas>()) return below;
        below = up;
    }
    return below;
}

std::string PathOf(const SceneObject& o) {
    std::string path = o.name;
    for (const SceneObject* up = ParentOf(o); up && !up->GetComponent<Canvas>(); up = ParentOf(*up))
        path = up->name + "/" + path;
    return path;
}

bool IsAncestorOrSelf(const SceneObject& a, const SceneObject& b) {
    for (const SceneObject* o = &b; o; o = ParentOf(*o))
        if (o == &a) return true;
    return false;
}

const SceneObject* LowestCommonAncestor(const SceneObject& a, const SceneObject& b) {
    for (const SceneObject* o = &a; o; o = ParentOf(*o))
        if (IsAncestorOrSelf(*o, b)) return o;
    return nullptr;
}

// What an element shows: a label its laid-out block, a picture where it went.
const PixelRect& Shown(const Drawn& d) { return d.kind == Kind::Text ? d.textRect : d.rect; }

std::string Text(const PixelRect& r) {
    auto n = [](float v) { return std::to_string(std::lround(v)); };
    return "[" + n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h) + "]";
}

std::string Named(const Drawn& d) { return PathOf(*d.object) + " " + Text(Shown(d)); }

// `inner` within `outer`, give or take `slack` pixels on every side.
bool Inside(const PixelRect& inner, const PixelRect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// The two share more than `slack` pixels in both directions.
bool Overlap(const PixelRect& a, const PixelRect& b, float slack) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > slack && h > slack;
}

// A pop-up dims what lies under it: a plain, translucent picture over the
// whole window. A screen of its own (the skin panel) covers it instead.
bool IsDim(const SceneObject& o) {
    const UIImage* image = o.GetComponent<UIImage>();
    return image && !image->sprite && image->color.a < 1.0f;
}

// Part of an effect that flies over the screen, as the coins of a burst do.
bool InFlight(const SceneObject& o) {
    for (const SceneObject* up = &o; up; up = ParentOf(*up))
        if (up->GetComponent<ParticleSystem>()) return true;
    return false;
}

bool MayOverlap(const Drawn& a, const Drawn& b) {
    if (IsAncestorOrSelf(*a.object, *b.object) || IsAncestorOrSelf(*b.object, *a.object)) return true;
    if (InFlight(*a.object) || InFlight(*b.object)) return true;
    const SceneObject* common = LowestCommonAncestor(*a.object, *b.object);
    const RectTransform* rt = common ? common->GetComponent<RectTransform>() : nullptr;
    return rt && rt->overlapping;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What the masks leave of each element: a tile scrolled half out of its view
// is judged by the half that shows, one scrolled away not at all.
std::vector<Drawn> VisibleParts(const std::vector<Drawn>& drawn) {
    std::vector<Drawn> kept;
    kept.reserve(drawn.size());
    for (Drawn d : drawn) {
        if (d.clipped) {
            d.rect = Intersect(d.rect, d.clip);
            d.textRect = Intersect(d.textRect, d.clip);
            const PixelRect& shown = Shown(d);
            if (shown.w <= 0.0f || shown.h <= 0.0f) continue;
        }
        kept.push_back(d);
    }
    return kept;
}

}  // namespace

std::vector<std::string> CheckLayout(const std::vector<Drawn>& recorded, const LayoutCheckOptions& o) {
    using O = LayoutCheckOptions;
    std::vector<std::string> failures;
    const std::vector<Drawn> drawn = VisibleParts(recorded);
    const std::string at = o.screen + " " + std::to_string(o.width) + "x" + std::to_string(o.height) + ": ";
    const PixelRect window{0.0f, 0.0f, static_cast<float>(o.width), static_cast<float>(o.height)};

    // The elements checked, by layer, the layers and their elements in drawing order.
    std::vector<std::pair<const SceneObject*, std::vector<const Drawn*>>> layers;
    std::vector<const Drawn*> all;
    for (const Drawn& d : drawn) {
        const SceneObject* layer = LayerOf(*d.object);
        if (!o.onlyLayer.empty() && layer->name != o.onlyLayer) continue;
        if (d.kind == Kind::Text && (d.textRect.w <= 0.0f || d.textRect.h <= 0.0f)) continue;  // nothing laid out
        auto found = std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.first == layer; });
        if (found == layers.end()) found = layers.insert(layers.end(), {layer, {}});
        found->second.push_back(&d);
        all.push_back(&d);
    }

    for (const Drawn* d : all) {
        const PixelRect& r = Shown(*d);
        const bool backdrop = Inside(window, r, O::kEdgeSlack);
        if (!backdrop && !InFlight(*d->object) && (d->offScreen || !Inside(r, window, O::kEdgeSlack)))
            failures.push_back(at + "outside the window: " + Named(*d));
        if (d->kind != Kind::Text) continue;
        if (!Inside(d->textRect, d->rect, O::kTextSlack))
            failures.push_back(at + "label outgrows its box: " + Named(*d) + " in its box " + Text(d->rect));
        if (d->fontPixels < O::kMinTextPixels)
            failures.push_back(at + "label of " + std::to_string(d->fontPixels) + " px, below " +
                               std::to_string(O::kMinTextPixels) + ": " + Named(*d));
    }

    for (const auto& [layer, entries] : layers)
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const Drawn& a = *entries[i];
                const Drawn& b = *entries[j];
                if (a.offScreen || b.offScreen || MayOverlap(a, b)) continue;
                if (Overlap(Shown(a), Shown(b), O::kOverlapSlack))
                    failures.push_back(at + "overlap: " + Named(a) + " and " + Named(b));
            }

    // The cards of the pop-ups: the pictures right under a layer whose own picture covers the window.
    std::vector<const Drawn*> cards;
    std::vector<const SceneObject*> popUps;
    for (const auto& [layer, entries] : layers) {
        bool popUp = false;
        for (const Drawn* d : entries)
            popUp = popUp || (d->object == layer && d->kind != Kind::Text && Inside(window, d->rect, O::kEdgeSlack) &&
                              IsDim(*d->object));
        if (!popUp) continue;
        popUps.push_back(layer);
        for (const Drawn* d : entries)
            if (d->kind != Kind::Text && ParentOf(*d->object) == layer) cards.push_back(d);
    }
    // A screen under a pop-up shows dimmed around its card, cut wherever the
    // card ends; a pop-up's own controls are never left half under the next one.
    for (const Drawn* button : all) {
        if (button->kind == Kind::Text || !button->object->GetComponent<Button>() || button->offScreen) continue;
        const SceneObject* layer = LayerOf(*button->object);
        if (std::find(popUps.begin(), popUps.end(), layer) == popUps.end()) continue;
        for (const Drawn* card : cards) {
            if (LayerOf(*card->object) == layer || card->sequence < button->sequence) continue;
            if (Overlap(button->rect, card->rect, O::kOverlapSlack) && !Inside(button->rect, card->rect, O::kOverlapSlack))
                failures.push_back(at + "button half under a pop-up card: " + Named(*button) + " under " + Named(*card));
        }
    }
    return failures;
}

}  // namespace hs
