#include "SampleWindows.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/windows/WindowSwipeTransitions.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;

class NavigationTest : public WindowTest {
protected:
    NavigationTest() {
        Windows().WindowClosed().Subscribe(this,
                                           [this](ui::IWindowController& window) { closed += window.ScreenId(); });
    }

    static std::string Visible() {
        std::string letters;
        for (const UiItem& item : InspectUi()) {
            if (!letters.ends_with(item.text)) letters += item.text;
        }
        return letters;
    }
    std::string Stack() { return Join(Windows().ScreenIds(), ""); }

    /// That `window` is left alone and takes a tap; then all close, for the next case.
    void ExpectAloneAndAnswering(WindowA& window) {
        EXPECT_EQ(Stack(), "A");
        TapOn("A");
        EXPECT_EQ(window.taps, 1);
        Windows().CloseAll();
        Settle();
        window.taps = 0;
        closed.clear();
    }

    std::string closed;
};

/// Closes itself once its click has played, and takes one tap for it, as the game's popups do.
template <bool OneOff>
class ClickClosedPopupOf : public ui::AbstractWindowViewController {
public:
    static constexpr double kClick = 0.5;

    ClickClosedPopupOf() { _isOneOff = OneOff; }
    static ui::Element Template() { return ui::View<ClickClosedPopupOf>(&ClickClosedPopupOf::Compose); }
    std::string ScreenId() const override { return "E"; }

private:
    ui::Element Compose() {
        return ui::Box(ui::Text("E").Size(50).Left().Top(200).OnTap({this, &ClickClosedPopupOf::Close}))
            .template With<SlowAnimation>();
    }
    void OnSubscribe() override { _manager->SetOnEscape({this, &ClickClosedPopupOf::Close}); }
    // A kept one starts afresh at its next opening; under a popup it is still shown.
    void AfterHide() override {
        if (!IsShown()) _isClosing = false;
    }
    void Close() {
        if (std::exchange(_isClosing, true)) return;
        CallAfter(kClick, {this, [this] { _manager->BackFrom(*this); }});
    }

    bool _isClosing = false;
};

using ClickClosedPopup = ClickClosedPopupOf<true>;
using KeptClickClosedPopup = ClickClosedPopupOf<false>;

TEST_F(NavigationTest, TheOldWindowHasHiddenBeforeTheNewOneShows) {
    Open<WindowA>();
    Journal::Take();
    Windows().Open<WindowB>();
    RunFor(kWindowAnimation / 2);
    EXPECT_EQ(Visible(), "A");
    Settle();
    EXPECT_EQ(Visible(), "B");
    EXPECT_THAT(Journal::Take(), ElementsAre("A off", "A hidden", "B shown", "B on"));
    EXPECT_EQ(closed, "A");
}

TEST_F(NavigationTest, UnderAPopupAWindowStaysVisibleAndTakesNoTaps) {
    WindowA& window = Open<WindowA>();
    EXPECT_FALSE(Windows().IsTopPopup());
    WindowB& popup = Open<WindowB>(true);
    EXPECT_TRUE(Windows().IsTopPopup());
    EXPECT_EQ(Visible(), "AB");
    TapOn("A");
    TapOn("B");
    EXPECT_EQ(window.taps, 0);
    EXPECT_EQ(popup.taps, 1);

    Open<WindowC>();
    EXPECT_FALSE(Windows().IsTopPopup());
    EXPECT_EQ(Visible(), "C");
    Windows().Back();
    Settle();
    EXPECT_TRUE(Windows().IsTopPopup());
    EXPECT_EQ(Visible(), "AB");
    Windows().Back();
    Settle();
    TapOn("A");
    EXPECT_EQ(Visible(), "A");
    EXPECT_EQ(window.taps, 1);
}

// A window under a popup is still shown: a second show and a hide before a popup only complete, at once.
TEST_F(NavigationTest, AShowOfAShownWindowAndAHideBeforeAPopupOnlyComplete) {
    WindowA& window = Open<WindowA>();
    Journal::Take();
    window.Show(true, {this, [] { Journal::Note("done"); }});
    EXPECT_THAT(Journal::Take(), ElementsAre("done", "A shown"));
    window.Hide(true, true, {this, [] { Journal::Note("done"); }});
    EXPECT_THAT(Journal::Take(), ElementsAre("A hidden", "done"));
    EXPECT_TRUE(window.IsShown());
    RunFor(1);
    EXPECT_EQ(Visible(), "A");
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(NavigationTest, BackPressedTwiceInOneAnimationGoesBackOnceAndCloseSaysItWasRefused) {
    Open<WindowA>();
    Open<WindowB>();
    Open<WindowC>();
    PressBack();
    PressBack();
    EXPECT_FALSE(Windows().Close<WindowB>());
    Settle();
    EXPECT_EQ(Stack(), "AB");
    EXPECT_TRUE(Windows().Close<WindowB>());
    EXPECT_EQ(Stack(), "A");
}

TEST_F(NavigationTest, TheEscapeActionReplacesBackUntilTheStackChanges) {
    Open<WindowA>();
    int escapes = 0;
    Windows().SetOnEscape({this, [&] { ++escapes; }});
    PressBack();
    PressBack();
    Open<WindowB>();
    PressBack();
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(Stack(), "A");
}

// As when a purchase ends after its busy screen went with the store: the menu under it must keep its back action.
TEST_F(NavigationTest, ClosingNothingOrAWindowBelowKeepsTheEscapeAndBackKeepsTheLastWindow) {
    Open<WindowA>();
    Open<WindowB>();
    Settle();
    int escapes = 0;
    Windows().SetOnEscape({this, [&] { ++escapes; }});
    EXPECT_FALSE(Windows().Close<WindowC>());
    EXPECT_TRUE(Windows().Close<WindowA>());
    Settle();
    PressBack();
    EXPECT_EQ(escapes, 1);

    Windows().SetOnEscape({});
    PressBack();
    Settle();
    EXPECT_EQ(Stack(), "B");
}

TEST_F(NavigationTest, TheTopWindowIsPushedAgainOnlyWithoutData) {
    EXPECT_EQ(Open<WindowA>(1).value, 1);
    EXPECT_EQ(Open<WindowA>(2).value, 1);
    EXPECT_EQ(Stack(), "A");
    Open<WindowA>();
    EXPECT_EQ(Stack(), "AA");
    EXPECT_EQ(Visible(), "A");
}

TEST_F(NavigationTest, AOneOffWindowIsBuiltAnewOnTheWayBack) {
    const Ref first = &Open<OneOffD>();
    Open<WindowA>();
    EXPECT_FALSE(first);
    EXPECT_EQ(Stack(), "DA");
    EXPECT_TRUE(Windows().Back());
    Settle();
    EXPECT_EQ(Visible(), "D");
}

TEST_F(NavigationTest, SeveralStepsBackCloseWhatLiesBetween) {
    for (const std::function<void()>& goBack :
         std::vector<std::function<void()>>{[&] { Windows().Back(2); }, [&] { Windows().Back(3); },
                                            [&] { Windows().BackToSelectWindow<WindowA>(); }}) {
        Open<WindowA>();
        Open<WindowB>(true);
        Open<WindowC>(true);
        EXPECT_FALSE(Windows().Back(4));
        EXPECT_FALSE(Windows().BackToSelectWindow<OneOffD>());
        goBack();
        Settle();
        EXPECT_EQ(Visible(), "A");
        Windows().CloseAll();
        EXPECT_EQ(std::exchange(closed, {}), "BCA");
    }
}

TEST_F(NavigationTest, ClosingWithoutGoingBackLeavesTheRestAlone) {
    Open<WindowA>();
    Open<WindowB>(true);
    WindowC& top = Open<WindowC>(true);
    EXPECT_TRUE(Windows().Close<WindowB>());
    RunFor(0.5);
    EXPECT_EQ(Visible(), "AC");
    EXPECT_TRUE(top.IsSubscribed());

    EXPECT_FALSE(Windows().CloseTopmost());
    RunFor(0.5);
    EXPECT_EQ(closed, "BC");
    EXPECT_FALSE(Windows().Back());
}

TEST_F(NavigationTest, ClosingAllReportsEachWindowOnceFromTheTop) {
    Open<WindowA>();
    Open<WindowB>();
    Open<WindowA>();
    EXPECT_EQ(Stack(), "ABA");
    closed.clear();
    Windows().CloseAll();
    EXPECT_EQ(closed, "AB");
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(Windows().GetTop());
}

TEST_F(NavigationTest, ChangesInTheMiddleOfAnAnimationLeaveOnlyTheTopWithInput) {
    WindowA& window = Open<WindowA>();
    const Ref popup = &Open<OneOffD>(true);
    Windows().Back();
    Open<OneOffD>(7, true);
    RunFor(0.5);
    EXPECT_EQ(Visible(), "AD");
    EXPECT_EQ(popup->value, 7);
    EXPECT_FALSE(window.IsSubscribed());

    Windows().Open<WindowB>();
    Open<WindowC>();
    RunFor(1);
    EXPECT_EQ(Visible(), "C");

    const Ref covered = Windows().Open<WindowB>();
    Open<OneOffD>(true);
    RunFor(1);
    EXPECT_EQ(Visible(), "BD");
    EXPECT_FALSE(covered->IsSubscribed());
}

// As when a purchase fails while a popup's close click plays. The close used to land on the newcomer, or be refused
// while it moved, and the first popup came back for good with its button and the back key dead.
TEST_F(NavigationTest, APopupWhoseCloseBeganGoesEvenWhenAnotherCameOverIt) {
    struct Case {
        const char* name;
        /// From the tap, with the click's end at `ClickClosedPopup::kClick`.
        double push;
        std::optional<double> back;
    };
    static_assert(ClickClosedPopup::kClick > kWindowAnimation);
    for (const Case& each :
         {Case{"the close lands as the other shows", 0.4, {}}, Case{"the close lands on the other, shown", 0, {}},
          Case{"the close lands as the other goes", 0, 0.4}}) {
        SCOPED_TRACE(each.name);
        WindowA& window = Open<WindowA>();
        Open<ClickClosedPopup>(true);
        TapOn("E");
        RunFor(each.push);
        Windows().Open<WindowB>(true);
        if (each.back) {
            RunFor(*each.back - each.push);
            Windows().Back();
        }
        RunFor(1);
        EXPECT_EQ(Stack(), each.back ? "A" : "AB");
        if (!each.back) {
            Windows().Back();
            Settle();
        }
        ExpectAloneAndAnswering(window);
    }
}

// A full window that comes over the popup hides it, and reports it closed once that hide ends. The popup's own close
// then landed on a popup already hidden or hiding: it was reported twice, and a one-off one was unloaded mid-hide,
// which dropped the step that shows the newcomer, leaving a stack that showed nothing and refused every back step.
TEST_F(NavigationTest, AFullWindowOverAPopupWhoseCloseBeganShowsAndThePopupClosesOnce) {
    const auto play = [this]<class Popup>(std::type_identity<Popup>, const char* name, double push) {
        SCOPED_TRACE(testing::Message() << name << ", pushed at " << push);
        WindowA& window = Open<WindowA>();
        Open<Popup>(true);
        TapOn("E");
        RunFor(push);
        Windows().Open<WindowB>();
        RunFor(1);
        EXPECT_EQ(Stack(), "AB");
        EXPECT_EQ(Visible(), "B");
        EXPECT_EQ(closed, "E");
        Windows().Back();
        Settle();
        ExpectAloneAndAnswering(window);
    };
    // The close lands while the popup hides.
    constexpr double kInTheHide = 0.4;
    static_assert(kInTheHide < ClickClosedPopup::kClick && ClickClosedPopup::kClick < kInTheHide + kWindowAnimation);
    play(std::type_identity<ClickClosedPopup>(), "one-off", kInTheHide);
    play(std::type_identity<KeptClickClosedPopup>(), "kept", kInTheHide);
    // It lands once the newcomer shows; a one-off popup has gone with its close by then.
    play(std::type_identity<KeptClickClosedPopup>(), "kept", 0);
}

// A popup that a full window covered comes back into view under the popups left once that window closes under
// them. Its own close must still hide it: it is in view again, not hidden by the push.
TEST_F(NavigationTest, APopupBroughtBackUnderAnotherByAClosedFullWindowHidesWhenItCloses) {
    using PopupE = LetterWindow<'E'>;
    using PopupF = LetterWindow<'F'>;
    const auto Sorted = [](std::string letters) {
        std::ranges::sort(letters);
        return letters;
    };
    Open<WindowA>();
    WindowB& popup = Open<WindowB>(true);
    Open<WindowC>();
    Open<PopupE>(true);
    Open<PopupF>(true);
    ASSERT_TRUE(Windows().Close<WindowC>(false));
    Settle();
    // A step back of a count shows what lies under the popup it ends on.
    Windows().Back(1);
    Settle();
    EXPECT_EQ(Stack(), "ABE");
    EXPECT_EQ(Sorted(Visible()), "ABE");
    closed.clear();

    Windows().BackFrom(popup);
    RunFor(1);
    EXPECT_EQ(Stack(), "AE");
    EXPECT_EQ(Sorted(Visible()), "AE");
    EXPECT_EQ(closed, "B");
    Windows().Back();
    Settle();
    EXPECT_EQ(Visible(), "A");
}

TEST_F(NavigationTest, SwipesMoveOneWindowOverTheOther) {
    using enum ui::KSwipeAnimationType;
    // With nothing under it, a window opened with a transition shows at once, popup or not.
    Windows().Open<WindowC>(std::make_shared<ui::WindowSwipeTransitionForward>(Down, 0.4f), true);
    EXPECT_THAT(Journal::Take(), ElementsAre("C shown", "C on"));
    Windows().CloseTopmost();
    RunFor(1);

    Open<WindowA>();
    Node* moving =
        Windows().Open<WindowB>(std::make_shared<ui::WindowSwipeTransitionForward>(FromRightToLeft, 0.4f))->GetView();
    EXPECT_EQ(moving->AnchoredPosition(), Vec2(390, 0));
    Settle();
    EXPECT_EQ(Visible(), "B");

    Windows().Back(std::make_shared<ui::WindowSwipeTransitionBack>(DownUp, 0.4f));
    RunFor(0.2);
    EXPECT_NEAR(moving->AnchoredPosition().y, -844 * 15 / 16.0, 1);
    Settle();
    EXPECT_EQ(Visible(), "A");
    EXPECT_EQ(moving->AnchoredPosition(), Vec2(0, 0));

    // A kind outside the table moves nothing and still takes its time.
    const auto unknown = static_cast<ui::KSwipeAnimationType>(9);
    ui::IWindowController* still =
        Windows().Open<WindowC>(std::make_shared<ui::WindowSwipeTransitionForward>(unknown, 0.4f));
    EXPECT_EQ(still->GetView()->AnchoredPosition(), Vec2(0, 0));
    RunFor(0.3);
    EXPECT_FALSE(still->IsSubscribed());
    RunFor(0.2);
    EXPECT_TRUE(still->IsSubscribed());
}

}  // namespace
}  // namespace veltrix::test
