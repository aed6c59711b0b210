#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace veltrix::engine {

/// Draws a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// In local units: the sprite's own size until one is set. A sprite with a border is then nine-sliced.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    SpritePtr _sprite;
    Color _color{1, 1, 1, 1};
    std::optional<Vec2> _size;
};

}  // namespace veltrix::engine
