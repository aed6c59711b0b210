#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, AScalablePictureOnItsOwnTextureIsPaintedOnceForEachSize) {
    int paints = 0;
    const SpritePtr sprite = Sprite::CreateScalable({100, 50}, [&](int width, int height) {
        ++paints;
        return Bitmap(width, height, {0, 255, 0, 255});
    });
    // Too large for the atlas: the texture it has there already is its own.
    const TextureRegion large = sprite->Resolve(8);
    EXPECT_EQ(sprite->Resolve(8, true).texture, large.texture);
    EXPECT_EQ(paints, 1);

    // A small one shares an atlas page, which custom shaders cannot take for the whole picture.
    const TextureRegion small = sprite->Resolve(1);
    const TextureRegion alone = sprite->Resolve(1, true);
    EXPECT_NE(alone.texture, small.texture);
    EXPECT_EQ(alone.uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->Resolve(1, true).texture, alone.texture);
    EXPECT_EQ(paints, 3);
}

}  // namespace
}  // namespace veltrix::test
