#pragma once

#include "screens/game/stats/GameStatsBarBaseView.h"

namespace veltrix::screens {

/// The stats bar of a level limited in moves. Its two blocks make their own entrances.
class GameStatsBarMovesView final : public GameStatsBarBaseView {
public:
    static ui::Element Template();

    void Prepare() override {}
    Tween AnimateAppear() override { return Sequence::Create(this); }
    ContentControllerList GetContentControllers() override;
    void SetDifficultyKey(const std::string& key) override;
};

}  // namespace veltrix::screens
