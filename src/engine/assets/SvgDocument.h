#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace veltrix::engine {

/// An SVG picture that can be painted at any size.
class SvgDocument {
public:
    /// Nothing without an `svg` element that gives a size.
    static std::optional<SvgDocument> Parse(std::string_view text);

    Vec2 Size() const { return _size; }
    /// Takes over the border, pivot and pixels per unit that the document states.
    void ApplyTo(SpriteSettings& settings) const;
    /// Stretched over exactly that size; empty when it cannot be drawn.
    Bitmap Paint(int width, int height) const;

private:
    std::string _rootAttributes;
    std::string _content;
    Vec2 _size;
    Rect _viewBox;
};

}  // namespace veltrix::engine
