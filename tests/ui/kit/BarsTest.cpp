/*
 * Builds the tab bar and the toast from their own templates and checks their layout, selection,
 * callbacks and colours. The tab bar tests start from the same four tabs with Main selected, then
 * change the screen, the tab list or the selection. The toast tests play the owner's part: they
 * initialise it, subscribe it, and show and hide it themselves, since the toast does not hide when
 * its close button is tapped.
 */
#include "localization/Localized.h"
#include "support/ui/WindowTest.h"
#include "themes/Palette.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::kit {
namespace {

using enum TabBarButtonType;
using test::FrameOf;
using test::IsRect;

class BarsTest : public test::WindowTest {
protected:
    // The tests rely on this order when they index the buttons, and on Main being selected at the
    // start.
    TabBarController& ShowBar() {
        auto& bar = *test::Show(*this, TabBarController::Template())->GetComponent<TabBarController>();
        bar.SetButtons({CustomButton1, Main, DailyChallenge, Me}, Main);
        bar.Show();
        return bar;
    }
};

TEST_F(BarsTest, PhoneTabsShareTheWidthAndOneLabelSize) {
    SetScreen(375, 667);
    TabBarController& bar = ShowBar();
    // Four tabs share the width equally, 375 / 4 = 93.75, so the second one starts where the first
    // ends.
    EXPECT_THAT(FrameOf(bar.Buttons()[1]->GetNode()), IsRect(93.75f, 667 - 56, 93.75f, 56));

    localization::ShowText(bar.Buttons()[2]->Text(), "A very long tab name");
    bar.UpdateLayout();
    // The tabs' labels already stand at the smallest readable size, so a long name shrinks none of them.
    EXPECT_EQ(bar.Buttons()[0]->Text()->FontSize(), Label::kSmallestReadableSize);
    EXPECT_EQ(bar.Buttons()[0]->Text()->FontSize(), bar.Buttons()[2]->Text()->FontSize());
}

TEST_F(BarsTest, TabletTabsAreCentredAndFollowTheScreen) {
    SetScreen(1024, 700);
    TabBarController& bar = ShowBar();
    const TabBarButton& first = *bar.Buttons()[0];
    // Four tabs of 200 take 800 of the 1024, and half of the remaining 224 puts the first at 112.
    EXPECT_THAT(FrameOf(first.GetNode()), IsRect(112, 650, 200, 50));

    localization::ShowText(first.Text(), "A name that is much too long for its tab");
    Rotate();
    // Turned, the screen is 700 wide and cannot hold 800, so each tab narrows to 700 / 4 = 175 and
    // the row starts at 0.
    EXPECT_THAT(FrameOf(first.GetNode()), IsRect(0, 974, 175, 50));
    EXPECT_EQ(first.Icon()->GetNode()->AnchoredPosition().x, 8);
    // The text gets 127 of the tab's 175, however long the name is.
    EXPECT_EQ(first.Text()->GetNode()->Width(), 175 - 16 - 32);
}

TEST_F(BarsTest, EveryTapIsReportedButOnlyAChangeSounds) {
    TabBarController& bar = ShowBar();
    std::vector<TabBarButtonType> clicks;
    int sounds = 0;
    bar.Subscribe({this, [&](TabBarButtonType type) { clicks.push_back(type); }}, {this, [&] { ++sounds; }});
    // Main is already selected, so this tap is reported without a sound.
    TapOn("kit_tab_main");
    // The subscription outlives a change in the number of tabs, as the next tap shows.
    bar.SetButtons({Main, Me}, Main);
    TapOn("kit_tab_me");
    bar.Unsubscribe();
    TapOn("kit_tab_main");

    EXPECT_THAT(clicks, testing::ElementsAre(Main, Me));
    EXPECT_EQ(sounds, 1);
    // The tap after unsubscribing changes nothing, so Me stays selected.
    EXPECT_TRUE(bar.Buttons()[1]->State() && !bar.Buttons()[0]->State());
}

TEST_F(BarsTest, ATapSelectsTheFirstTabOfItsType) {
    TabBarController& bar = ShowBar();
    bar.SetButtons({Me, Main, Me}, Main);
    bar.Subscribe({this, [](TabBarButtonType) {}});
    // The third button is tapped, but the selection goes by type and lands on the first button of
    // type Me.
    test::Tap(*this, bar.Buttons()[2]->GetNode());
    std::vector<bool> states;
    for (const Ref<TabBarButton>& button : bar.Buttons()) states.push_back(button->State());
    EXPECT_THAT(states, testing::ElementsAre(true, false, false));
}

TEST_F(BarsTest, AsManyTabsAsBeforeKeepTheButtonsAndOnlyMoveTheSelection) {
    TabBarController& bar = ShowBar();
    const std::vector<Ref<TabBarButton>> before = bar.Buttons();
    // The count is still four, so the old buttons keep their types and order. Only the selected
    // type is taken over, and Me is still the last button.
    bar.SetButtons({Me, Main, Statistic, CustomButton1}, Me);
    EXPECT_EQ(bar.Buttons(), before);
    std::vector<bool> states;
    for (const Ref<TabBarButton>& button : bar.Buttons()) states.push_back(button->State());
    EXPECT_THAT(states, testing::ElementsAre(false, false, false, true));
    EXPECT_EQ(bar.Buttons()[0]->Type(), CustomButton1);
}

TEST_F(BarsTest, ToastSlidesGrowsWithItsTextAndLeavesClosingToItsOwner) {
    Node* node = test::Show(*this, ToastController::Template());
    auto& toast = *node->GetComponent<ToastController>();
    int clicks = 0;
    toast.OnInit({"Offline", "Short", {this, [&] { ++clicks; }}});
    toast.OnSubscribe();
    // Read before the first show, because showing moves the node away from its resting place.
    const float rest = node->AnchoredPosition().y;

    toast.PlayShow({this, [] { ADD_FAILURE() << "An interrupted show must not complete"; }});
    EXPECT_EQ(node->AnchoredPosition().y, rest + 142);
    EXPECT_EQ(node->Height(), 90);
    RunFrames(5);
    // Hiding after five frames cuts the show short, so the show's completion callback must never
    // run.
    toast.PlayHide();
    RunFrames(18);
    EXPECT_FALSE(node->IsActiveSelf());

    toast.PlayShow({}, false);
    // Shown without animation, the toast stands at its resting place at once, unaffected by the
    // interrupted slide.
    EXPECT_EQ(node->AnchoredPosition().y, rest);
    toast.OnLanguageChange("Offline", "1\n2\n3\n4\n5");
    // The height follows the description, with 12 + 22 + 4 above it and 12 below, so five lines
    // make the toast grow.
    EXPECT_FLOAT_EQ(node->Height(), 12 + 22 + 4 + node->Find("Description")->Height() + 12);
    TapOn("Close");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(node->IsActiveSelf());
}

TEST_F(BarsTest, AToastTakesItsOwnersColoursOnlyWhenToldAndShowsTheCloseBackingOnlyWhilePressed) {
    Node* node = test::Show(*this, ToastController::Template());
    auto& toast = *node->GetComponent<ToastController>();
    auto* close = node->Find("Close")->GetComponent<engine::Button>();
    const Color templateBacking = node->GetComponent<Image>()->GetColor();
    toast.OnInit({"Offline", "Short"});
    toast.PlayShow({}, false);
    EXPECT_EQ(node->GetComponent<Image>()->GetColor(), templateBacking);
    // The description starts below the same 12 + 22 + 4 = 38.
    EXPECT_EQ(node->Find("Description")->AnchoredPosition().y, -38);

    ToastColors colors = ToastColors::FromTheme();
    colors.background = palette::kPink;
    colors.closeButtonBackground = palette::kGreen;
    toast.OnInit({"Offline", "Short", {}, colors});
    toast.PlayShow({}, false);
    EXPECT_EQ(node->GetComponent<Image>()->GetColor(), palette::kPink);
    EXPECT_EQ(close->Colors().pressed, palette::kGreen);
    for (const Color& idle :
         {close->Colors().normal, close->Colors().highlighted, close->Colors().selected, close->Colors().disabled}) {
        // Idle states keep the pressed colour's hue at zero alpha, so only the opacity differs
        // between them and the press.
        EXPECT_EQ(idle, palette::kGreen.WithAlpha(0));
    }
}

}  // namespace
}  // namespace veltrix::kit
