#include "screens/game/stats/moves/GameWindowDifficultyContentView.h"

#include "localization/components/LocalizedLabel.h"
#include "screens/game/appear/GameWindowBoosterAnimator.h"
#include "screens/game/stats/StatsStyle.h"
#include "ui/kit/builders/Texts.h"

namespace veltrix::screens {
namespace {

/// A caption's line, a gap of 2 and the chip.
constexpr float kBlockHeight = 16 + 2 + kStatsChipHeight;

}  // namespace

ui::Element GameWindowDifficultyContentView::Compose() {
    // The texts size themselves, so that the block can be measured by them. It is centred on its parent's right edge:
    // the width sync moves it left by half its width, which keeps its right edge in place.
    return ui::Box(
        ui::Box(kit::Caption("game_screen_difficulty", {.wrap = false}).At(Align::Top).Into(_titleRoot),
                DifficultyChip::Template().At(Align::Bottom).Into(_difficultyLabel).Into(_difficultyTextRoot))
            .Name("AnimationRoot")
            .Anchor({1, 0.5f})
            .Pivot({0.5f, 0.5f})
            .Size(0, kBlockHeight)
            .Into(_animationRoot));
}

void GameWindowDifficultyContentView::SetDifficultyKey(const std::string& key) {
    if (_difficultyLabel) _difficultyLabel->SetKey(key);
    ScheduleWidthUpdate();
}

void GameWindowDifficultyContentView::ScheduleWidthUpdate() {
    if (!_widthSync) {
        _widthSync.emplace(this, _animationRoot.Get(), /*isRightAligned=*/true,
                           std::vector<Ref<Node>>{_titleRoot, _difficultyTextRoot});
    }
    _widthSync->Schedule();
}

void GameWindowDifficultyContentView::OnEnable() {
    // A language change can swap the label's font, and with it the text's width.
    if (Label* label = _difficultyLabel ? _difficultyLabel->TextLabel() : nullptr) {
        localization::LocalizedLabel::Of(*label).Changed.Subscribe(this, [this] { ScheduleWidthUpdate(); });
    }
    ScheduleWidthUpdate();
}

void GameWindowDifficultyContentView::OnDisable() {
    if (Label* label = _difficultyLabel ? _difficultyLabel->TextLabel() : nullptr) {
        localization::LocalizedLabel::Of(*label).Changed.UnsubscribeAll(this);
    }
    if (_widthSync) _widthSync->OnOwnerDisabled();
}

void GameWindowDifficultyContentView::Prepare() {
    if (GetNode()->IsActiveInHierarchy()) GameWindowBoosterAnimator(AppearTarget()).Conceal();
}

Tween GameWindowDifficultyContentView::AnimateAppear() {
    if (!GetNode()->IsActiveInHierarchy()) return Sequence::Create(this);
    return GameWindowBoosterAnimator(AppearTarget()).AnimateAppear();
}

}  // namespace veltrix::screens
