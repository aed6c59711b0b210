#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/widgets/collect/multiplier/QuilWidgetsRewardedMultipliersSettings.h"

namespace veltrix::widgets {

/// The big factor that pops up over the badges when a boost is granted. It starts inactive.
class QuilWalletsRewardedMultiplierAnimation final : public Component {
public:
    static ui::Element Template();

    /// None for null.
    Sequence ShowSequence(const MultiplierSettings* settings);
    Sequence HideSequence();
    /// The factor flies onto the target while the rest fades.
    Sequence MoveAndHideSequence(const Node& target);
    void ResetValues(float alpha);

private:
    ui::Element Compose();
    Sequence MoveToTargetAndHideSequence(const Node& target);
    /// An empty sequence that leaves everything at that alpha, however it ends.
    Sequence EndingAt(float alpha);
    void DisperseRays(const Sequence& sequence, float at, float duration) const;

    Ref<Image> _multiplierImage;
    Ref<Image> _shineImage1;
    Ref<Image> _shineImage2;
    std::vector<Ref<Image>> _rays;
};

}  // namespace veltrix::widgets
