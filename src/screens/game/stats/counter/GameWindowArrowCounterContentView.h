/*
 * Declares the arrow counter chip, whose controller sets or animates the count while the view
 * keeps the label, the layout element and the running sequence.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "screens/game/stats/counter/GameStatsBarCounterView.h"

namespace veltrix::screens {

/// The number of arrows on the board.
class GameWindowArrowCounterContentView final : public GameStatsBarCounterView {
public:
    static ui::Element Template() {
        return ui::View<GameWindowArrowCounterContentView>(&GameWindowArrowCounterContentView::Compose);
    }

    ContentControllerPtr CreateController() override;
    void SetCount(int count);
    void AnimateCountChange(int count);

private:
    ui::Element Compose();
    void OnEnable() override;
    void FreezeWidth();

    Ref<Label> _label;
    Ref<LayoutElement> _layoutElement;
    // The latest count change, kept so that the next one can stop it.
    Sequence _sequence;
};

}  // namespace veltrix::screens
