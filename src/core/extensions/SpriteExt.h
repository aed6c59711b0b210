#pragma once

#include "core/runtime/RoutineManager.h"
#include "engine/assets/Sprites.h"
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

/// Once the objects destroyed in this frame are gone, lets go of the pictures that only they used.
inline void UnloadUnusedAfterFrame() {
    RoutineManager::StartCor([]() -> Routine {
        co_await NextFrame();
        engine::Sprites::UnloadUnused();
    }());
}

}  // namespace veltrix::core
