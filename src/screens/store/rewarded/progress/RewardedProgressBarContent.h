#pragma once

#include "screens/store/rewarded/content/RewardedPopupContentBase.h"

namespace veltrix::screens {

class GameWindowProgressBarContentView;
class RewardedProgressBarAnimatorBase;
class RewardedProgressBarLayoutBase;

/// Reminds the player of how far the level has come. Outside a level its bar is empty.
class RewardedProgressBarContent final : public RewardedPopupContentBase {
public:
    /// A bar with milestones that blinks and drains, over one line.
    static ui::Element GlowTemplate();
    /// A bar that fills, over the percentage and a line.
    static ui::Element PercentTemplate();

private:
    ui::Element Compose(const ui::Element& bar, ui::Element texts);
    void ConfigureUi() override;
    void OnModelChanged();

    Ref<GameWindowProgressBarContentView> _progressBarView;
    Ref<RewardedProgressBarAnimatorBase> _animator;
    Ref<RewardedProgressBarLayoutBase> _layout;
};

}  // namespace veltrix::screens
