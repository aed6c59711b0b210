#pragma once

#include <memory>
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
    /// Stretched over exactly that size; empty when it cannot be drawn. A size that this very text had before, in
    /// any document of it still alive, is not painted again (see `SvgPaintCache`).
    Bitmap Paint(int width, int height) const;

private:
    /// Rows [top, top + count) of the picture at that size.
    std::optional<Bitmap> PaintRows(int width, int height, int top, int count) const;

    std::string _rootAttributes;
    /// All of the text after the root's size, which alone `Paint` states: the same for the same picture. It starts
    /// with the view box, `_viewBoxLength` characters, which a band of the picture states anew.
    std::shared_ptr<const std::string> _sizedRest;
    size_t _viewBoxLength = 0;
    Rect _box;
    size_t _hash = 0;
    Vec2 _size;
};

}  // namespace veltrix::engine
