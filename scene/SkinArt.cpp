// The snakes' looks. Painted once when the scene is built: the default look
// the templates and the menu's preview wear, and the recolourings the skin
// catalogue offers.

#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"

namespace hs {

namespace {
constexpr int kVeteranSkins = 24;  // levels 5 to 120, as far as the levels go
constexpr int kPremiumSkins = 15;
// Premium skins 13, 14 and 15 are earned with videos, one for each social button.
struct VideoSkin {
    int id;
    SocialMedias medium;
};
constexpr VideoSkin kVideoSkins[] = {{13, SocialMedias::twitter}, {14, SocialMedias::facebook}, {15, SocialMedias::youtube}};
}  // namespace

void BuildSkinArt(SceneBuilder& b) {
    SkinArt& art = b.skinArt;
    art.defaultSkin = Art::MakeSkin(Art::DefaultSkinColors());
    // Premium skins: the default look in fifteen other colours, more saturated.
    for (int k = 1; k <= kPremiumSkins; ++k)
        art.premium.push_back(Art::RecolorSkin(art.defaultSkin, 0.03f + static_cast<float>(k) * 0.0667f, 1.2f));
    for (const VideoSkin& v : kVideoSkins) {
        Skin& s = art.premium[static_cast<size_t>(v.id - 1)];
        s.isSocialReward = true;
        s.socialMedia = v.medium;
    }
    // Veteran skins, one for every fifth level up to 120: the default look in
    // turning colours, brighter every round of the colour wheel.
    for (int k = 1; k <= kVeteranSkins; ++k)
        art.veteran.push_back(Art::RecolorSkin(art.defaultSkin, static_cast<float>(k) * 0.137f,
                                               0.85f + 0.01f * static_cast<float>(k % 7)));
}

}  // namespace hs
