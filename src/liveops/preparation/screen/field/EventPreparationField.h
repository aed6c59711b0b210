#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/PaintAhead.h"

namespace veltrix::preparation {

/// The background of the event's scene, scaled to cover the field, with side pictures beside it on tablets.
class EventPreparationField final : public Component {
public:
    /// The three pictures sit on these images, which are children of the field's node.
    EventPreparationField(Image* center, Image* leftSide, Image* rightSide)
        : _center(center), _leftSide(leftSide), _rightSide(rightSide) {}

    /// Side pictures are given on tablets only; an image without one is hidden. Ends a `PaintAhead` that is under way.
    void Init(SpritePtr centerSprite, SpritePtr leftSideSprite, SpritePtr rightSideSprite, Vec2 landscapeSize);
    /// For a screen that appears under a cover: the pictures are painted on the workers at the sizes at which the
    /// next frame draws them, each showing nothing meanwhile (`engine::PaintAhead`), and put in place once all are
    /// painted, or `engine::PaintAhead::kMostWaitSeconds` later as they come; then `painted` runs. So the frame in
    /// which the screen opens waits for none of them. One under way is ended without running its `painted`.
    void PaintAhead(Action painted);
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
    /// Puts the pictures painted ahead in place, painted or not, and runs what waited for them.
    void EndPaintAhead();
    void PlaceGround(float width, float height);

    Ref<Image> _center;
    Ref<Image> _leftSide;
    Ref<Image> _rightSide;
    /// The centre picture turned upside down below it: where a short phone's field ends above the screen's edge, the
    /// ground goes on behind the panel in its own colours.
    Ref<Image> _ground;
    Vec2 _landscapeSize{0, 0};
    Ref<CanvasScaler> _canvasScaler;
    float _bgScaleFactor = 1;
    Ref<engine::PaintAhead> _paintAhead;
};

}  // namespace veltrix::preparation
