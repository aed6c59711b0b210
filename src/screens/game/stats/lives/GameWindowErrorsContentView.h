/*
 * Declares the lives view that prints mistakes as text; its add and lose steps rewrite the label
 * at once, with no tween.
 */
#pragma once

#include <algorithm>

#include "engine/ui/Ui.h"
#include "screens/game/stats/lives/GameStatsBarLivesView.h"

namespace veltrix::screens {

/// The lives as a count of the mistakes made, such as 1/3.
class GameWindowErrorsContentView final : public GameStatsBarLivesView {
public:
    static constexpr int kMaxErrors = 3;

    static ui::Element Template() {
        return ui::View<GameWindowErrorsContentView>(&GameWindowErrorsContentView::Compose);
    }

    void Prepare() override { SetLivesCount(_livesCount); }
    void SetLivesCount(int count) override;
    void AnimateAddingHeart() override { SetLivesCount(_livesCount + 1); }
    // Stops at 0, so the label goes no further than 3/3.
    void AnimateLosingHeart() override { SetLivesCount(std::max(_livesCount - 1, 0)); }

private:
    ui::Element Compose();

    Ref<Label> _label;
};

}  // namespace veltrix::screens
