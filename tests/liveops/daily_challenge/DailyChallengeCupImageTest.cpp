/*
 * Builds three pieces of daily challenge UI in a test scene, lets frames or simulated seconds
 * pass, and reads the nodes back. Widgets are shown through test::Show, and Into hands the test a
 * Ref to the part it needs. Where a widget takes its parts from underscored fields, the test fills
 * them before the first call that uses them. The online flag and the time scale are shared by the
 * whole process, so the fixtures that change them put them back in their destructors.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarMonth.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/widgets/PopupDefaultAnimation.h"
#include "liveops/daily_challenge/widgets/SerializedLayoutComponents.h"
#include "support/engine/UiTest.h"

// The cup picture's looks while its picture is awaited, the weekday row, and the default popup animation.
namespace veltrix::daily_challenge {
namespace {

using namespace testing;
using Toast = DailyChallengeToastType;

/// A cup with no provider behind it: its picture never comes, as on a device that cannot reach the awards.
class CupImageTest : public test::EngineTest {
protected:
    // Both subscriptions are made before any picture is asked for, so the first state change of a
    // load is recorded too. The flag is set first because the cup looks different offline.
    CupImageTest() {
        Application::SetOnline(true);
        test::Show(*this, DailyChallengeCupImage::Template(awards::AwardResourceType::Thumbnail, 150).Into(cup));
        cup->ToastRequest.Subscribe(this, [this](Toast type) { toasts.push_back(type); });
        cup->CupImageStateChanged.Subscribe(this, [this](bool shown, bool) { states.push_back(shown); });
    }
    ~CupImageTest() override { Application::SetOnline(true); }

    // Activity is read through the hierarchy, so a loader under a hidden parent counts as not
    // shown.
    bool LoaderShown() const { return cup->_cupPlaceholderLoader->GetNode()->IsActiveInHierarchy(); }

    Ref<DailyChallengeCupImage> cup;
    std::vector<Toast> toasts;
    std::vector<bool> states;
};

TEST_F(CupImageTest, AWaitedPictureShowsTheLoaderForOneCycleThenAsksForTheErrorToastAndLooksOffline) {
    cup->LoadCupSprite(DateTime::From(2026, 3, 1));
    RunFrames(1);
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_TRUE(cup->IsPlaceholderShown());
    EXPECT_TRUE(LoaderShown());
    EXPECT_FALSE(cup->Picture()->IsEnabled()) << "the picture does not draw while it is awaited";

    // Five passes of 1.2 s each.
    RunFor(5.9);
    EXPECT_THAT(toasts, IsEmpty());
    // One frame and 5.9 s stay just short of 5 x 1.2 = 6 s; another 0.2 s crosses it. The toast
    // comes first and the offline look follows within the next 0.4 s.
    RunFor(0.2);
    EXPECT_THAT(toasts, ElementsAre(Toast::error));
    RunFor(0.4);
    EXPECT_TRUE(cup->IsOfflineLookShown());
    EXPECT_FALSE(LoaderShown());
    EXPECT_THAT(toasts, ElementsAre(Toast::error)) << "the look changes, no second toast";
}

TEST_F(CupImageTest, GoingOfflineShowsTheOfflineLookAndAToastAndComingBackStartsANewCycle) {
    cup->LoadCupSprite(DateTime::From(2026, 3, 1));
    RunFor(1);
    Application::SetOnline(false);
    RunFrames(2);
    EXPECT_TRUE(cup->IsOfflineLookShown());
    EXPECT_THAT(toasts, IsEmpty()) << "the toast waits for the look to settle";
    RunFor(0.7);
    EXPECT_THAT(toasts, ElementsAre(Toast::offline));
    EXPECT_FALSE(LoaderShown());

    Application::SetOnline(true);
    RunFor(0.7);
    EXPECT_FALSE(cup->IsOfflineLookShown());
    EXPECT_TRUE(LoaderShown());
    // The cycle counts from the reconnection, not from the first request.
    RunFor(5);
    EXPECT_THAT(toasts, ElementsAre(Toast::offline));
    // Since the reconnection 0.7 + 5 = 5.7 s have passed without an error toast, and 0.5 s more
    // passes the 6 s mark. Counted from the first request, the cycle would have ended before the
    // previous check.
    RunFor(0.5);
    EXPECT_THAT(toasts, ElementsAre(Toast::offline, Toast::error));
}

TEST_F(CupImageTest, AHiddenCupStopsItsCycleWithoutTheErrorToast) {
    cup->LoadCupSprite(DateTime::From(2026, 3, 1));
    RunFor(3);
    // The parent is switched off, not the cup, so the cup goes inactive through its hierarchy. The
    // 3 + 8 = 11 s in all are well past one 6 s cycle.
    cup->GetNode()->Parent()->SetActive(false);
    RunFor(8);
    EXPECT_THAT(toasts, IsEmpty());
}

class CupSizeTest : public test::EngineTest {};

TEST_F(CupSizeTest, ALowCupOnAPhoneFillsItsAnchors) {
    // The device's rectangle leaves a margin of 10 round the cup inside a holder 110 high, so 90 in all.
    const kit::RectTransformSettings inset{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}};
    Ref<DailyChallengeCupImage> cup;
    test::Show(*this, ui::Box(DailyChallengeCupImage::Template(awards::AwardResourceType::Thumbnail, 150)
                                  .With<SerializedRectTransformComponent>(SerializedRectTransform(inset), true)
                                  .Into(cup))
                          .Size(110));
    RunFrames(1);
    // With stretched anchors the height is the holder's plus the size delta: 110 - 20 = 90 as
    // serialized, 110 + 0 once the margin is dropped.
    EXPECT_EQ(cup->GetNode()->SizeDelta(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(cup->GetNode()->Height(), 110);
}

class WeekdayRowTest : public test::EngineTest {};

TEST_F(WeekdayRowTest, LabelsSpreadLikeTheCellsAndAreMirroredInPlaceRightToLeft) {
    std::vector<Ref<Node>> labels;
    std::vector<ui::Element> children;
    for (int i = 0; i < 7; ++i) {
        // The anchor sits on the row's left edge and the pivot in the label's middle, so the x
        // read later is the distance from that edge to the label's centre.
        children.push_back(ui::Element("Label").Size(42, 20).Anchor({0, 0.5f}).Pivot({0.5f, 0.5f}).Into(labels));
    }
    Ref<DailyChallengeCalendarRowLayoutController> row;
    test::Show(
        *this,
        ui::Element("Row").Add(children).Size(350, 20).With<DailyChallengeCalendarRowLayoutController>().Into(row));
    row->_rectWidth = 42;
    row->_paddingsPhone = 16;
    // The controller places the nodes it finds in Rects, so they have to be set before the first
    // UpdateLayout.
    for (int i = 0; i < 7; ++i) row->Rects[i] = labels[i].Get();

    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        row->UpdateLayout(rtl, false);
        // Half a label, the padding, then (350 - 2 * 16 - 7 * 42) / 6 + 42 = 46 per place.
        for (int i = 0; i < 7; ++i) {
            EXPECT_FLOAT_EQ(labels[i]->AnchoredPosition().x, 21 + 16 + 46.0f * static_cast<float>(i)) << i;
            EXPECT_EQ(labels[i]->LocalScale().x, rtl ? -1 : 1);
        }
    }

    // A hidden row waits, unless forced; a wider row lays itself out again with the direction it had.
    row->GetNode()->SetActive(false);
    row->_paddingsPhone = 22;
    row->UpdateLayout(false, false);
    EXPECT_FLOAT_EQ(labels[1]->AnchoredPosition().x, 21 + 16 + 46);
    // Forced, the hidden row takes the new padding: (350 - 2 * 22 - 7 * 42) / 6 + 42 = 44 per
    // place. The unforced call before it left the old 46.
    row->UpdateLayout(true, true);
    EXPECT_FLOAT_EQ(labels[1]->AnchoredPosition().x, 21 + 22 + 44);
    row->GetNode()->SetActive(true);
    row->GetNode()->SetSizeDelta({392, 20});
    // No layout call is made here; the width change alone leads to (392 - 44 - 294) / 6 + 42 = 51
    // per place, and the labels stay mirrored.
    RunFrames(1);
    EXPECT_FLOAT_EQ(labels[1]->AnchoredPosition().x, 21 + 22 + 51);
    EXPECT_EQ(labels[1]->LocalScale().x, -1);
}

class PopupDefaultAnimationTest : public test::EngineTest {
protected:
    PopupDefaultAnimationTest() {
        test::Show(*this, ui::Box(ui::Fill(Color::Black()).Into(background),
                                  ui::Element("Content").Size(200, 100).Into(content))
                              .With<PopupDefaultAnimation>()
                              .Into(animation));
        animation->_background = background;
        animation->_contentCanvasGroup = content;
        animation->_contentTransform = content->GetNode();
    }
    ~PopupDefaultAnimationTest() override { Time::SetScale(1); }

    Ref<PopupDefaultAnimation> animation;
    Ref<Image> background;
    Ref<CanvasGroup> content;
};

TEST_F(PopupDefaultAnimationTest, ShowAndHideRunOnRealTimeAndTheHideEndsWithTheBackground) {
    // A paused game still opens and closes its popups.
    Time::SetScale(0);
    std::vector<std::string> steps;
    animation->PlayShow({this, [&] { steps.push_back("show"); }}, {this, [&] { steps.push_back("shown"); }});
    // The first callback runs inside PlayShow itself, with the background still clear and the
    // content at 0.8 of its size.
    EXPECT_THAT(steps, ElementsAre("show"));
    EXPECT_EQ(background->GetColor().a, 0);
    EXPECT_FLOAT_EQ(content->GetNode()->LocalScale().x, 0.8f);
    RunFor(0.35);
    EXPECT_NEAR(background->GetColor().a, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(content->Alpha(), 1);
    EXPECT_THAT(steps, ElementsAre("show")) << "the content still grows";
    RunFor(0.1);
    EXPECT_THAT(steps, ElementsAre("show", "shown"));
    EXPECT_FLOAT_EQ(content->GetNode()->LocalScale().x, 1);

    steps.clear();
    animation->PlayHide({this, [&] { steps.push_back("hide"); }}, {this, [&] { steps.push_back("hidden"); }});
    // Hiding reports differently from showing: the content is gone after 0.25 s, yet both
    // callbacks wait for the background, which ends between 0.25 and 0.35 s.
    RunFor(0.25);
    EXPECT_FLOAT_EQ(content->Alpha(), 0);
    EXPECT_NEAR(content->GetNode()->LocalScale().x, 0.8f, 1e-4f);
    EXPECT_THAT(steps, IsEmpty()) << "the background has not faded out yet";
    RunFor(0.1);
    EXPECT_THAT(steps, ElementsAre("hide", "hidden"));
    EXPECT_EQ(background->GetColor().a, 0);
}

}  // namespace
}  // namespace veltrix::daily_challenge
