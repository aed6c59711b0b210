/*
 * Checks the colours and extras of the booster buttons, and how the eraser toast shows, hides and
 * shows again. The button tests build a composed button through one fixture helper, change its
 * state, and compare its overlays with what the default colour provider gives for that state. The
 * toast test runs a chain of show, tap, hide and show on simulated time, where a later step
 * depends on what the earlier ones left behind.
 */
#include "board/GameBoard.h"
#include "screens/game/boosters/BoosterButtons.h"
#include "screens/game/boosters/EraserToast.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

using State = kit::BadgedButtonState;

class BoosterPartsTest : public test::WindowTest {
protected:
    // Builds a button through its own Compose and gives it an amount of 1. The reference is to a
    // component on a shown node, so it is good only as long as that node is.
    QuilBoosterButtonStandard& ShowButton() {
        const ui::Element element = ui::View<QuilBoosterButtonStandard>(
            [](QuilBoosterButtonStandard& button) { return button.Compose("lightbulb"); });
        auto& button = *test::Show(*this, element)->GetComponent<QuilBoosterButtonStandard>();
        button.SetData({.amount = 1});
        return button;
    }

    // Taking the expected colours from the provider keeps the tests valid when the palette
    // changes: they fail only when a button shows something other than its state's colours.
    static QuilBoosterButtonColoredColors ColoursOf(State state) {
        return QuilBoosterColorsProvider::Default().GetColors(state);
    }
};

TEST_F(BoosterPartsTest, AStandardButtonTintsItsOverlaysByStateAndShowsItsExtrasExceptWhenDisabled) {
    auto& button = ShowButton();
    const Ref<Node> extra = test::Show(*this, ui::Element("Extra"));
    // The null entry is an empty slot that UpdateStyle has to pass over, both when it switches the
    // extras off for Disabled and when it switches them on for Normal.
    button.disabledObjects = {extra, nullptr};

    button.UpdateStyle(State::Disabled);
    EXPECT_FALSE(extra->IsActiveSelf());
    EXPECT_EQ(button.disabledOverlay->GetColor(), ColoursOf(State::Disabled).disabledOverlayColor);
    EXPECT_EQ(button.badgeText->GetColor(), ColoursOf(State::Disabled).badgeTextColor);

    // A transition cut short ends in its state's colours all the same.
    const Sequence toPressed = button.UpdateColors(State::Pressed, 1, false);
    ASSERT_TRUE(toPressed);
    // The transition was asked to last 1 s, so at 0.2 s it is still on its way when it is killed,
    // and the end colours can only come from the kill.
    RunFor(0.2);
    toPressed.Kill();
    EXPECT_EQ(button.pressedOverlay->GetColor(), ColoursOf(State::Pressed).pressedOverlayColor);
    EXPECT_EQ(button.disabledOverlay->GetColor(), ColoursOf(State::Pressed).disabledOverlayColor);
    EXPECT_EQ(button.badgePressedOverlay->GetColor(), ColoursOf(State::Pressed).badgePressedOverlayColor);

    // No time is run after this call, so the style has to be in place when it returns.
    button.UpdateStyle(State::Normal);
    EXPECT_TRUE(extra->IsActiveSelf());
    EXPECT_EQ(button.pressedOverlay->GetColor(), ColoursOf(State::Normal).pressedOverlayColor);
}

TEST_F(BoosterPartsTest, ControlsWithoutAColourProviderKeepTheColoursTheyHave) {
    auto& button = ShowButton();
    button.UpdateStyle(State::Disabled);
    const Color disabled = button.disabledOverlay->GetColor();
    button.colorsProvider = nullptr;
    // Without a provider there are no colours to move to, so the returned sequence is empty. The
    // half second that follows outlasts the 0.3 s asked for, so a transition started all the same
    // would show in the overlay.
    EXPECT_FALSE(button.UpdateColors(State::Pressed, 0.3f, false));
    RunFor(0.5);
    EXPECT_EQ(button.disabledOverlay->GetColor(), disabled);

    const ui::Element element = ui::View<QuilToggleButtonCounterColored>(
        [](QuilToggleButtonCounterColored& toggle) { return toggle.Compose("grid_on"); });
    auto& toggle = *test::Show(*this, element)->GetComponent<QuilToggleButtonCounterColored>();
    toggle.colorsProvider = nullptr;
    // The provider is gone before Initialize, so the toggle has to get through its own setup
    // without one too.
    toggle.Initialize(false);
    EXPECT_FALSE(toggle.UpdateColors(State::Pressed, 0.3f, false));
}

TEST_F(BoosterPartsTest, AToastShownAgainWhileItHidesEndsTheHideFirstAndComesBackToItsPlace) {
    Node* parent = test::Show(*this, ui::Element("ToastParent").Size(390, EraserToast::kHeight));
    auto& toast = *ui::Build<EraserToast>(parent, EraserToast::Template());
    toast.Initialize(parent);
    Node& node = *toast.GetNode();
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_EQ(node.Width(), 390 - 32) << "a phone's toast keeps a margin on each side";
    // The place that both shows must end in. It is read before anything moves, so that it can't be
    // a point on the way.
    const float rest = node.AnchoredPosition().y;

    int closes = 0;
    toast.ShowAnimated({&toast, [&closes] { ++closes; }});
    RunFor(0.5);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_FLOAT_EQ(node.AnchoredPosition().y, rest);
    test::Tap(*this, node.GetComponentInChildren<Button>());
    EXPECT_EQ(closes, 1) << "its cross listens once it is in place";

    bool hidden = false;
    toast.HideAnimated({&toast, [&hidden] { hidden = true; }});
    RunFor(0.1);
    // The hide is only 0.1 s old here. No frame runs between this call and the check, so the show
    // itself has to finish the hide and run its callback, or whoever waits for the hide would wait
    // on.
    toast.ShowAnimated({});
    EXPECT_TRUE(hidden) << "the hide ends at once";
    RunFor(0.5);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_FLOAT_EQ(node.AnchoredPosition().y, rest);
    EXPECT_EQ(node.GetComponent<CanvasGroup>()->Alpha(), 1);
    // The second show was given no close action, so the count could only go to 2 if the first
    // show's action were still subscribed.
    test::Tap(*this, node.GetComponentInChildren<Button>());
    EXPECT_EQ(closes, 1) << "the hide let go of the first close";
}

}  // namespace
}  // namespace veltrix::screens
