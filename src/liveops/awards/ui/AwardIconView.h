#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/builder/Element.h"
#include "liveops/awards/icons/AwardIconSettings.h"
#include "liveops/awards/ui/AwardSkeletons.h"

namespace veltrix::awards {

class AwardsManager;
class AwardIconPictureLayout;

/// The frame of a downloaded award picture: it sizes the award's layout, covers it with placeholders while the
/// picture loads, shows the no-connection mark when it fails, and gives the picture back when it is replaced.
class AwardIconView : public Component {
public:
    static ui::Element Template(Vec2 size);

    /// After the picture arrived and was put in place.
    Event<> OnSpriteSet;

    /// The view takes the layout; the caller gives it back to the pool before the next one.
    void SetData(const AwardIconData& data);
    /// The placeholders go and the picture is given back; the layout stays.
    void Deactivate();

    AwardIconLayout* ActiveView() const { return _activeView; }
    bool HasSprite() const;
    StubCellState SkeletonState() const { return _skeletons->State(); }

protected:
    void OnDestroy() override;

private:
    ui::Element Compose(Vec2 size);
    AwardIconPictureLayout* Picture() const;
    void OnSprite(uint32_t awardId, const SpritePtr& sprite);
    void ReleaseCurrentSprite();
    void Resize(float height);

    Ref<SkeletonsController> _skeletons;
    uint32_t _awardId = 0;
    Ref<AwardsManager> _manager;
    bool _destroyed = false;
    Ref<AwardIconLayout> _activeView;
    std::optional<Vec2> _defaultSize;
};

}  // namespace veltrix::awards
