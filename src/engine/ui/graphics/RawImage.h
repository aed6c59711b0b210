#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace veltrix::engine {

class Texture;

/// A texture, such as a camera's, stretched over the rectangle. Without a texture or a material it draws nothing.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { SetAndRebuild(_texture, texture); }
    /// The part of the texture that shows.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { SetAndRebuild(_uvRect, uv); }

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace veltrix::engine
