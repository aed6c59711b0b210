#include <string>

#include "screens/game/window/GameWindowAnimator.h"
#include "support/board/BoardFixture.h"

namespace veltrix::screens {
namespace {

using GameWindowAnimatorTest = test::BoardFixture;

// A won level's hide holds the screen for 0.7 s, then fades it in 0.5 s alongside the board's finish, and only then
// lets the window go; any other hide is the fade alone.
TEST_F(GameWindowAnimatorTest, AWonLevelsHidePausesThenFadesWithTheBoardsFinish) {
    Play(test::MakeLevel(5, 3, {{1, 1, 2, 1}, {1, 3, 2, 3}}));
    const auto part = [](const char* name) {
        Node* node = Node::Create(name);
        node->SetParent(Windows().GetNode());
        return node;
    };
    for (const bool isWin : {true, false}) {
        auto* layout = part("Layout")->AddComponent<GameScreenLayoutController>();
        layout->parts.gameField = part("Field");
        layout->parts.emojiContainer = part("Emoji");
        layout->parts.screenFade = part("Fade")->AddComponent<CanvasGroup>();
        layout->parts.screenFade->SetAlpha(0);
        const CanvasGroup& fade = *layout->parts.screenFade;
        GameWindowAnimator animator(Board(), *layout);
        animator.SetPlayWinAnimation(isWin);
        std::string steps;
        animator.PlayHide(Action(Owner::Forever(), [&] { steps += "hide "; }),
                          Action(Owner::Forever(), [&] { steps += "done"; }));

        if (isWin) {
            RunFor(0.65);
            EXPECT_FLOAT_EQ(fade.Alpha(), 0) << "the pause";
            RunFor(0.05);
        }
        RunFor(0.25);
        EXPECT_GT(fade.Alpha(), 0) << isWin;
        EXPECT_LT(fade.Alpha(), 1) << isWin;
        EXPECT_EQ(steps, "") << isWin;
        RunFor(0.35);
        EXPECT_FLOAT_EQ(fade.Alpha(), 1) << isWin;
        EXPECT_EQ(steps, "hide done") << isWin;
    }
}

}  // namespace
}  // namespace veltrix::screens
