#pragma once

#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Recording.h"
#include "engine/render/SpriteGeometry.h"

namespace veltrix::engine {

class Renderer;

/// Takes what drawables show, back to front, and joins it into as few draw calls as it can.
/// Each drawable starts with its node's transform, full opacity, and no clip or mask.
class DrawList {
public:
    /// Starts `recording` afresh, for a target of that many pixels. World and pixels coincide until `SetView`.
    DrawList(Recording& recording, int width, int height, float time = 0);

    void SetView(const Affine& worldToPixel);
    void SetTransform(const Affine& localToWorld);
    /// Multiplies the alpha of everything added from now on.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }

    /// Target pixels per local unit, along the more stretched axis.
    float PixelsPerUnit() const;
    /// The nearest local point on a pixel corner.
    Vec2 SnapToPixel(Vec2 local) const;
    /// False when the local rectangle lies wholly outside the target or the clip.
    bool IsVisible(const Rect& local) const;
    /// The local rectangle that holds the shape with its soft or antialiased edge.
    Rect Cover(const RoundedRect& shape) const;

    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Paint& paint = {});
    /// Four vertices a quad, in order around it.
    void AddQuads(std::span<const Vertex> vertices, const Paint& paint = {});
    void AddRect(const Rect& rect, const Paint& paint, const Rect& uv = {0, 0, 1, 1});
    /// UVs run from 0 to 1 across the shape's rectangle.
    void AddShape(const RoundedRect& shape, Paint paint);
    void AddSprite(Sprite& sprite, const Rect& rect, Paint paint = {}, const SpriteLayout& layout = {});
    /// One draw call of its own; shapes and distance fields do not apply.
    void AddMesh(const MeshPtr& mesh, const Paint& paint = {});
    /// For canvases: draws a renderer met in their hierarchy here, inside the current clip, mask and opacity, unless it
    /// is sorted by itself (see `Renderer`). The transform is kept.
    void AddRenderer(Renderer& renderer);
    /// Replaces all pixels of the target.
    void Clear(Color color);

    /// Limits drawing to the upright box around a local rectangle, inside the current clip.
    void PushClip(const Rect& local);
    void PopClip();

    /// What is added between `BeginMask` and `EndMask` is not shown: its coverage (texture alpha and shape; colours and
    /// opacity are ignored) limits what follows until `PopMask`. An inverted mask hides what it covers. Masks nest, and
    /// their edges are as smooth as what drew them.
    void BeginMask(bool inverted = false);
    void EndMask();
    void PopMask();

    /// Drops the opacity, clips and masks that a drawable left behind.
    void ResetState();

private:
    struct Extent {
        Vec2 min;
        Vec2 max;
    };

    bool AppendVertices(std::span<const Vertex> vertices, const Paint& paint, uint32_t indexCount);
    DrawCommand& BatchFor(const Paint& paint, const TexturePtr& texture);
    DrawCommand& StartCommand(DrawCommand::Kind kind);
    void BindShader(DrawCommand& command, const Paint& paint);
    Color TintOf(const Paint& paint) const;
    Extent PixelExtent(const Rect& local) const;
    bool Touches(const Extent& extent) const;
    void GrowMask(const Extent& extent);
    bool IsMasking() const { return _output != DrawCommand::Output::Picture; }

    Recording& _recording;
    float _time;
    Affine _worldToPixel;
    Affine _localToPixel;
    float _opacity = 1;
    std::vector<PixelBox> _clips;
    int _maskDepth = 0;
    DrawCommand::Output _output = DrawCommand::Output::Picture;
    size_t _maskClearCommand = 0;
    Extent _maskExtent;
    std::vector<Vertex> _quads;
};

}  // namespace veltrix::engine
