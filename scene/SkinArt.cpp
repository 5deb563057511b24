// The snakes' looks, made when the scene is built and painted when first
// drawn: the default look the templates and the menu's preview wear, and a
// design of its own for every skin of the catalogue. The premium skins are
// bright and playful; the veteran skins, one for every fifth level, grow
// grander with the level: earthy and plain at level 5, then metals, gems,
// glowing edges, eyes lit from within, crowned horns and a jewel on the brow
// towards level 120.

#include "scene/SkinDesigns.h"

#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"

#include <iterator>

namespace hs {

namespace {

using Art::BodyPattern;
using Art::EyeStyle;
using Art::HornShape;
using Art::SkinDesign;
using Art::TailStyle;

constexpr Color C(unsigned rgb) { return Color::Hex(rgb); }
const Color kInk = C(0x1B1B24);

// Premium skins 1 to 15, in the shop's order. 13, 14 and 15 are the
// video-earned ones and wear their social medium's colours.
const SkinDesign kPremium[] = {
    // 1 candy: a pink lollipop twist
    {C(0xFF7EB6), C(0xC2407E), C(0xFFF4FA), C(0xFFE3F0), C(0xFFF4D6), BodyPattern::swirl, 1.0f, HornShape::stub,
     EyeStyle::big, C(0x3A1F5C), TailStyle::drop},
    // 2 lemon with orange drops
    {C(0xFFE14D), C(0xD19A12), C(0xFF8A1F), C(0xFFF8C4), C(0xFFFFFF), BodyPattern::spots, 1.0f, HornShape::classic,
     EyeStyle::big, C(0x2B2B2B), TailStyle::rattle},
    // 3 tangerine with cream stars
    {C(0xFF9A3C), C(0xC8561A), C(0xFFB870), C(0xFFF1D6), C(0xFFF1D6), BodyPattern::stars, 1.0f, HornShape::stub,
     EyeStyle::round, kInk, TailStyle::spike},
    // 4 bubblegum lilac, white polka dots
    {C(0xB98CFF), C(0x7A4CCF), C(0xFFFFFF), C(0xF2E8FF), C(0xFFD1F0), BodyPattern::polka, 1.0f, HornShape::curled,
     EyeStyle::big, C(0x2E1A57), TailStyle::fin},
    // 5 lime with a navy stripe
    {C(0x9BE63C), C(0x5C9E1C), C(0x1E3A8A), C(0xE9FFC2), C(0xFFE066), BodyPattern::stripe, 1.0f, HornShape::spike,
     EyeStyle::slit, C(0xFFB627), TailStyle::arrow},
    // 6 lagoon: turquoise in white rings
    {C(0x2EC4D6), C(0x137F99), C(0xFFFFFF), C(0xBFF6FF), C(0xFFE9A8), BodyPattern::bands, 1.0f, HornShape::forked,
     EyeStyle::round, kInk, TailStyle::fin},
    // 7 ladybird
    {C(0xF03A3A), C(0xA11B24), C(0x1A1A1A), C(0xFFC2B8), C(0x2A2A2A), BodyPattern::spots, 1.15f, HornShape::stub,
     EyeStyle::big, kInk, TailStyle::drop},
    // 8 tiger
    {C(0xFF8C1A), C(0xB35400), C(0x1C1410), C(0xFFE2B0), C(0xFFF6E0), BodyPattern::zigzag, 1.0f, HornShape::spike,
     EyeStyle::slit, C(0xFFD23F), TailStyle::spike},
    // 9 mint with chocolate scales
    {C(0x7FE3C0), C(0x3BA584), C(0x5A3A22), C(0xE8FFF6), C(0xF9E0C0), BodyPattern::scales, 1.0f, HornShape::classic,
     EyeStyle::round, C(0x5A3A22), TailStyle::rattle},
    // 10 sunset: pink with a golden core
    {C(0xFF5FA2), C(0xB8306B), C(0xFFD23F), C(0xFFF0A8), C(0xFFFFFF), BodyPattern::gradient, 1.0f, HornShape::curled,
     EyeStyle::big, C(0x4A1A3A), TailStyle::fin},
    // 11 zebra
    {C(0xF5F5F0), C(0xA8A8B0), C(0x1E1E24), C(0xFFFFFF), C(0xFF6FB5), BodyPattern::bands, 1.25f, HornShape::classic,
     EyeStyle::big, kInk, TailStyle::arrow},
    // 12 watermelon: red flesh, a green rind with its pale edge, black seeds
    {C(0xFF4D6A), C(0x2E8B3A), C(0x1A1A1A), C(0xFFD6DC), C(0x9BE07A), BodyPattern::polka, 0.8f, HornShape::stub,
     EyeStyle::big, kInk, TailStyle::drop, C(0xD8F8C0)},
    // 13 sky blue with a white saddle (the first social skin)
    {C(0x3BA9F2), C(0x1A6FB0), C(0x1A6FB0), C(0xFFFFFF), C(0xFFE08A), BodyPattern::saddle, 1.1f, HornShape::classic,
     EyeStyle::big, kInk, TailStyle::fin},
    // 14 deep blue with a white stripe
    {C(0x3B5DC9), C(0x1E3580), C(0xFFFFFF), C(0xC9D6FF), C(0xF0F4FF), BodyPattern::stripe, 1.1f, HornShape::stub,
     EyeStyle::round, kInk, TailStyle::drop},
    // 15 red with white diamonds
    {C(0xF23A3A), C(0x9E1414), C(0xFFFFFF), C(0xFFB0B0), C(0xFFFFFF), BodyPattern::diamonds, 1.0f, HornShape::spike,
     EyeStyle::angry, kInk, TailStyle::arrow},
};

// Veteran skins for levels 5, 10, ... 120, plainest first.
const SkinDesign kVeteran[] = {
    // 5 mud
    {C(0x8A6A45), C(0x5A4128), C(0x6E5233), C(0xC9B08A), C(0xE8DCC0), BodyPattern::saddle, 1.0f, HornShape::stub,
     EyeStyle::round, kInk, TailStyle::drop},
    // 10 olive
    {C(0x7A8C3A), C(0x4D5A20), C(0x3E4A18), C(0xD2DB9A), C(0xE6DDB8), BodyPattern::spots, 0.9f, HornShape::classic,
     EyeStyle::slit, C(0xC9B030), TailStyle::drop, C(0xD2DB9A)},
    // 15 sand viper
    {C(0xD2B27A), C(0x9C7A45), C(0x6B4423), C(0xF2E2BC), C(0xF0E6D0), BodyPattern::diamonds, 1.0f, HornShape::classic,
     EyeStyle::slit, C(0xD98A1F), TailStyle::rattle},
    // 20 slate
    {C(0x6F7F8F), C(0x44505E), C(0x2A323C), C(0xC7D2DC), C(0xDCE3EA), BodyPattern::bands, 1.0f, HornShape::spike,
     EyeStyle::round, kInk, TailStyle::spike, C(0xC7D2DC)},
    // 25 forest
    {C(0x2F7A4A), C(0x174A2A), C(0x0F3520), C(0x9FD9A8), C(0xE0D2A0), BodyPattern::scales, 1.0f, HornShape::classic,
     EyeStyle::slit, C(0xE0C040), TailStyle::drop, C(0xA8E6B8)},
    // 30 rust
    {C(0xB5482A), C(0x74261A), C(0x3A140C), C(0xF2B48C), C(0xEAD9C0), BodyPattern::stripe, 1.0f, HornShape::spike,
     EyeStyle::angry, C(0x3A140C), TailStyle::spike},
    // 35 teal with pearls
    {C(0x1F8C8C), C(0x0E5050), C(0xA6F0E6), C(0xD8FFF8), C(0xF2E6C8), BodyPattern::polka, 1.2f, HornShape::curled,
     EyeStyle::slit, C(0xF2D24A), TailStyle::fin, C(0x9FF0E8)},
    // 40 indigo with gold spots
    {C(0x3B3F9E), C(0x1E2160), C(0xF2C94C), C(0xC8CCFF), C(0xF2C94C), BodyPattern::spots, 0.8f, HornShape::curled,
     EyeStyle::round, C(0x1E2160), TailStyle::arrow, C(0xB8BCFF)},
    // 45 bronze
    {C(0xB07A3A), C(0x6E4419), C(0x5A3510), C(0xF0C890), C(0xE8C080), BodyPattern::bands, 1.0f, HornShape::classic,
     EyeStyle::slit, C(0x3A2008), TailStyle::spike, Color::Clear(), 0.0f, 0.6f},
    // 50 copper
    {C(0xC8643A), C(0x7A3418), C(0x5A2410), C(0xF5B890), C(0xF0D2A0), BodyPattern::scales, 1.0f, HornShape::forked,
     EyeStyle::angry, C(0x2A1008), TailStyle::arrow, Color::Clear(), 0.0f, 0.6f},
    // 55 ember: coal with fire in the cracks
    {C(0x2A1E1E), C(0x150C0C), C(0xFF6A1F), C(0xFFB060), C(0x3A2A2A), BodyPattern::zigzag, 1.0f, HornShape::spike,
     EyeStyle::glowing, C(0xFF7A1F), TailStyle::flame, C(0xFF8A3A), 0.5f},
    // 60 silver
    {C(0xB8C2CC), C(0x6A7480), C(0x4A5460), C(0xF4F8FC), C(0xE8EEF4), BodyPattern::diamonds, 1.0f, HornShape::forked,
     EyeStyle::slit, C(0x4FA8FF), TailStyle::fin, Color::Clear(), 0.0f, 0.8f},
    // 65 jade, lit from its core
    {C(0x2FB07A), C(0x137048), C(0xB8FFD8), C(0xE8FFF2), C(0x4FE0A8), BodyPattern::gradient, 1.0f, HornShape::crystal,
     EyeStyle::glowing, C(0x6BFFB8), TailStyle::drop, C(0xB8FFD8), 0.3f, 0.5f},
    // 70 amethyst
    {C(0x8A3FC9), C(0x4E1A80), C(0xE0B8FF), C(0xF0DDFF), C(0xB070FF), BodyPattern::diamonds, 1.0f, HornShape::crystal,
     EyeStyle::glowing, C(0xD070FF), TailStyle::spike, C(0xE0B8FF), 0.3f, 0.6f},
    // 75 gold
    {C(0xE8B923), C(0x9C7410), C(0x7A5408), C(0xFFF0A8), C(0xFFF6D0), BodyPattern::stripe, 1.0f, HornShape::curled,
     EyeStyle::slit, C(0x3A2A08), TailStyle::rattle, Color::Clear(), 0.0f, 0.9f},
    // 80 sapphire in silver rings
    {C(0x1F4FC9), C(0x0E2A80), C(0xD8E4F0), C(0xB8D0FF), C(0xE0E8F0), BodyPattern::bands, 1.0f, HornShape::forked,
     EyeStyle::glowing, C(0x7FD0FF), TailStyle::fin, C(0xC8DCFF), 0.35f, 0.5f},
    // 85 ruby set in gold
    {C(0xC91F3A), C(0x7A0E1E), C(0xF2C94C), C(0xFFC0C8), C(0xF2C94C), BodyPattern::diamonds, 1.0f, HornShape::forked,
     EyeStyle::angry, C(0x5A0A12), TailStyle::arrow, C(0xFFD0A0), 0.2f, 0.6f, true},
    // 90 obsidian and lava
    {C(0x1E1A22), C(0x0A080C), C(0xFF5A1F), C(0xFFC070), C(0x2A2430), BodyPattern::bands, 1.1f, HornShape::curled,
     EyeStyle::glowing, C(0xFF9A1F), TailStyle::flame, C(0xFF7A3A), 0.6f, 0.4f},
    // 95 frost
    {C(0xD8F0FF), C(0x7FA8D0), C(0x5FC8FF), C(0xFFFFFF), C(0x7FD8FF), BodyPattern::scales, 1.0f, HornShape::crystal,
     EyeStyle::glowing, C(0x5FD8FF), TailStyle::forked, C(0xFFFFFF), 0.4f, 0.5f},
    // 100 emerald scaled in gold, crowned
    {C(0x1FA060), C(0x0A5A30), C(0xF2C94C), C(0xC8FFD8), C(0xF2C94C), BodyPattern::scales, 1.0f, HornShape::crown,
     EyeStyle::glowing, C(0x7CFFB0), TailStyle::fin, C(0xF2D870), 0.3f, 0.6f, true},
    // 105 royal peacock
    {C(0x4A1F8C), C(0x240A50), C(0xF2C94C), C(0x4FD8C8), C(0xF2C94C), BodyPattern::ocelli, 1.0f, HornShape::crown,
     EyeStyle::glowing, C(0xFFD84A), TailStyle::flame, C(0xF2D870), 0.4f, 0.4f, true},
    // 110 platinum with sapphires
    {C(0xDCE2EA), C(0x8A94A4), C(0x2A5AD8), C(0xFFFFFF), C(0x6FA0FF), BodyPattern::diamonds, 1.1f, HornShape::crystal,
     EyeStyle::glowing, C(0x4F9AFF), TailStyle::forked, C(0x9FC8FF), 0.3f, 0.9f, true},
    // 115 black dragon in gold
    {C(0x1A1A1E), C(0x08080A), C(0xE8B923), C(0xFFD870), C(0xE8B923), BodyPattern::scales, 1.0f, HornShape::crown,
     EyeStyle::glowing, C(0xFFB020), TailStyle::flame, C(0xF2C94C), 0.5f, 0.6f, true},
    // 120 aurora: a night sky with stars, crowned and glowing
    {C(0x3A1F8C), C(0x1A0A4A), C(0x3FFFD0), C(0xFFFFFF), C(0xFFE9A8), BodyPattern::stars, 1.0f, HornShape::crown,
     EyeStyle::glowing, C(0x7FFFE0), TailStyle::flame, C(0x9FFFF0), 0.7f, 0.6f, true},
};

// Premium skins 13, 14 and 15 are earned with videos, one for each social button.
struct VideoSkin {
    int id;
    SocialMedias medium;
};
constexpr VideoSkin kVideoSkins[] = {{13, SocialMedias::twitter}, {14, SocialMedias::facebook}, {15, SocialMedias::youtube}};
}  // namespace

std::span<const Art::SkinDesign> PremiumSkinDesigns() { return kPremium; }
std::span<const Art::SkinDesign> VeteranSkinDesigns() { return kVeteran; }

void BuildSkinArt(SceneBuilder& b) {
    SkinArt& art = b.skinArt;
    art.defaultSkin = Art::MakeSkin(Art::DefaultSkinColors());
    static_assert(std::size(kPremium) == 15 && std::size(kVeteran) == 24, "the shop's tiles and the levels count on these");
    for (const SkinDesign& d : kPremium) art.premium.push_back(Art::MakeSkin(d));
    for (const VideoSkin& v : kVideoSkins) {
        Skin& s = art.premium[static_cast<size_t>(v.id - 1)];
        s.isSocialReward = true;
        s.socialMedia = v.medium;
    }
    for (const SkinDesign& d : kVeteran) art.veteran.push_back(Art::MakeSkin(d));
}

}  // namespace hs
