#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageFill.h"

namespace veltrix::engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A sprite in the graphic's colour; without one, a plain rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    explicit Image(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// On, an image without a sprite draws nothing.
    void SetHiddenWithoutSprite(bool hidden) { SetAndRebuild(_hiddenWithoutSprite, hidden); }

    /// Nine-slice: the sprite's border is not stretched. On by default, for sprites that have a border.
    bool IsSliced() const;
    void SetSliced(bool sliced);
    void SetFillCenter(bool fill) { SetAndRebuild(_fillCenter, fill); }
    /// Larger values make a sliced border thinner.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    void SetPreserveAspect(bool preserve) { SetAndRebuild(_preserveAspect, preserve); }

    const ImageFill& Fill() const { return _fill; }
    void SetFill(const ImageFill& fill) { SetAndRebuild(_fill, fill); }
    float FillAmount() const { return _fill.amount; }
    /// From 0 to 1. An image without a fill method then fills from the left.
    void SetFillAmount(float amount);

    /// The sprite's size in canvas units, at 100 sprite pixels per unit one to one; zero without a sprite.
    Vec2 NativeSize() const;
    void SetNativeSize();

    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

    /// Where the picture lies in the node's rectangle.
    Rect PictureRect() const;
    /// Appends white quads that show the picture, and gives the mesh their texture.
    virtual void AppendQuads(UiMesh& mesh, std::vector<Vertex>& quads);

private:
    float UnitsPerSpritePixel() const;

    SpritePtr _sprite;
    ImageFill _fill;
    float _pixelsPerUnitMultiplier = 1;
    bool _sliced = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    bool _hiddenWithoutSprite = false;
};

}  // namespace veltrix::engine
