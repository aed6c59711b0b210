#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::preparation {

/// The background of the event's scene, scaled to cover the field, with side pictures beside it on tablets.
class EventPreparationField final : public Component {
public:
    /// The three pictures sit on these images, which are children of the field's node.
    EventPreparationField(Image* center, Image* leftSide, Image* rightSide)
        : _center(center), _leftSide(leftSide), _rightSide(rightSide) {}

    /// Side pictures are given on tablets only; an image without one is hidden.
    void Init(SpritePtr centerSprite, SpritePtr leftSideSprite, SpritePtr rightSideSprite, Vec2 landscapeSize);
    void ConfigureFieldLayout();
    /// None gives the pictures back their own material.
    void SetMaterial(const MaterialPtr& material);

    Node* Rect() const { return GetNode(); }
    Node* CenterRect() const { return _center ? _center->GetNode() : nullptr; }
    const Ref<Image>& Center() const { return _center; }
    Vec2 LandscapeSize() const { return _landscapeSize; }
    /// Canvas units per background pixel.
    float BgScaleFactor() const { return _bgScaleFactor; }

private:
    Ref<Image> _center;
    Ref<Image> _leftSide;
    Ref<Image> _rightSide;
    Vec2 _landscapeSize{0, 0};
    Ref<CanvasScaler> _canvasScaler;
    float _bgScaleFactor = 1;
};

}  // namespace veltrix::preparation
