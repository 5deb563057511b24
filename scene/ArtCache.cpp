// Art's entry points: every distinct picture made once per process.
//
// Painting was most of building the scene (distances to outlines, recolouring
// 36 skins), and every session, test and benchmark builds one. The pictures
// now paint themselves when first needed, but a picture still paints once
// per process only if every caller gets the same sprite: it is kept under its
// painter's name and the exact bits of its arguments, and a call with the
// same ones gets the same sprites back, painted or not yet. That is safe
// because the painters read nothing but their arguments and a painted sprite
// is never changed afterwards (sprites are handed out as const, and nothing
// writes into their images), and the renderers key their textures by image,
// so a shared picture is uploaded once per renderer. The cache lives as long
// as the process: its sprites outlive the scenes that show them.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "scene/Art.h"

namespace hs::Art {

namespace {

// A painter's name and its arguments' bytes, as one map key.
class Key {
public:
    explicit Key(const char* painter) : m_bytes(painter) { m_bytes.push_back('\0'); }
    Key& Add(int v) { return Raw(&v, sizeof v); }
    Key& Add(float v) { return Raw(&v, sizeof v); }
    Key& Add(bool v) { return Raw(&v, sizeof v); }
    Key& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Key& Add(const char* text) {
        m_bytes.append(text ? text : "");
        m_bytes.push_back('\0');
        return *this;
    }
    // A sprite by identity: the entry keeps it alive, so its address stays its own.
    Key& Add(const SpritePtr& s) {
        const auto address = reinterpret_cast<std::uintptr_t>(s.get());
        return Raw(&address, sizeof address);
    }
    Key& Add(const Skin& k) {
        Add(k.Kafa).Add(k.Govde).Add(k.Boynuz).Add(k.Kuyruk).Add(k.isSocialReward);
        return Add(static_cast<int>(k.socialMedia));
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    Key& Raw(const void* p, size_t n) {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + n);
        std::memcpy(m_bytes.data() + at, p, n);
        return *this;
    }
    std::string m_bytes;
};

struct Cache {
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, Skin> skins;
    std::map<std::string, Skin> recolourBases;  // the base skins keyed by identity, kept alive
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The stored picture, or the made one stored first. (Painting it happens
// later, when it is first drawn.)
template <class T, class Paint>
T Cached(std::map<std::string, T> Cache::*table, const Key& key, Paint&& paint) {
    std::map<std::string, T>& stored = TheCache().*table;
    auto it = stored.find(key.Bytes());
    if (it == stored.end()) it = stored.emplace(key.Bytes(), paint()).first;
    return it->second;
}

template <class Paint>
SpritePtr CachedSprite(const Key& key, Paint&& paint) {
    return Cached(&Cache::sprites, key, std::forward<Paint>(paint));
}

}  // namespace

SkinColors DefaultSkinColors() { return Paint::DefaultSkinColors(); }

Skin MakeSkin(const SkinColors& k) {
    Key key("MakeSkin");
    key.Add(k.body).Add(k.shade).Add(k.belly).Add(k.horn);
    return Cached(&Cache::skins, key, [&] { return Paint::MakeSkin(k); });
}

Skin MakeSkin(const SkinDesign& d) {
    Key key("MakeSkinDesign");
    key.Add(d.body).Add(d.shade).Add(d.accent).Add(d.belly).Add(d.horn);
    key.Add(static_cast<int>(d.pattern)).Add(d.patternScale).Add(static_cast<int>(d.horns));
    key.Add(static_cast<int>(d.eyes)).Add(d.iris).Add(static_cast<int>(d.tail));
    key.Add(d.rim).Add(d.glow).Add(d.sheen).Add(d.jewel);
    return Cached(&Cache::skins, key, [&] { return Paint::MakeSkin(d); });
}

Skin RecolorSkin(const Skin& base, float hueTurn, float saturation) {
    Key key("RecolorSkin");
    key.Add(base).Add(hueTurn).Add(saturation);
    return Cached(&Cache::skins, key, [&] {
        Key baseKey("base");
        baseKey.Add(base);
        Cached(&Cache::recolourBases, baseKey, [&] { return base; });
        return Paint::RecolorSkin(base, hueTurn, saturation);
    });
}

SpritePtr GroundTile() {
    return CachedSprite(Key("GroundTile"), [] { return Paint::GroundTile(); });
}

SpritePtr BorderTile() {
    return CachedSprite(Key("BorderTile"), [] { return Paint::BorderTile(); });
}

SpritePtr Disc(int pixels, Color fill, Color rim) {
    return CachedSprite(Key("Disc").Add(pixels).Add(fill).Add(rim), [&] { return Paint::Disc(pixels, fill, rim); });
}

SpritePtr RoundedBox(int w, int h, int radius, Color fill, Color rim, float rimWidth) {
    return CachedSprite(Key("RoundedBox").Add(w).Add(h).Add(radius).Add(fill).Add(rim).Add(rimWidth),
                        [&] { return Paint::RoundedBox(w, h, radius, fill, rim, rimWidth); });
}

SpritePtr StickRing() {
    return CachedSprite(Key("StickRing"), [] { return Paint::StickRing(); });
}

SpritePtr StickKnob() {
    return CachedSprite(Key("StickKnob"), [] { return Paint::StickKnob(); });
}

SpritePtr FireButton() {
    return CachedSprite(Key("FireButton"), [] { return Paint::FireButton(); });
}

SpritePtr Egg(Color shell, Color speckle) {
    return CachedSprite(Key("Egg").Add(shell).Add(speckle), [&] { return Paint::Egg(shell, speckle); });
}

SpritePtr Fleck() {
    return CachedSprite(Key("Fleck"), [] { return Paint::Fleck(); });
}

SpritePtr Emblem(Color body, Color horn) {
    return CachedSprite(Key("Emblem").Add(body).Add(horn), [&] { return Paint::Emblem(body, horn); });
}

SpritePtr Star(int pixels, Color fill) {
    return CachedSprite(Key("Star").Add(pixels).Add(fill), [&] { return Paint::Star(pixels, fill); });
}

SpritePtr Bar(int w, int h, Color fill) {
    return CachedSprite(Key("Bar").Add(w).Add(h).Add(fill), [&] { return Paint::Bar(w, h, fill); });
}

SpritePtr Icon(const char* what, int pixels) {
    return CachedSprite(Key("Icon").Add(what).Add(pixels), [&] { return Paint::Icon(what, pixels); });
}

SpritePtr Backdrop(int w, int h) {
    return CachedSprite(Key("Backdrop").Add(w).Add(h), [&] { return Paint::Backdrop(w, h); });
}

size_t CachedPictureCount() {
    const Cache& c = TheCache();
    return c.sprites.size() + c.skins.size();
}

}  // namespace hs::Art
