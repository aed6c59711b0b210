#pragma once

#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/stats/DifficultyChip.h"
#include "screens/game/stats/IGameStatsBar.h"
#include "screens/game/stats/counter/GameStatsBarCounterView.h"
#include "screens/game/stats/lives/GameStatsBarLivesView.h"

namespace veltrix::screens {

/// The stats bar of a level played with lives. It finds its lives, counter and difficulty among its children.
class GameStatsBarBaseView : public Component, public IGameStatsBar, public IGameWindowContentShow {
public:
    void Prepare() override;
    Tween AnimateAppear() override;
    void SetDifficultyKey(const std::string& key) override;
    ContentControllerList GetContentControllers() override;

protected:
    template <class T>
    T* Part() const {
        return GetNode()->GetComponentInChildren<T>(true);
    }
};

/// Shows the short names of the difficulties, to leave room for a progress bar.
class GameStatsBarCustomDifficultiesView final : public GameStatsBarBaseView {
public:
    void SetDifficultyKey(const std::string& key) override;
};

}  // namespace veltrix::screens
