#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"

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
    /// next frame draws them, each showing nothing meanwhile, and put in place once all are painted; then `painted`
    /// runs. So the frame in which the screen opens waits for none of them. Where frames are not drawn, at once. One
    /// under way is ended without running its `painted`.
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
    /// A picture painted ahead, and whether it is.
    struct Ahead {
        Ref<Image> image;
        SpritePtr picture;
        bool isStarted = false;
        bool isPainted = false;
    };

    void StartPainting(size_t index, int longSide);
    void OnPainted(size_t index);
    /// Puts the pictures painted ahead in place, painted or not, and runs what waited for them.
    void EndPaintAhead();
    Routine AfterTheFirstFrame();

    Ref<Image> _center;
    Ref<Image> _leftSide;
    Ref<Image> _rightSide;
    Vec2 _landscapeSize{0, 0};
    Ref<CanvasScaler> _canvasScaler;
    float _bgScaleFactor = 1;
    std::vector<Ahead> _ahead;
    Action _painted;
    /// Results of an earlier run that ended meanwhile are dropped.
    int _aheadRun = 0;
    RoutineHandle _drawn;
};

}  // namespace veltrix::preparation
