#include "screens/game/stats/counter/GameWindowArrowCounterContentView.h"
#include "support/board/BoardFixture.h"

namespace veltrix::screens {
namespace {

using ArrowCounterTest = test::BoardFixture;

// The label starts blank, so the first count is written whatever it is: 0 on a board with nothing left on it too.
TEST_F(ArrowCounterTest, TheFirstCountIsShownEvenWhenNoArrowIsLeft) {
    Play(test::MakeLevel(5, 3, {{1, 1, 2, 1}, {1, 3, 2, 3}}));
    Solve();
    RunFor(1);
    auto* view = ui::Build<GameWindowArrowCounterContentView>(Windows().GetNode(),
                                                              GameWindowArrowCounterContentView::Template());
    view->CreateController()->ShowLogic();
    EXPECT_EQ(view->GetNode()->Find("Count")->GetComponent<Label>()->Text(), "0");
}

}  // namespace
}  // namespace veltrix::screens
