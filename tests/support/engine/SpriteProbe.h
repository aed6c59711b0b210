#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprites.h"

namespace veltrix::test {

/// A picture that nothing but the catalogue holds, watched without holding it: it expires once the catalogue is
/// asked to let go of unused pictures.
inline std::weak_ptr<Sprite> UnheldSprite() {
    for (const std::string& name : engine::Sprites::Names()) {
        // The catalogue's hold and this one.
        if (SpritePtr sprite = engine::Sprites::Find(name); sprite && sprite.use_count() == 2) return sprite;
    }
    return {};
}

}  // namespace veltrix::test
