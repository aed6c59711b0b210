/*
 * Drives the lives, counter and difficulty parts of a stats bar as one. Prepare hides the bar and
 * readies its parts, and AnimateAppear then fades it in while they play their own tweens. The
 * lives and counter must be present, since they are used unchecked.
 */
#include "screens/game/stats/GameStatsBarBaseView.h"

#include <map>

#include "screens/game/appear/AppearElements.h"

namespace veltrix::screens {

void GameStatsBarBaseView::Prepare() {
    GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
    Part<GameStatsBarLivesView>()->Prepare();
    Part<GameStatsBarCounterView>()->Prepare();
}

Tween GameStatsBarBaseView::AnimateAppear() {
    // All three start at 0, so they run together.
    return Sequence::Create(this)
        .Insert(0, FadeInContent(*GetNode()))
        .Insert(0, Part<GameStatsBarLivesView>()->GetAppearTween())
        .Insert(0, Part<GameStatsBarCounterView>()->GetAppearTween());
}

void GameStatsBarBaseView::SetDifficultyKey(const std::string& key) {
    // A bar may have no chip, and then the key is ignored.
    if (auto* chip = Part<DifficultyChip>()) chip->SetKey(key);
}

ContentControllerList GameStatsBarBaseView::GetContentControllers() {
    return {Part<GameStatsBarLivesView>()->CreateController(), Part<GameStatsBarCounterView>()->CreateController()};
}

void GameStatsBarCustomDifficultiesView::SetDifficultyKey(const std::string& key) {
    static const std::map<std::string, std::string> kDifficultyKeysOverride = {
        {"game_screen_difficulty_hard", "game_screen_hard"},
        {"game_screen_difficulty_expert", "game_screen_expert"},
        {"game_screen_difficulty_master", "game_screen_master"},
        {"game_screen_difficulty_normal", "game_screen_normal"},
    };
    // "game_screen_difficulty_hard" becomes "game_screen_hard". A key not in the map passes
    // unchanged, so an empty one still hides the chip.
    const auto found = kDifficultyKeysOverride.find(key);
    GameStatsBarBaseView::SetDifficultyKey(found == kDifficultyKeysOverride.end() ? key : found->second);
}

}  // namespace veltrix::screens
