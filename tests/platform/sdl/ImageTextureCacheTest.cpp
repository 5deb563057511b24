/*
 * Checks that the texture cache uploads an image again only after it was touched, refills the same
 * texture when the size is unchanged, and lets go of images nobody else holds. A software target
 * supplies the SDL renderer, so no window is needed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Sprite.h"
#include "platform/sdl/ImageTextureCache.h"
#include "platform/sdl/SoftwareTarget.h"

namespace hs {
namespace {

TEST(ImageTextureCache, UploadsOncePerVersion) {
    SoftwareTarget target(8, 8);
    ASSERT_TRUE(target.Ok()) << target.Error();
    ImageTextureCache cache(target.Renderer());
    auto image = std::make_shared<Image>(4, 4);

    SDL_Texture* first = cache.Get(image);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(image), first);
    EXPECT_EQ(cache.UploadCount(), 1);

    image->Touch();  // repainted
    EXPECT_EQ(cache.Get(image), first) << "same size: the texture is refilled, not remade";
    EXPECT_EQ(cache.UploadCount(), 2);
    EXPECT_EQ(cache.Get(image), first);
    EXPECT_EQ(cache.UploadCount(), 2);
}

TEST(ImageTextureCache, ForgetsImagesThatAreGone) {
    SoftwareTarget target(8, 8);
    ASSERT_TRUE(target.Ok()) << target.Error();
    ImageTextureCache cache(target.Renderer());
    auto kept = std::make_shared<Image>(2, 2);
    auto dropped = std::make_shared<Image>(2, 2);
    cache.Get(kept);
    cache.Get(dropped);
    // This was the last owner: the cache must not keep the image alive itself, or Sweep would find
    // nothing to forget.
    dropped.reset();
    cache.Sweep();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Get(nullptr), nullptr);
}

}  // namespace
}  // namespace hs
