#pragma once

#include "engine/ui/graphics/Image.h"

// Sprites and their textures are shared, so they are freed when their last holder lets go.
namespace veltrix::core {

/// Lets go of the sprite, and with it of its texture.
inline void DestroyWithTexture(SpritePtr& sprite) {
    sprite.reset();
}

/// Makes the image let go of its sprite. Accepts null.
inline void DestroySprite(Image* image) {
    if (image) image->SetSprite(nullptr);
}

}  // namespace veltrix::core
