/*
 * Opens the kit's popups over a plain ground window and works them as a player would, with taps,
 * swipes and the back button. The data's callbacks are made by `Note`, which writes a word into a
 * shared log; `TakeLog` returns that log and empties it, so a test can compare the exact order of
 * events between two steps. `Part` and `StripX` look into whichever window is on top at that
 * moment. Durations are counted in frames, so several checks stand right before and right after
 * the end of an animation.
 */
#include "engine/scene/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/loading/LoadingScreen.h"
#include "ui/kit/loading/QuilLoadingScreenController.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/slided/SlidedPopUpVc.h"
#include "ui/kit/popups/slider/QuilSliderPopupController.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Entries = std::vector<std::string>;

class Ground : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::Box().With<Ground>(); }
    std::string ScreenId() const override { return "ground"; }
};

// Writes the popup's hooks into a log of its own. A step is logged as the page reached and the
// page left, so "2<1" means page 2 coming from page 1.
class Steps : public SlidedPopUpVc<PagesSettings> {
public:
    static ui::Element Template() { return ui::View<Steps>(&Steps::Compose); }
    // Makes the base class's `Snap` callable from the test.
    std::string ScreenId() const override { return "steps"; }
    using SlidedPopUpVcBase::Snap;

    Entries log;

private:
    void RequestButtonSound() override { log.push_back("sound"); }
    void SendOnBoardingStep(int step, int fromPage) override { log.push_back(Format("{0}<{1}", step, fromPage)); }
};

class PopupsTest : public test::WindowTest {
protected:
    template <class T, class Data>
    T& Popup(Data data) {
        // A popup needs a window beneath it, to be seen over and to return to; the ground is
        // opened only if there is no screen yet.
        if (TopScreen().empty()) Open<Ground>();
        return Open<T>(std::move(data), true);
    }

    Action Note(std::string entry) {
        return {this, [this, entry] { _log.push_back(entry); }};
    }
    Entries TakeLog() { return std::exchange(_log, {}); }
    // Searches the top window alone, so the result changes as soon as another popup opens above.
    Node& Part(const std::string& path) { return *Ref(Windows().GetTop()->GetView()->Find(path)); }
    // Goes back through the window manager and not through the back button, which a popup may
    // answer in its own way. The 15 frames outlast the hide, which takes 12.
    void Close() {
        Windows().Back();
        RunFrames(15);
    }
    static ui::UiTemplate Block(float height) {
        return SimplePopupBlock::Of(height, [] { return ui::Box(); });
    }

    // With `keysAsText` the keys are shown as they are, so tests can tap on "One" without any
    // translation.
    QuilPopupData Message() {
        return {.titleKey = "Hi", .screenId = "message", .button1Data = {"One", Note("one")}, .keysAsText = true};
    }

    QuilSliderPopupData Slider(int pageCount) {
        return {.screenId = "slider",
                .pages = std::vector<QuilSliderPageData>(pageCount, {"Words", Block(100)}),
                .titleKey = "Hi",
                .buttonNextKey = "On",
                .buttonDoneKey = "End",
                .keysAsText = true,
                .soundClick = Note("sound"),
                .onClickNext = Note("next"),
                .onClickDone = Note("done"),
                .onPageChange = {this, [this](int from, int to) { Note(Format("{0}>{1}", from, to))(); }},
                .onClosed = Note("closed")};
    }

    float StripX() { return Part("Card/Pages/Viewport/Strip").AnchoredPosition().x; }
    // Starts in the middle of the pages. A negative distance drags to the left, towards the next
    // page.
    void Swipe(float distance) {
        const Vec2 start = ScreenRectOf(Part("Card/Pages")).Center();
        test::Drag(*this, start, start + Vec2(distance, 0));
    }

private:
    Entries _log;
};

TEST_F(PopupsTest, AnimationGrowsWithAnOvershootAndHidesInRealTime) {
    Open<Ground>();
    // Game time stands still from here on, so an animation that used scaled time would never move.
    Time::SetScale(0);
    auto* popup = Windows().Open<QuilPopupController>(Message(), true);
    Node& card = Part("Card");
    // The card is seen at its starting scale before any frame has run.
    EXPECT_EQ(card.LocalScale(), Vec2(0.785f));
    RunFrames(14);
    EXPECT_GT(card.LocalScale().x, 1);
    // The show ends with the 24th frame. Until then the popup is not subscribed, so it takes no
    // input while it is still growing.
    RunFrames(9);
    EXPECT_FALSE(popup->IsSubscribed());
    RunFrames(1);
    EXPECT_TRUE(popup->IsSubscribed());
    EXPECT_EQ(card.LocalScale(), Vec2(1));

    Windows().Back();
    RunFrames(11);
    EXPECT_TRUE(card.IsActiveInHierarchy());
    RunFrames(1);
    EXPECT_FALSE(card.IsActiveInHierarchy());
    // The scale is put back once the card is hidden, ready for the next show.
    EXPECT_EQ(card.LocalScale(), Vec2(1));
}

TEST_F(PopupsTest, DimmerKeepsItsAlphaWhenShowsAndHidesOverlap) {
    Node* root = test::Show(*this, AnimatedPopup(ui::Box(), {}, ui::Fill(Color::Black().WithAlpha(0.6f))));
    auto* animation = root->GetComponent<QuilPopupAnimation>();
    animation->PlayShow({}, {});
    RunFrames(5);
    // Each animation breaks into the one before while the dimmer is at some alpha in between. The
    // last show must still end at 0.6 and not at whatever alpha it found when it started.
    animation->PlayHide({}, {});
    RunFrames(5);
    animation->PlayShow({}, {});
    RunFrames(30);
    EXPECT_FLOAT_EQ(root->Child(0)->GetComponent<Graphic>()->Alpha(), 0.6f);
}

TEST_F(PopupsTest, ACompanionFadesBesideTheCardAndTheHideWaitsForIt) {
    Node* root = test::Show(*this, AnimatedPopup(ui::Box()));
    auto* wallet = Node::Create("Wallet", root)->AddComponent<CanvasGroup>();
    auto* animation = root->GetComponent<QuilPopupAnimation>();
    animation->SetCompanion(wallet);

    animation->PlayShow({}, {});
    // The companion is made transparent by the call itself, so it is not seen whole for a frame
    // before fading in.
    EXPECT_EQ(wallet->Alpha(), 0);
    RunFor(0.15);
    EXPECT_GT(wallet->Alpha(), 0);
    EXPECT_LT(wallet->Alpha(), 1);
    RunFor(0.3);
    EXPECT_EQ(wallet->Alpha(), 1);

    animation->PlayHide(Note("hidden"), {});
    RunFor(0.25);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "the card is gone, but the companion still fades";
    EXPECT_GT(wallet->Alpha(), 0);
    RunFor(0.1);
    EXPECT_THAT(TakeLog(), ElementsAre("hidden"));
    EXPECT_EQ(wallet->Alpha(), 1) << "whole again for the next show";
}

TEST_F(PopupsTest, MessageIsAsHighAsWhatItHolds) {
    QuilPopupData data = Message();
    data.layoutSettings.titleMinSize = 40;
    // The heights that are there even with no text and no content; 40 is the title's least height,
    // set just above.
    constexpr float kBare = 32 + 40 + 32 + 24 + 52;
    Popup<QuilPopupController>(data);
    EXPECT_EQ(Part("Card").Size(), Vec2(327, kBare));
    Close();

    data.customContentTemplate = Block(100);
    Popup<QuilPopupController>(data);
    // Content adds its own height and a gap of 32.
    EXPECT_EQ(Part("Card").Height(), kBare + 32 + 100);
    Close();

    data.customContentTemplate = {};
    data.textKey = "Words";
    data.button2Data = {"Two"};
    Popup<QuilPopupController>(data);
    // The content of the popup before must not be left over in this one.
    EXPECT_EQ(Part("Card/CustomContent").ChildCount(), 0);
    // The second button takes the place at the bottom, so the first one moves up by its height of
    // 52 and a gap of 10, to 78.
    EXPECT_EQ(Part("Card/Button1").AnchoredPosition().y, 16 + 52 + 10);
    EXPECT_FLOAT_EQ(Part("Card").Height(), kBare + 16 + Part("Card/Text").Height() + 54);
}

TEST_F(PopupsTest, MessageKeepsItsMarginsOnANarrowScreen) {
    SetScreen(320, 568);
    Popup<QuilPopupController>(Message());
    // 320 less 16 on either side; the usual width of 327 would not fit.
    EXPECT_EQ(Part("Card").Width(), 288);
}

TEST_F(PopupsTest, BackRunsTheFirstButtonUnlessTheDataSaysOtherwise) {
    QuilPopupData data = Message();
    data.button2Data = {"Two", Note("two")};
    Popup<QuilPopupController>(data);
    // Back stands in for the first button, so "one" is logged and the popup stays open, as the tap
    // on "Two" shows.
    PressBack();
    TapOn("Two");
    EXPECT_THAT(TakeLog(), ElementsAre("one", "two"));
    EXPECT_EQ(TopScreen(), "message");
    Close();

    // An action that is set but empty differs from one that was never set: back now closes the
    // popup and does not run the first button.
    data.backButtonClick = Action();
    Popup<QuilPopupController>(data);
    TapOn("One");
    PressBack();
    EXPECT_THAT(TakeLog(), ElementsAre("one"));
    EXPECT_EQ(TopScreen(), "ground");
}

TEST_F(PopupsTest, MessageStillWorksAfterAFullWindowHasHiddenIt) {
    Popup<QuilPopupController>(Message());
    Open<LoadingScreen>(Action());
    Windows().Back();
    RunFor(1);
    EXPECT_EQ(TopScreen(), "message");
    TapOn("One");
    EXPECT_THAT(TakeLog(), ElementsAre("one"));
}

TEST_F(PopupsTest, SliderSnapsBackFromNineAndTurnsAtTen) {
    Popup<QuilSliderPopupController>(Slider(3));
    // 9 is below the threshold: the sound plays and the page is told as 0 to 0, but the strip
    // returns to 0. The swipe of 10 then turns the page.
    Swipe(-9);
    RunFrames(20);
    EXPECT_EQ(StripX(), 0);
    Swipe(-10);
    RunFrames(17);
    // Still short of -327, the width of one page, after 17 frames, and there two frames later.
    EXPECT_GT(StripX(), -327);
    RunFrames(2);
    EXPECT_EQ(StripX(), -327);
    EXPECT_THAT(TakeLog(), ElementsAre("sound", "0>0", "sound", "0>1"));

    // A drag that catches the strip on its way lets it go on to the page that it was heading for.
    TapOn("On");
    Swipe(2);
    RunFrames(20);
    EXPECT_EQ(StripX(), -654);
    TakeLog();
    // There is no page after the third, so even a long swipe gives neither a sound nor a page
    // change.
    Swipe(-100);
    RunFor(1.5);
    EXPECT_EQ(StripX(), -654);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(PopupsTest, SliderIsLeftOnlyThroughItsLastPage) {
    auto& popup = Popup<QuilSliderPopupController>(Slider(3));
    PressBack();
    EXPECT_THAT(TakeLog(), IsEmpty());

    std::vector<int> pages;
    for (int tap = 0; tap < 5; ++tap) {
        TapOn("QuilPaginator");
        pages.push_back(popup.CurrentPageIndex());
        EXPECT_EQ(Part("Card/QuilPaginator/ActiveDot").SiblingIndex(), pages.back());
    }
    // The paginator turns round at both ends: from the last page a tap leads back, from the first
    // one forward again.
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 0, 1));

    // A popup laid over the slider and closed again must not count as the slider's own close.
    Popup<QuilPopupController>(Message());
    Close();
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains("closed")));
    TapOn("On");
    TapOn("End");
    RunFrames(15);
    // "On" logs its own action before the sound, while "End" plays the sound first; "closed" comes
    // only once the popup is left.
    EXPECT_THAT(TakeLog(), ElementsAre("next", "sound", "1>2", "sound", "done", "closed"));
}

// A last page's callback may open the next popup of a chain: the slider's close is its own, not the newcomer's.
TEST_F(PopupsTest, SliderWhoseDoneOpensAnotherPopupLeavesThatOneUp) {
    QuilSliderPopupData data = Slider(1);
    // Replaces the action that logs "done", so that word is absent from the log below.
    data.onClickDone = {this, [this] { Windows().Open<QuilPopupController>(Message(), true); }};
    Popup<QuilSliderPopupController>(data);
    TapOn("End");
    RunFor(1);
    EXPECT_EQ(TopScreen(), "message");
    EXPECT_THAT(TakeLog(), ElementsAre("sound", "closed"));
    Close();
    EXPECT_EQ(TopScreen(), "ground");
}

TEST_F(PopupsTest, ReusedSliderShowsItsNewTextsAndPages) {
    QuilSliderPopupData data = Slider(3);
    data.pages[1].contentTemplate = Block(140);
    data.initialPageIndex = 2;
    Popup<QuilSliderPopupController>(data);
    // Opens directly on the third page, at -2 * 327 = -654, without telling a page change.
    EXPECT_EQ(StripX(), -654);
    EXPECT_THAT(TakeLog(), IsEmpty());
    const Node& text = Part("Card/Pages/Viewport/Strip/Page/Text");
    EXPECT_EQ(text.AnchoredPosition().y, -164);
    // What the card holds besides the block and its foot. It is kept for the second popup, whose
    // card must follow its own lower block.
    const float aroundBlock = 32 + Part("Card/Title").Height() + 32 + 24 + text.Height();
    EXPECT_FLOAT_EQ(Part("Card").Height(), aroundBlock + 140 + 134);
    Close();

    data = Slider(1);
    data.buttonDoneKey = "Collect";
    Popup<QuilSliderPopupController>(data);
    EXPECT_TRUE(IsVisible("Collect"));
    EXPECT_FALSE(IsVisible("ActiveDot"));
    // A single page has no dots, so the foot takes 106 and not 134, and the block is 100 instead
    // of 140.
    EXPECT_FLOAT_EQ(Part("Card").Height(), aroundBlock + 100 + 106);
}

TEST_F(PopupsTest, SliderTellsItsOpenerTheInitialPageAndNothingElse) {
    QuilSliderPopupData data = Slider(3);
    data.initialPageIndex = 2;
    data.onPopupOpen = {this, [this](int page) { Note(Format("open {0}", page))(); }};
    Popup<QuilSliderPopupController>(data);
    EXPECT_THAT(TakeLog(), ElementsAre("open 2"));
    EXPECT_TRUE(IsVisible("End"));
}

TEST_F(PopupsTest, SlidedPopupKeepsPagesByIdAndReportsItsSteps) {
    const auto page = [](int id, float width) {
        return TutorialPage{id,
                            ui::UiTemplate::Of<Node>([=] { return ui::Element(std::to_string(id)).Size(width, 100); })};
    };
    auto& popup = Popup<Steps>(PagesSettings{{{page(1, 300), page(2, 320), page(3, 340)}}});
    // Remembers the node of page 2, to see further down whether the same object is used again.
    const Ref<Node> kept = &Part("Card/Pages/Viewport/Strip/2");
    PressBack();
    // Without a threshold, one unit is a swipe already.
    Swipe(-1);
    TapOn("common_next");
    RunFrames(20);
    // Pages may differ in width here, so the third stands at 300 + 320 = 620 and not at a
    // multiple.
    EXPECT_EQ(StripX(), -620);
    TapOn("common_ok");
    RunFrames(15);
    EXPECT_THAT(popup.log, ElementsAre("sound", "2<1", "sound", "3<2", "sound"));
    // Leaving through the last page also makes the settings invalid; new ones are given at the
    // next opening.
    EXPECT_FALSE(popup.IsSettingsValid());

    Steps& again = Popup<Steps>(PagesSettings{{{page(4, 300), page(2, 320)}}});
    again.log.clear();
    EXPECT_TRUE(kept);
    EXPECT_EQ(Part("Card/Pages/Viewport/Strip").ChildCount(), 2);
    // The kept page moves behind the new one that the list puts first.
    EXPECT_EQ(Part("Card/Pages/Viewport/Strip").Child(0)->Name(), "4");
    EXPECT_EQ(Part("Card/Pages/Viewport/Strip").Child(1), kept.Get());
    EXPECT_EQ(Part("Card/QuilPaginator").GetComponentsInChildren<RoundedImage>().size(), 2u);
    EXPECT_EQ(StripX(), 0);

    // A snap shows a page at once and reports it, but the next move still starts from the current page.
    again.Snap(1);
    EXPECT_EQ(StripX(), -300);
    EXPECT_EQ(again.CurrentSlideIndex(), 0);
    EXPECT_TRUE(IsVisible("common_ok"));
    // The snapped page is named on both sides of the entry, since page 2 is taken as the one left
    // as well.
    EXPECT_THAT(again.log, ElementsAre("2<2"));
}

TEST_F(PopupsTest, LoadingScreensReportTheirLife) {
    QuilLoadingScreenData data{Note("back"), Note("close"), Note("subscribe"), Note("unsubscribe"), Note("show")};
    Popup<QuilLoadingScreenController>(data);
    // The order of these two is left open, unlike the order at closing, which is checked exactly.
    EXPECT_THAT(TakeLog(), testing::UnorderedElementsAre("show", "subscribe"));
    TapOn("Back");
    EXPECT_THAT(TakeLog(), ElementsAre("unsubscribe", "close", "back"));

    data.needBackInvokeOnBackButtonClick = false;
    Popup<QuilLoadingScreenController>(data);
    // With the flag off, the back button does nothing and the screen stays on top. The window
    // manager can still close it, as `Close` does.
    PressBack();
    EXPECT_EQ(TopScreen(), "quil_loading_screen");
    Close();
    TakeLog();

    Popup<LoadingScreen>(Note("closed"));
    PressBack();
    // This one is opened with a null transition and no action, so the log must hold the first
    // screen's "closed" just once.
    Open<LoadingScreen>(ui::TransitionPtr(), true);
    PressBack();
    EXPECT_THAT(TakeLog(), ElementsAre("closed"));
}

}  // namespace
}  // namespace veltrix::kit
