#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace veltrix::engine {

/// The built-in sprites: the SVG, PNG and JPEG files under `assets/sprites/`.
///
/// A sprite's name is its path there without the extension ("store/coin"), or just the file's name ("coin") as long as
/// only one folder has it. An SVG's size is its `width` and `height`, or its `viewBox`; its root element may also carry
/// `data-border="left bottom right top"` (or one number), `data-pivot="x y"` and `data-pixels-per-unit`.
/// Paths, basic shapes, strokes, opacity and gradients are drawn; text, filters, masks, clip paths and `use` are not.
class Sprites {
public:
    /// The sprite, shared by all who ask; a missing or broken one is reported as a problem and gives null.
    static SpritePtr Get(std::string_view name);
    /// As `Get`, but a missing sprite is no problem.
    static SpritePtr Find(std::string_view name);
    /// The full names, sorted.
    static std::vector<std::string> Names();
    /// Lets go of the sprites that only the catalogue still holds; they are decoded again when next asked for. Gives
    /// how many went.
    static size_t UnloadUnused();
    /// Lets go of that one sprite: it is freed once its last holder drops it and decoded again when next asked for.
    static void Unload(std::string_view name);

    /// A new sprite from an SVG, PNG or JPEG file's bytes, or null when they are none of these. What an SVG says about
    /// itself wins over the settings.
    static SpritePtr Decode(std::span<const uint8_t> bytes, SpriteSettings settings = {});
    static SpritePtr FromSvg(std::string svg, SpriteSettings settings = {});
};

}  // namespace veltrix::engine
