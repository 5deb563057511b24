#pragma once
// A snake's look: four sprites, and whether it is earned by videos.

#include "platform/core/Sprite.h"

namespace hs {

enum class SkinType { premium = 0, veteran = 1 };
enum class SocialMedias { youtube = 0, twitter = 1, facebook = 2 };

struct Skin {
    SpritePtr Kafa;    // head
    SpritePtr Govde;   // body segment
    SpritePtr Boynuz;  // horn
    SpritePtr Kuyruk;  // tail
    bool isSocialReward = false;
    SocialMedias socialMedia = SocialMedias::youtube;
};

}  // namespace hs
