/*
 * Builds a progress bar with text below it in two looks, and drives both looks through the same
 * base types. Each template picks an animator and a layout, and Compose binds the bar and the
 * layout to their fields. ConfigureUi then reads the progress from the save and plays the opening;
 * after that OnModelChanged moves the bar as the game's model changes. The text is set in
 * ConfigureUi alone, so it keeps the progress of the opening.
 */
#include "screens/store/rewarded/progress/RewardedProgressBarContent.h"

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "screens/game/stats/counter/ArrowTally.h"
#include "screens/store/rewarded/progress/RewardedProgressBarAnimators.h"
#include "screens/store/rewarded/progress/RewardedProgressBarLayouts.h"
#include "themes/Palette.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::GameSaveDataManager;

ui::Element RewardedProgressBarContent::GlowTemplate() {
    return ui::View<RewardedProgressBarContent>([](RewardedProgressBarContent& self) {
        // The local keeps the concrete type for binding glowImages below; the field holds the
        // base, so ConfigureUi works the same with either animator.
        auto* animator = self.GetNode()->AddComponent<RewardedProgressBarAnimator>();
        self._animator = animator;
        ui::Element glow = ui::Panel({.color = palette::kGold.WithAlpha(0), .radius = ui::kRound, .softness = 8});
        return self.Compose(ui::Box(glow.Name("Glow").Inset({-4, 0}).Into(animator->glowImages),
                                    GameWindowProgressBarContentView::Template({0.25f, 0.5f, 0.75f})),
                            RewardedProgressBarLayout::Template("rewarded_progress_text"));
    });
}

ui::Element RewardedProgressBarContent::PercentTemplate() {
    return ui::View<RewardedProgressBarContent>([](RewardedProgressBarContent& self) {
        self._animator = self.GetNode()->AddComponent<RewardedProgressBarFillAnimator>();
        return self.Compose(GameWindowProgressBarContentView::Template(),
                            RewardedProgressBarTwoTextLayout::Template("rewarded_progress_percent", palette::kOrange,
                                                                       "rewarded_progress_text"));
    });
}

// Binds _layout and _progressBarView, which ConfigureUi uses without a null test, so a new look
// must go through here too.
ui::Element RewardedProgressBarContent::Compose(const ui::Element& bar, ui::Element texts) {
    return ui::Column({.padding = {0, 28, 0, 0}}, bar, texts.Into(_layout)).Into(_progressBarView);
}

void RewardedProgressBarContent::ConfigureUi() {
    auto* gameController = ProjectContext::GetInstance<board::GameController>();
    const auto* save = ProjectContext::GetInstance<GameSaveDataManager>();
    _progressBarView->Prepare();
    // Returning here also skips the subscription, so OnModelChanged runs only where both objects
    // were found once.
    if (!gameController || !save) {
        _layout->Setup(0);
        _progressBarView->SetProgress(0);
        return;
    }

    const float progress = CountArrows(*save).Progress();
    _layout->Setup(progress);
    gameController->ModelChanged.Subscribe(this, &RewardedProgressBarContent::OnModelChanged);
    _animator->Initialize(*_progressBarView);
    _animator->PlayOpenSequence(progress);
}

void RewardedProgressBarContent::OnModelChanged() {
    constexpr float kMinStep = 0.01f;
    const float shown = _progressBarView->CurrentProgress();
    const float progress = CountArrows(ProjectContext::Require<GameSaveDataManager>()).Progress();
    // Falling progress gives a negative difference and is skipped as well. Small steps are not
    // lost, as the comparison is with the bar: at 0.50 a progress of 0.505 is passed over, and
    // 0.512 then animates from 0.50.
    if (progress - shown < kMinStep) return;
    _progressBarView->AnimateProgress(shown, progress, GameWindowProgressBarContentView::kProgressUpdateDuration);
}

}  // namespace veltrix::screens
