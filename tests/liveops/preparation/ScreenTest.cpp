/*
 * Drives the event preparation screen through its controller and view, with the services around it
 * replaced by a recording fake. A test first prepares the fixture's event record, module flags and
 * services, then OpenScreen() builds the settings from them and opens the window. The settings
 * point at the record instead of copying it, so progress that the screen stores can be read
 * straight from the fixture. RunFor and RunFrames move time on, which lets checks fall at chosen
 * moments of an animation. Several tests close the window with Back() and Settle() and open it
 * again, to check what the kept window carries over.
 */
#include <algorithm>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/ScreenUtils.h"
#include "core/time/KTime.h"
#include "engine/assets/Sprites.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Workers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "liveops/preparation/PreparationData.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"
#include "liveops/preparation/screen/PreparationScreenEventRecord.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"
#include "liveops/preparation/screen/steps/EventPreparationStepsPanel.h"
#include "liveops/preparation/screen/wallet/PreparationEventScreenUiWallet.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace preparation;

// Records what the screen asks for, in counters and lists, and carries nothing out: no popup opens
// and no other screen appears. A test that expects a navigation therefore still has its window to
// close. The fixture holds it by shared pointer, so a test can swap in a new one to start counting
// from zero.
class FakeServices final : public IPreparationScreenServices {
public:
    bool OpenTutorialPopup(std::vector<ui::Element> pages) override {
        tutorialPages = pages.size();
        // The comma operator counts the request first and then returns the flag, so a request is
        // counted even when the popup is reported as not opened.
        return ++tutorials, tutorialOpens;
    }
    bool OpenFinishWinPopup(ui::Element content) override {
        finishContent = std::move(content);
        return ++finishPopups, true;
    }
    void OpenStartScreen() override { ++startScreens; }
    void ReturnToWinScreen() override { ++winScreens; }
    SpritePtr GetWidgetIcon() override { return nullptr; }
    std::string GetTranslation(std::string_view key) override { return std::string(key); }
    const events_ui::CommonEventThemesController* Themes() override { return nullptr; }
    void PlayClickSound() override {}
    void StopAllSounds() override {}
    // Sounds exist unless they are listed as absent, so with the default empty list the answer is
    // true for whatever id is asked.
    bool HasSound(std::string_view id) override { return std::ranges::find(absentSounds, id) == absentSounds.end(); }
    void PlaySound(std::string_view id) override { sounds.emplace_back(id); }
    void SendScreenShown(std::string_view placement) override { shown.emplace_back(placement); }
    void SendScreenAction(std::string_view action) override { actions.emplace_back(action); }
    std::optional<ui::Element> GetModifierBadge() override {
        // No value stands for an event without a modifier; the element is built afresh on each
        // call, as its ownership passes to the caller.
        if (!hasBadge) return std::nullopt;
        return ui::Element("ModifierBadge").Size(30);
    }

    bool tutorialOpens = false;
    bool hasBadge = false;
    int tutorials = 0;
    int winScreens = 0;
    int finishPopups = 0;
    size_t tutorialPages = 0;
    ui::Element finishContent;
    int startScreens = 0;
    std::vector<std::string> sounds;
    // These are views, not copies, so they need text that outlives the fake; the tests fill the
    // list from string literals. The lists of recorded calls own their strings, because the text
    // behind an argument may be gone after the call.
    std::vector<std::string_view> absentSounds;
    std::vector<std::string> shown;
    std::vector<std::string> actions;
};

struct ModuleData final : IPreparationScreenModuleData {
    bool playPressed = false;
    // Starts as already shown, so that the tutorial popup does not come between a test and the
    // screen. The tutorial test sets it to false before opening.
    bool tutorialShown = true;
    bool IsPlayButtonPressed() const override { return playPressed; }
    void SetPlayButtonPressed() override { playPressed = true; }
    bool IsTutorialPopUpShown() const override { return tutorialShown; }
    void SetTutorialPopUpShown() override { tutorialShown = true; }
};

SpritePtr Picture(int width, int height) {
    return Sprite::Create(Texture::Create(width, height));
}

/// An item's picture as a package has it: vector, painted at each size that it is shown at.
SpritePtr VectorPicture(uint32_t id) {
    // The radius depends on the id, so the four items have four different documents: item 1 has a
    // radius of 21 and item 4 a radius of 24. With identical markup, one painted picture could
    // stand in for the others and hide a paint from the count.
    return Sprites::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                                        R"(<circle cx="30" cy="30" r="{}" fill="#C0392B"/></svg>)",
                                        20 + id));
}

/// Three steps of 2, 3 and 3 levels. Item 1 stands from the start, step 0 adds 2, step 1 adds 3 and the night
/// (lighting 100) over items below sorting index 50, step 2 adds the lantern 4 above it.
class PreparationScreenTest : public WindowTest {
protected:
    PreparationScreenTest() {
        event.startItemIds = {1};
        // The second and third numbers are a step's first and last level, and the fifth entry is
        // the list of items it shows. Step 1 spans levels 2 to 4, so it is complete once the
        // progress reaches 5, which is also the first level of step 2.
        event.rewardSteps = {{0, 0, 1, {}, {2}, {}}, {1, 2, 4, {}, {3, 100}, {}}, {2, 5, 7, {}, {4}, {}}};
        // Two days ahead, so the timer has time left unless a test moves the finish.
        event.finishTime = (core::KTime::Now() + TimeSpan::FromDays(2)).ToUnixSeconds();
    }

    EventPreparationScreenSettings Settings() { return Settings(event); }
    // Keeps a pointer to the record it is given, so the record has to stay alive while the screen
    // follows it. Taking the record as a parameter lets a test open the screen for a second event
    // beside the fixture's own.
    EventPreparationScreenSettings Settings(PreparationScreenEventRecord& shown) {
        EventPreparationScreenSettings settings;
        settings.Event = &shown;
        settings.ModuleData = &module;
        settings.Services = services;
        EventPreparationItemsSettings items;
        std::vector<std::optional<EventPreparationItemSettings>> list;
        for (const auto& [id, sorting] :
             std::vector<std::pair<uint32_t, int32_t>>{{1, 10}, {2, 20}, {3, 30}, {4, 60}}) {
            EventPreparationItemSettings item;
            item.id = id;
            item.sortingIndex = sorting;
            // Spreads the items along one row by id: item 1 stands at x 40 and item 3 at x 120.
            // The mirroring test relies on this order from left to right.
            item.position = {40.0f * static_cast<float>(id), 40};
            list.push_back(item);
        }
        items.items = list;
        // The threshold of 50 falls between the sorting indices of items 3 (30) and 4 (60), so the
        // night covers items 1 to 3 and leaves the lantern out.
        items.lighting = {EventPreparationLightingSettings{100, LightingOverlayType::Multiply, kNight, 50}};
        settings.FieldSettings.SetData("background", {400, 600}, items);
        settings.Background = Picture(400, 600);
        EventPreparationLoadedSprites sprites;
        for (uint32_t id = 1; id <= 4; ++id) {
            // The flag is read here, while the settings are built, so a test has to set it before
            // it opens the screen.
            sprites.sprites.emplace_back(id, vectorItems ? VectorPicture(id) : Picture(60, 60));
        }
        settings.ItemsSpritesSettings = {sprites};
        settings.TutorialPages = {ui::Element("Page"), ui::Element("Page")};
        settings.FinishWinContent = ui::Element("WinContent");
        // The mode is read once, at this point. A currency test must set levelsMode on the record
        // before it calls Settings() or OpenScreen(), or the settings lack the wallet animation
        // and the icon.
        if (shown.IsCurrencyMode()) {
            settings.WalletAnimationSettings.emplace();
            settings.CurrencyFlyIcon = flyIcon;
        }
        return settings;
    }

    // Builds new settings on each call, so changes made to the event, the services or the flags
    // since the last opening are picked up. The reference it returns is to the controller's view.
    EventPreparationScreenView& OpenScreen() { return *Open<EventPreparationScreenController>(Settings()).View(); }

    // Gives 0 for an item that does not exist yet, or that is inactive itself or through a parent,
    // so a caller can poll it from the first frame without a null check.
    static float Alpha(EventPreparationScreenView& view, uint32_t id) {
        const EventPreparationItem* item = view.ItemsContainer()->GetItem(id);
        return item && item->GetNode()->IsActiveInHierarchy() ? item->GetImage()->Alpha() : 0;
    }

    // Looks at the item's own active flag and not at its opacity, so an item that is still fading
    // in already counts as visible. Use Alpha() where the moment of appearing matters.
    bool Visible(EventPreparationScreenView& view, uint32_t id) {
        for (EventPreparationItem* item : view.ItemsContainer()->Items()) {
            if (item->Settings().id == id && item->GetNode()->IsActiveSelf()) return true;
        }
        return false;
    }

    static constexpr Color kNight{0.3f, 0.35f, 0.8f, 1};
    bool vectorItems = false;
    SpritePtr flyIcon = Picture(16, 16);
    PreparationScreenEventRecord event;
    ModuleData module;
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
};

TEST_F(PreparationScreenTest, AFreshEventPointsAtPlayAfterTwoSeconds) {
    EventPreparationScreenView& view = OpenScreen();
    EXPECT_EQ(services->shown, std::vector<std::string>{""});
    EXPECT_EQ(event.screenOpenings, 1);
    EventPreparationTutorialHand* hand = view.TutorialHand();
    // Stops 0.2 seconds short of the two-second wait: the hand already hangs on the button, but is
    // still clear. The next run ends at 2.3 seconds, when the fade has to be more than half done.
    RunFor(1.8);
    EXPECT_EQ(hand->GetNode()->Parent(), view.ActionButton()->GetNode());
    EXPECT_FLOAT_EQ(hand->GetNode()->GetComponent<Image>()->Alpha(), 0) << "still waiting";
    RunFor(0.5);
    EXPECT_GT(hand->GetNode()->GetComponent<Image>()->Alpha(), 0.5f);

    int requested = 0;
    // The check inside the handler runs only if the tap raises the request, so the count after the
    // tap is what proves that it ran.
    event.levelRequested = {this, [&](Node* playButton) {
                                ++requested;
                                EXPECT_EQ(playButton, view.ActionButton()->GetNode()) << "started from the button";
                            }};
    Tap(*this, view.ActionButton());
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(module.playPressed);
}

TEST_F(PreparationScreenTest, InArabicTheSceneKeepsEachDecorationOnItsSide) {
    event.eventProgress = 7;
    // The language is set before the window opens, because the mirrored layout is what this test
    // needs from the start.
    Strings().SetLanguage("ar");
    EventPreparationScreenView& view = OpenScreen();
    // By then the first step has slid in from a step before the strip and filled, and the replay made its items.
    RunFor(2);
    // A negative determinant means that the transform reflects its content. Without this check the
    // test would also pass in a window that was not mirrored at all, and would prove nothing.
    ASSERT_LT(view.GetNode()->LocalToWorld().Determinant(), 0) << "the window is mirrored";
    EventPreparationItem* first = view.ItemsContainer()->GetItem(1);
    EventPreparationItem* last = view.ItemsContainer()->GetItem(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // The first stands left of the last, as the scene was drawn, and neither is turned round.
    EXPECT_LT(first->GetNode()->WorldRect().x, last->GetNode()->WorldRect().x);
    for (EventPreparationItem* item : {first, last}) {
        const Image* image = item->GetImage();
        // A picture appears turned round when its transform reflects it and the image does not
        // undo that. Either an unreflected transform or an unmirrored image is accepted.
        EXPECT_FALSE(image->GetNode()->LocalToWorld().Determinant() < 0 && !image->IsUnmirrored());
    }
}

TEST_F(PreparationScreenTest, ANewStepLocksTheScreenThenShowsItsItemsAndMovesOn) {
    // Progress 2 was shown last and 5 is reached now. Step 0 (levels 0 and 1) was therefore
    // complete before, and step 1 (levels 2 to 4) is the one that plays.
    event.eventProgress = 5;
    event.lastAwardedEventProgress = 2;
    EventPreparationScreenView& view = OpenScreen();
    EXPECT_FALSE(view.ActionButton()->IsInteractable()) << "locked while the step plays";
    EXPECT_FALSE(Visible(view, 3));
    EXPECT_EQ(event.lastAwardedEventProgress, 2);

    // At 1.5 seconds the progress is stored although item 3 is still to be checked; the box and
    // the item are looked at after 3 seconds, and the unlocked controls after 7.
    RunFor(1.5);
    EXPECT_EQ(event.lastAwardedEventProgress, 5) << "stored as the gift starts";
    RunFor(1.5);
    EXPECT_EQ(services->sounds.front(), "um_ev_preparation_animation");
    EXPECT_TRUE(Visible(view, 3));
    RunFor(4);
    EXPECT_TRUE(view.ActionButton()->IsInteractable());
    EXPECT_EQ(view.LevelsPanel()->GetItem(2)->Data()->State, EventPreparationStepState::Current);
    // The night tints the background and the items under it, but not what lies above.
    const MaterialPtr& night = view.ItemsContainer()->CurrentLightingMaterial();
    // Both comparisons are of pointers: the background and item 1 must share the very material
    // that the container holds, so that a change to its colour reaches them together.
    EXPECT_EQ(view.Field()->Center()->GetMaterial(), night);
    EXPECT_EQ(night->GetColor(PropertyId("_Color1")), kNight);
    EXPECT_EQ(view.ItemsContainer()->GetItem(1)->GetMaterial(), night);
}

TEST_F(PreparationScreenTest, TheGiftSoundsAsTheBoxOpensAndEachNewItemAsItLands) {
    // The package's own opening sound wins; without it the plain box sound stands in.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{}, "um_ev_preparation_animation"},
        {{"um_ev_preparation_animation"}, "um_ev_preparation_box_opening"},
    };
    for (const auto& [absent, opening] : cases) {
        SCOPED_TRACE(opening);
        // The new fake has to be in place before OpenScreen(), which hands the pointer over in the
        // settings. It also keeps the first case's sounds out of the second case's counts.
        services = std::make_shared<FakeServices>();
        services->absentSounds = absent;
        event.eventProgress = 5;
        // Put back for the second case, as the replay of the first one has stored 5 here and
        // nothing would be left to play.
        event.lastAwardedEventProgress = 2;
        OpenScreen();
        RunFor(1.5);
        EXPECT_TRUE(services->sounds.empty()) << "nothing before the box opens";
        RunFor(1.5);
        ASSERT_FALSE(services->sounds.empty());
        EXPECT_EQ(services->sounds.front(), opening);
        RunFor(4);
        // One item (3) lands in this step; the night is lighting, not an item.
        EXPECT_EQ(std::ranges::count(services->sounds, "um_ev_preparation_item_placement"), 1);
        // Adds up both opening sounds, so the check fails if the fallback plays on top of the
        // package's own sound as well as if neither plays.
        EXPECT_EQ(std::ranges::count(services->sounds, "um_ev_preparation_box_opening") +
                      std::ranges::count(services->sounds, "um_ev_preparation_animation"),
                  1);
        Windows().Back();
        Settle();
    }
}

TEST_F(PreparationScreenTest, LeavingMidwayReplaysNothingOnTheNextOpening) {
    using enum PreparationScreenLevelsMode;
    struct Case {
        const char* name;
        PreparationScreenLevelsMode mode;
        double leave;
        /// Whether the replay had reached the point where it stores the progress.
        bool isStored;
    };
    // The moments lie around the one at which the replay stores the progress: at 0.5 seconds it
    // still reads 2, and at 1.8 it reads 5. In currency mode the units are still on their way at
    // 0.7 seconds.
    for (const Case& each : {Case{"in the step's count", Default, 0.5, false}, Case{"in the gifts", Default, 1.8, true},
                             Case{"in the spend", Currency, 0.7, false}}) {
        SCOPED_TRACE(each.name);
        event.levelsMode = each.mode;
        event.eventProgress = 5;
        event.lastAwardedEventProgress = 2;
        OpenScreen();
        RunFor(each.leave);
        EXPECT_EQ(event.lastAwardedEventProgress, each.isStored ? 5 : 2);
        Windows().Back();
        Settle();
        // Closing the window has to store the progress itself when the replay had not got that
        // far. Otherwise the next opening would play the same step again.
        EXPECT_EQ(event.lastAwardedEventProgress, 5);

        // Counted after the window has closed, so that sounds of the interrupted replay are part
        // of the baseline and only those of the second opening could change it.
        const size_t played = services->sounds.size();
        EventPreparationScreenView& again = OpenScreen();
        EXPECT_TRUE(Visible(again, 3)) << "there at once";
        RunFor(3);
        EXPECT_EQ(services->sounds.size(), played) << "no gift opens again";
        EXPECT_TRUE(again.ActionButton()->IsInteractable());
        Windows().Back();
        Settle();
    }
}

TEST_F(PreparationScreenTest, TheKeptWindowReplaysTheNextStepWhenItOpensAgain) {
    // Progress 2 completes step 0 alone, so the first opening plays item 2 in. That replay stores
    // 2, which leaves just step 1 to play when the progress goes to 5.
    event.eventProgress = 2;
    event.lastAwardedEventProgress = 1;
    OpenScreen();
    RunFor(7);
    Windows().Back();
    Settle();
    event.eventProgress = 5;
    EventPreparationScreenView& again = OpenScreen();
    EXPECT_EQ(again.GetNode()->GetComponentsInChildren<EventPreparationScreenBottomContent>(true).size(), 1u)
        << "configured again, the view replaces its bottom content";
    EXPECT_FALSE(Visible(again, 3));
    RunFor(7);
    EXPECT_EQ(event.lastAwardedEventProgress, 5);
    EXPECT_TRUE(Visible(again, 3));
    // Item 2 was animated in during the first opening. It must be back at its full size and not
    // keep a scale left over from that animation.
    EXPECT_EQ(again.ItemsContainer()->GetItem(2)->GetNode()->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(again.LevelsPanel()->GetItem(2)->Data()->State, EventPreparationStepState::Current);
}

TEST_F(PreparationScreenTest, AWonEventOpensItsFinishPopupOnceAtTheEndOfItsReplay) {
    // Step 2 ends with level 7, so going from 7 to 8 completes the last step and brings in the
    // lantern.
    event.eventProgress = 8;
    event.lastAwardedEventProgress = 7;
    event.isWin = true;
    EventPreparationScreenView& view = OpenScreen();
    RunFor(8);
    EXPECT_TRUE(Visible(view, 4));
    EXPECT_EQ(services->finishPopups, 1);
    EXPECT_TRUE(services->finishContent) << "with the block loaded with the screen";
    // The screen sets this flag on the record once the popup has been requested. The
    // completed-event test starts with it set and expects no popup.
    EXPECT_TRUE(event.needSkipFinishPopup);
    EXPECT_FLOAT_EQ(view.LevelsPanel()->GetNode()->GetComponent<CanvasGroup>()->Alpha(), 0) << "the steps go";
}

TEST_F(PreparationScreenTest, InCurrencyModeTheSpentUnitsFlyFromTheWallet) {
    event.levelsMode = PreparationScreenLevelsMode::Currency;
    // Two units are spent (4 less 2) and the balance after the spend is 1, so the wallet has to
    // open at 3 and count down to 1. Progress 4 does not complete step 1, so no gift follows the
    // flight.
    event.eventProgress = 4;
    event.lastAwardedEventProgress = 2;
    event.currentBalance = 1;
    EventPreparationScreenView& view = OpenScreen();
    EXPECT_TRUE(view.Wallet()->Root()->IsActiveSelf());
    EXPECT_EQ(view.Wallet()->CurrentValue(), 3) << "the balance before the spend";
    RunFor(0.7);
    // An assertion and not an expectation, because the next check takes the fly layer's first
    // child and needs one to be there.
    ASSERT_GT(view.Wallet()->FlyingCount(), 0);
    EXPECT_EQ(view.Wallet()->FlyLayer()->Child(0)->GetComponent<Image>()->GetSprite(), flyIcon)
        << "the units show the settings' own icon";
    RunFor(3);
    EXPECT_EQ(view.Wallet()->CurrentValue(), 1);
    EXPECT_EQ(view.Wallet()->FlyingCount(), 0);
    EXPECT_EQ(event.lastAwardedEventProgress, 4);
}

TEST_F(PreparationScreenTest, InCurrencyModeNothingSpentShowsTheStepBeforeAndOnlyRunsThePanel) {
    event.levelsMode = PreparationScreenLevelsMode::Currency;
    event.eventProgress = 3;
    event.lastAwardedEventProgress = 3;
    event.currentBalance = 2;
    EventPreparationScreenView& view = OpenScreen();
    EventPreparationStepsPanel* panel = view.LevelsPanel();
    EXPECT_EQ(view.Wallet()->CurrentValue(), 2);
    // Read before any time has passed, while the panel still stands at the step before. The later
    // position is compared with this one to show that the panel moved.
    const float back = panel->Scroll()->HorizontalNormalizedPosition();
    EXPECT_FALSE(view.ActionButton()->IsInteractable());
    RunFor(4);
    EXPECT_EQ(view.Wallet()->FlyingCount(), 0) << "nothing flies";
    EXPECT_GT(panel->Scroll()->HorizontalNormalizedPosition(), back) << "the start animation moves on to the step";
    EXPECT_TRUE(view.ActionButton()->IsInteractable());
    EXPECT_EQ(event.lastAwardedEventProgress, 3);
}

TEST_F(PreparationScreenTest, ACompletedStepBurstsItsGiftThenShowsItsItemsOneByOneAndScrollsOn) {
    // Item 4 is moved into step 1 so that the step has two items to show and the gap between them
    // can be measured. The night stays in the list as lighting.
    event.rewardSteps[1].showItemIds = {3, 4, 100};
    event.eventProgress = 5;
    event.lastAwardedEventProgress = 2;
    EventPreparationScreenView& view = OpenScreen();
    EventPreparationStepsPanel* panel = view.LevelsPanel();
    const EventPreparationComplexParticleSystem* gift = view.ParticleSystemsContainer()->GetNewGiftBoxParticleSystem();
    // One live system among the parts of the effect is enough to count as a burst.
    const auto burst = [gift] {
        return std::ranges::any_of(gift->ParticleSystems(),
                                   [](const ParticleSystem* system) { return system->IsAlive(); });
    };
    ASSERT_FALSE(burst());
    ASSERT_FLOAT_EQ(Alpha(view, 3), 0);

    // When each thing first happens, in seconds from the opening.
    std::optional<double> burstAt, item3At, item4At, scrolledAt, unlockedAt;
    const float start = panel->Scroll()->HorizontalNormalizedPosition();
    float scrolledFrom = start;
    // Goes on for at most 480 frames, or 8 seconds, and ends as soon as the controls unlock. With
    // steps of one frame, the recorded moments are exact to a sixtieth of a second.
    for (int frame = 1; frame <= 8 * 60 && !unlockedAt; ++frame) {
        RunFor(1 / 60.0);
        const double now = frame / 60.0;
        if (!burstAt && burst()) burstAt = now;
        // Both items are timed at the same half opacity, so the time that the fade takes cancels
        // out of the difference between them.
        if (!item3At && Alpha(view, 3) > 0.5f) item3At = now;
        if (!item4At && Alpha(view, 4) > 0.5f) item4At = now;
        // The start animation scrolls to the current step; the scroll on to the next comes after the items.
        if (item3At && !scrolledAt && std::abs(panel->Scroll()->HorizontalNormalizedPosition() - scrolledFrom) > 0.01f)
            scrolledAt = now;
        // Follows the panel until item 3 appears and then stays fixed. The start animation
        // therefore moves the reference along with it, and what counts as the later scroll is a
        // change of more than 0.01 from the last position before the item.
        if (!item3At) scrolledFrom = panel->Scroll()->HorizontalNormalizedPosition();
        if (view.ActionButton()->IsInteractable()) {
            unlockedAt = now;
        } else {
            EXPECT_FALSE(view.HelpButton()->IsInteractable()) << "at " << now;
        }
    }
    // The optionals are dereferenced below, which is undefined for an empty one, so the test stops
    // here if something did not happen within the limit.
    ASSERT_TRUE(burstAt && item3At && item4At && scrolledAt && unlockedAt);
    EXPECT_LT(*burstAt, *item3At) << "the gift bursts over the field before its items come";
    EXPECT_GT(*item4At, *item3At) << "one after the other";
    EXPECT_LT(*item4At - *item3At, 0.3) << "a twelfth of a second apart, give or take a frame of fading";
    // Equality is allowed here and for the unlocking, since two events that fall within one frame
    // get the same time.
    EXPECT_GE(*scrolledAt, *item3At);
    EXPECT_GE(*unlockedAt, *scrolledAt) << "the controls stay locked until the panel has moved on";
    EXPECT_NE(panel->Scroll()->HorizontalNormalizedPosition(), start);
    EXPECT_EQ(panel->GetItem(2)->Data()->State, EventPreparationStepState::Current);
}

TEST_F(PreparationScreenTest, TwoNewStepsOpenOneGiftTogetherOrOneEachInTurn) {
    // Steps 0 and 1 are both new: with the balance's parallel flag one box bursts and their items land together.
    for (const auto [parallel, gifts] : {std::pair{true, 1}, std::pair{false, 2}}) {
        SCOPED_TRACE(parallel);
        services = std::make_shared<FakeServices>();
        event.eventProgress = 5;
        // Progress 1 lies within step 0 and 5 is past step 1, so two steps are complete but not
        // yet shown. It is set in each pass because the replay stores 5.
        event.lastAwardedEventProgress = 1;
        event.isParallelAnimation = parallel;
        EventPreparationScreenView& view = OpenScreen();
        for (int frame = 0; frame < 12 * 60 && !view.ActionButton()->IsInteractable(); ++frame) RunFor(1 / 60.0);
        ASSERT_TRUE(view.ActionButton()->IsInteractable()) << "the replay ended";
        EXPECT_EQ(std::ranges::count(services->sounds, "um_ev_preparation_animation"), gifts);
        // In parallel the two items land at the same time with a single sound; in turn they land
        // separately with one sound each. Both counts therefore equal the number of gifts.
        EXPECT_EQ(std::ranges::count(services->sounds, "um_ev_preparation_item_placement"), gifts);
        EXPECT_TRUE(Visible(view, 2) && Visible(view, 3));
        EXPECT_EQ(view.LevelsPanel()->GetItem(2)->Data()->State, EventPreparationStepState::Current);
        Windows().Back();
        Settle();
    }
}

TEST_F(PreparationScreenTest, TheFramesOfTheGiftsPaintNoVectorPicture) {
    // Two steps played at once: the box flies through many sizes, and two items' effects rise from their silhouettes.
    event.eventProgress = 5;
    event.lastAwardedEventProgress = 1;
    event.isParallelAnimation = true;
    vectorItems = true;
    // Pictures that were painted earlier would be served from this shared cache, and a paint
    // missing from the preparation would go unnoticed.
    SvgPaintCache::Shared().Clear();
    Screenshot();
    Graphics::Current()->SetDrawing(true);
    EventPreparationScreenView& view = OpenScreen();

    SvgPaintCache& cache = SvgPaintCache::Shared();
    bool flew = false;
    size_t painted = 0;
    for (int frame = 0; frame < 6 * 60 && !view.ActionButton()->IsInteractable(); ++frame) {
        // What the workers paint beside the frames is left out.
        Workers::WaitUntilIdle();
        // The counter keeps growing, so the frame's own share is the difference. It is read once
        // the workers are idle, which leaves out the paints they had finished before the frame.
        const size_t before = cache.Paints();
        RunFrames();
        const Node* flight = view.GetNode()->Find("GiftBoxFlight");
        // Until the box first flies the frames belong to the preparation and are not counted. The
        // flag stays set afterwards, so frames after the flight still count although its node may
        // be inactive again.
        if (!flew && !(flight && flight->IsActiveSelf())) {
            EXPECT_EQ(Alpha(view, 3), 0) << "painting ahead shows nothing";
            continue;
        }
        flew = true;
        // Waits again before reading the counter, so that a paint which this frame handed to the
        // workers is charged to it.
        Workers::WaitUntilIdle();
        painted += cache.Paints() - before;
    }
    ASSERT_TRUE(flew);
    EXPECT_TRUE(view.ActionButton()->IsInteractable()) << "the replay ended";
    EXPECT_TRUE(Visible(view, 2) && Visible(view, 3));
    EXPECT_EQ(painted, 0) << "each was painted ahead on the workers";
}

TEST_F(PreparationScreenTest, BackReturnsToWhereTheScreenWasOpenedFrom) {
    struct Case {
        bool fromWinScreen;
        bool byKey;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "from the win screen " << c.fromWinScreen << ", by the key " << c.byKey);
        services = std::make_shared<FakeServices>();
        // Built by hand instead of through OpenScreen(), which offers no place to change the
        // settings before they are used.
        EventPreparationScreenSettings settings = Settings();
        settings.ReturnToWinScreen = c.fromWinScreen;
        EventPreparationScreenView& view = *Open<EventPreparationScreenController>(std::move(settings)).View();
        RunFor(0.2);
        if (c.byKey) {
            PressBack();
        } else {
            Tap(*this, view.BackButton());
        }
        // Both counters are checked in each case, so going to the right screen and also to the
        // wrong one would fail.
        EXPECT_EQ(services->winScreens, c.fromWinScreen ? 1 : 0);
        EXPECT_EQ(services->startScreens, c.fromWinScreen ? 0 : 1);
        EXPECT_EQ(services->actions, std::vector<std::string>{"back"});
        Windows().Back();
        Settle();
    }
}

TEST_F(PreparationScreenTest, ACompletedEventHidesItsStepsAndItsButtonLeadsToTheStartScreen) {
    event.eventProgress = event.lastAwardedEventProgress = 8;
    // The win alone would ask for the finish popup; the second flag says that it has been shown,
    // and the test expects no request.
    event.isWin = event.needSkipFinishPopup = true;
    event.state = PreparationScreenEventState::Completed;
    EventPreparationScreenView& view = OpenScreen();
    RunFor(0.2);
    EXPECT_FALSE(view.LevelsPanel()->GetNode()->IsActiveSelf());
    EXPECT_TRUE(view.CompletedTitle()->IsActiveSelf());
    EXPECT_FALSE(view.Title()->IsActiveSelf());
    // Won with time still to run: the holiday is not over, it is ready. The title is the event's own text.
    EXPECT_EQ(view.CompletedTitleText()->Key(), "um_holiday_finish_title");
    EXPECT_TRUE(view.CompletedTitleText()->IsInitialized());
    EXPECT_EQ(view.CompletedTitleText()->EventId(), event.eventId);
    EXPECT_TRUE(Visible(view, 4)) << "the whole scene at once";
    EXPECT_EQ(services->finishPopups, 0) << "shown before";
    Tap(*this, view.ActionButton());
    EXPECT_EQ(services->actions, std::vector<std::string>{"main"});
    EXPECT_EQ(services->startScreens, 1);
    Windows().Back();
    Settle();

    // The screen opens again for another event that ran out unwon: its texts are that event's.
    event.eventId += 1;
    event.isWin = false;
    event.state = PreparationScreenEventState::Finished;
    EventPreparationScreenView& again = OpenScreen();
    RunFor(0.2);
    for (const auto* text : again.GetNode()->GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true)) {
        EXPECT_TRUE(text->IsInitialized()) << text->Key();
        EXPECT_EQ(text->EventId(), event.eventId) << text->Key();
    }
    EXPECT_EQ(again.CompletedTitleText()->Key(), "um_holiday_completed_title");
}

TEST_F(PreparationScreenTest, TheFirstScreenOpensTheTutorialAndWiresNothingUntilItCloses) {
    // Overrides the default of the module data, which would otherwise suppress the popup.
    module.tutorialShown = false;
    services->tutorialOpens = true;
    int requested = 0;
    event.levelRequested = {this, [&](Node*) { ++requested; }};
    OpenScreen();
    RunFor(2.5);
    EXPECT_EQ(services->tutorials, 1);
    EXPECT_EQ(services->tutorialPages, 2u) << "the pages loaded with the screen";
    EXPECT_TRUE(module.tutorialShown);
    // The fake shows no popup, so the key reaches the screen itself. An empty action list then
    // shows that its back handler was not connected.
    PressBack();
    EXPECT_TRUE(services->actions.empty()) << "the popup is on its way: not even the back key is wired";

    // The screen is subscribed again, as when the popup over it closes, and wires its buttons.
    Windows().Back();
    Settle();
    EventPreparationScreenView& again = OpenScreen();
    RunFor(2.5);
    // The fake is deliberately the same one as before, so a count that is still 1 means the second
    // opening made no request.
    EXPECT_EQ(services->tutorials, 1) << "once for the module";
    Tap(*this, again.ActionButton());
    EXPECT_EQ(requested, 1);

    // The pages come by themselves once for the module, whatever the mode of the events that follow.
    Windows().Back();
    Settle();
    event.levelsMode = PreparationScreenLevelsMode::AnyLevel;
    OpenScreen();
    RunFor(2.5);
    EXPECT_EQ(services->tutorials, 1);
}

TEST_F(PreparationScreenTest, ModifierBadgesShowOnlyOutsideTheDefaultModeAndBeforeTheWin) {
    services->hasBadge = true;
    struct Case {
        PreparationScreenLevelsMode mode;
        bool won;
        bool shown;
    };
    for (const Case c : {Case{PreparationScreenLevelsMode::Default, false, false},
                         Case{PreparationScreenLevelsMode::AnyLevel, false, true},
                         Case{PreparationScreenLevelsMode::AnyLevel, true, false},
                         Case{PreparationScreenLevelsMode::Currency, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        event.levelsMode = c.mode;
        event.isWin = c.won;
        EventPreparationScreenView& view = OpenScreen();
        Node* parent = view.BottomContent()->ButtonBadgeParent();
        EXPECT_EQ(parent->ChildCount(), c.shown ? 1 : 0);
        // The bottom content is replaced on each opening. A second child here would mean that the
        // one from the previous case had been left behind.
        EXPECT_EQ(view.BottomContent()->GetNode()->Parent()->ChildCount(), 1) << "the kept window builds it afresh";
        Windows().Back();
        Settle();
    }
}

TEST_F(PreparationScreenTest, TheWalletAreaSharesTheFreeHeightAndTheCanvasSortsOnlyAtAnOrder) {
    Node* root = Node::Create("Root");
    Node* area = Node::Create("Area", root);
    auto* configurator = root->AddComponent<EventPreparationScreenDynamicConfigurator>(root, area);
    EventPreparationScreenDynamicConfiguratorSettings settings;  // 88 above, 146 below, 118 high on a phone
    // The area's y is minus the top space and its share of what is free. A height of 552 leaves
    // 552 - 88 - 146 - 118 = 200; equal shares put 100 above it and give -188, while 3 to 1 puts
    // 150 above and gives -238. At 352 nothing is free, which gives -88.
    struct Case {
        float height;
        float topShare;
        float bottomShare;
        float y;
    };
    // Two zero shares put the whole free height below the area rather than the area nowhere.
    for (const Case c :
         {Case{88 + 146 + 118, 1, 1, -88}, Case{552, 1, 1, -188}, Case{552, 3, 1, -238}, Case{552, 0, 0, -88}}) {
        settings.DynamicTopSpacePercent = c.topShare;
        settings.DynamicBottomSpacePercent = c.bottomShare;
        root->SetSize({390, c.height});
        configurator->Init(settings);
        configurator->Configure();
        EXPECT_FLOAT_EQ(area->AnchoredPosition().y, c.y) << c.height << " " << c.topShare;
    }
    // A pivot moved to the centre takes the position along by the scaled size, so the rectangle stays in place.
    Node* rect = Node::Create("Rect", root);
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 50});
    rect->SetLocalScale(Vec2(2, 1));
    rect->SetLocalPosition({10, 20});
    // The pivot moves by half of the scaled size, 200 by 50, so the position goes from (10, 20) to
    // (110, 45). Without the scale, x would come to 60 and the rectangle would jump.
    SetPivot(*rect, {0.5f, 0.5f});
    EXPECT_EQ(rect->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->LocalPosition(), Vec2(110, 45));
    Destroy(root);

    EventPreparationScreenView& view = OpenScreen();
    Canvas* canvas = view.GetNode()->GetComponent<Canvas>();
    view.ConfigureCanvasSortingOrder(40);
    EXPECT_TRUE(canvas->OverridesSorting());
    EXPECT_EQ(view.SortingOrder(), 40);
    // A negative order switches the override off again, instead of sorting the canvas at -1.
    view.ConfigureCanvasSortingOrder(-1);
    EXPECT_FALSE(canvas->OverridesSorting());
}

TEST_F(PreparationScreenTest, EachOpeningCountsDownItsOwnEvent) {
    // A fixed time makes the expected text independent of when the test runs. The system clock is
    // put back at the end, so that later tests do not inherit this one.
    Clock::SetManual(DateTime::From(2026, 12, 20, 12));
    const auto timer = [](EventPreparationScreenView& view) {
        return view.Timer()->GetComponentInChildren<Label>()->Text();
    };
    // The label is written once a second, so it may lag the clock by up to that.
    const auto expected = [&](double lag = 0) {
        using L = Constants::Localization;
        // A lag of one second adds a second to the time left, which gives the text a label would
        // carry if it was last written a second ago.
        const TimeSpan left =
            DateTime::FromUnixSeconds(event.finishTime) - core::KTime::Now() + TimeSpan::FromSeconds(lag);
        events_ui::TimerFormatter formatter;
        formatter.Initialize(kEventTypeId, event.eventId, std::string(L::UmHolidayTimerD),
                             std::string(L::UmHolidayTimerH), std::string(L::UmHolidayTimerM),
                             std::string(L::UmHolidayTimerS));
        formatter.Reset();
        return formatter.Format(left).value_or(std::string());
    };
    const int64_t start = core::KTime::Now().ToUnixSeconds();
    // Clear of the instant at exactly a day, which reads "24h 00m" alone.
    event.finishTime = start + 86400 + 30;
    const auto shown = [&] { return std::vector{expected(), expected(1)}; };
    EXPECT_THAT(shown(), testing::Contains(timer(OpenScreen())));
    Windows().Back();
    Settle();

    // The kept window opens again for another event: its time, and it goes on ticking.
    event.finishTime = start + 1800;
    EventPreparationScreenView& view = OpenScreen();
    EXPECT_THAT(shown(), testing::Contains(timer(view)));
    const std::string opened = timer(view);
    RunFor(3.2);
    EXPECT_NE(timer(view), opened);
    EXPECT_THAT(shown(), testing::Contains(timer(view)));

    // It counts the wall clock's seconds, whatever the game's time scale.
    const std::string running = timer(view);
    // Stops the game's time while the clock runs on. The scale is set back to 1 before the checks,
    // so the rest of the run is not left frozen.
    Time::SetScale(0);
    RunFor(2.2);
    Time::SetScale(1);
    EXPECT_NE(timer(view), running);
    EXPECT_THAT(shown(), testing::Contains(timer(view)));
    Clock::UseSystem();
}

TEST_F(PreparationScreenTest, OnATabletEachStepFromTheFourthOnTakesTwoMoreUnitsThatFadeIn) {
    UseTablet();
    Ref<PreparationEventScreenUiWallet> wallet;
    ui::Element box = ui::Box(PreparationEventScreenUiWallet::Template().At(Align::Top).Into(wallet));
    std::vector<Ref<Node>> steps(5);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Places the five steps 60 apart around the centre, from x -120 to 120.
        box.Add(
            ui::Element("Step").Size(40).At(Align::Bottom, {60.0f * static_cast<float>(i) - 120, 40}).Into(steps[i]));
    }
    Show(*this, box);
    ASSERT_TRUE(core::ScreenUtils::IsTablet());
    const EventPreparationWalletAnimationSettings settings;
    // The six gathering points of several steps, and two more each for steps 3 and 4, invisible until they fly.
    for (const size_t count : {3u, 5u}) {
        SCOPED_TRACE(count);
        std::vector<Node*> targets;
        for (size_t i = 0; i < count; ++i) targets.push_back(steps[i].Get());
        wallet->DoSpendAnimation(0, 4, targets, {}, {}, {}, settings, 0);
        // Three targets have no step from the fourth on, so 6 units fly. With five, steps 3 and 4
        // add two each, which makes 10.
        const int extra = count == 5 ? 4 : 0;
        ASSERT_EQ(wallet->FlyingCount(), 6 + extra);
        int unseen = 0;
        for (const Node* unit : wallet->FlyLayer()->Children()) {
            // Picks out the extra units by how they are hidden: clear, but not at zero scale. A
            // unit at zero scale is hidden by its size and is left out of the count.
            if (unit->GetComponent<Image>()->Alpha() == 0 && unit->LocalScale() != Vec2(0, 0)) ++unseen;
        }
        EXPECT_EQ(unseen, extra) << "the extra units start in place, clear";
        // Lets the flight finish, so that units from this round are not counted in the next.
        RunFor(4);
        EXPECT_EQ(wallet->FlyingCount(), 0);
    }
}

TEST_F(PreparationScreenTest, OnATabletTheSceneAndThePanelLeaveNoGapAndTheHandStaysOnTheScreen) {
    UseTablet();
    EventPreparationScreenSettings settings = Settings();
    settings.FieldTabletSettings.emplace();
    settings.LeftSide = settings.RightSide = Picture(100, 600);
    EventPreparationScreenView& view = *Open<EventPreparationScreenController>(std::move(settings)).View();
    const Rect screen = view.GetNode()->WorldRect();

    const Rect field = view.Field()->GetNode()->WorldRect();
    // World y grows upwards: Max().y is the top edge and y the bottom one. The scene has to meet
    // the top of the screen and reach more than 100 below its bottom.
    EXPECT_FLOAT_EQ(field.Max().y, screen.Max().y);
    EXPECT_LT(field.y, screen.y - 100) << "the scene goes on under the panel and off the edge, as on a phone";
    const Rect panel = view.BottomContent()->GetNode()->Find("Panel")->WorldRect();
    EXPECT_LE(panel.y, screen.y) << "no strip of the scene under the panel";

    // Turned, the scene is wide enough already: it covers the screen and no more.
    Rotate();
    const Rect turned = view.GetNode()->WorldRect();
    EXPECT_EQ(view.Field()->GetNode()->WorldRect(), turned);
    Rotate();

    // Starts at the top of the screen, so the smallest y can only go down. If the hand did not
    // show, the value would stay here and the first check after the loop would fail, while the
    // second one would pass for no reason.
    float lowest = screen.Max().y;
    Node* hand = view.TutorialHand()->GetNode();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // What can be seen of it: it fades in as it moves up to the button.
        if (hand->IsActiveInHierarchy() && hand->GetComponent<Image>()->Alpha() >= 0.25f) {
            lowest = std::min(lowest, hand->WorldRect().y);
        }
    }
    EXPECT_LT(lowest, screen.Max().y) << "the hand showed";
    EXPECT_GE(lowest, screen.y) << "all of the hand is on the screen, even without a bottom inset";
}

TEST_F(PreparationScreenTest, OnEveryPhoneTheSceneShowsTheSameShareAbovePanelAsOnTheCommonOne) {
    const auto shareAbovePanel = [&] {
        EventPreparationScreenView& view = *Open<EventPreparationScreenController>(Settings()).View();
        const Rect field = view.Field()->GetNode()->WorldRect();
        const float panelTop = view.BottomContent()->GetNode()->WorldRect().Max().y;
        // The part of the scene above the panel as a fraction of the scene's whole height. Being a
        // ratio, it can be compared between screens of different sizes.
        const float share = (field.Max().y - panelTop) / field.height;
        Windows().Back();
        Settle();
        return share;
    };
    SetScreen(390, 844);
    const float common = shareAbovePanel();
    // A short phone's panel takes more of its height: the scene ends behind the panel rather than under its top.
    SetScreen(320, 568);
    EXPECT_NEAR(shareAbovePanel(), common, 0.02f);
}

TEST_F(PreparationScreenTest, AnOverEventShowsNoTimerAndTheHandRunsOnceAndGoesBackWhereItWas) {
    struct Case {
        PreparationScreenEventState state;
        double daysLeft;
        bool shown;
    };
    using enum PreparationScreenEventState;
    for (const Case c : {Case{Active, 2, true}, Case{Completed, 2, true}, Case{Finished, 2, false},
                         Case{Wait, 2, false}, Case{Active, -0.01, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        event.state = c.state;
        // A negative number of days puts the finish in the past: -0.01 is a little over 14 minutes
        // ago. That case shows that an active event also loses its timer once the time is up,
        // while the Finished and Wait cases lose it with two days left.
        event.finishTime = (core::KTime::Now() + TimeSpan::FromDays(c.daysLeft)).ToUnixSeconds();
        EventPreparationScreenView& view = OpenScreen();
        EXPECT_EQ(view.Timer()->IsActiveSelf(), c.shown);
        Windows().Back();
        Settle();
    }

    event.state = Active;
    event.finishTime = (core::KTime::Now() + TimeSpan::FromDays(2)).ToUnixSeconds();
    EventPreparationScreenView& view = OpenScreen();
    Node* hand = view.TutorialHand()->GetNode();
    Node* home = hand->Parent();
    // Clears whatever the opening itself started, so the hand that is checked next comes from the
    // explicit call.
    view.HideTutorialHand();
    view.ShowPlayButtonTutorial();
    ASSERT_EQ(hand->Parent(), view.ActionButton()->GetNode());
    // Aims a running hand at a different node without delay. The call has to be ignored, or the
    // hand would leave the button halfway through.
    view.TutorialHand()->StartAnimation(view.Timer(), 0);
    EXPECT_EQ(hand->Parent(), view.ActionButton()->GetNode()) << "a running hand is left as it is";
    RunFor(2.4);
    view.HideTutorialHand();
    EXPECT_EQ(hand->Parent(), home);
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_FLOAT_EQ(hand->GetComponent<Image>()->Alpha(), 0);
}

TEST_F(PreparationScreenTest, TheSpendIsTheProgressSinceItWasLastShownOrAllOfItBeforeThat) {
    event.levelsMode = PreparationScreenLevelsMode::Currency;
    auto* strategy = dynamic_cast<EventPreparationScreenStrategyCurrency*>(
        Open<EventPreparationScreenController>(Settings()).Strategy());
    // The cast gives null if the controller picked a strategy for another mode, so this also
    // checks the choice made from levelsMode.
    ASSERT_NE(strategy, nullptr);
    // A last progress of -1 means that nothing has been shown yet and is not a number to subtract:
    // all 5 units are spent, where plain subtraction would give 6. From 2 to 5 the spend is 3, and
    // with no progress it is 0.
    for (const auto [progress, last, spend] : {std::tuple{5, -1, 5}, std::tuple{5, 2, 3}, std::tuple{4, 4, 0}}) {
        // The strategy works on the record that the settings point at, so new values take effect
        // without opening the screen again.
        event.eventProgress = progress;
        event.lastAwardedEventProgress = last;
        EXPECT_EQ(strategy->SpendCurrency(), spend) << progress << " " << last;
    }
}

TEST_F(PreparationScreenTest, ALeavingEventTakesThePlayerToTheStartScreen) {
    EventPreparationScreenView& view = OpenScreen();
    EXPECT_TRUE(view.Timer()->IsActiveSelf());
    // Finished and FullyFinished are checked in the order they are reached, because only the
    // second one may take the player away.
    event.ChangeState(PreparationScreenEventState::Finished);
    EXPECT_FALSE(view.Timer()->IsActiveSelf()) << "time is up, but the screen stays";
    EXPECT_EQ(services->startScreens, 0);
    event.ChangeState(PreparationScreenEventState::FullyFinished);
    EXPECT_EQ(services->startScreens, 1);
}

TEST_F(PreparationScreenTest, AShownScreenOpenedForAnotherEventLeavesItsOwnAndFollowsTheNewOne) {
    event.eventProgress = 5;
    event.lastAwardedEventProgress = 2;
    // Copied before the screen opens, so the second event starts with the same unshown step and is
    // not touched by what the first replay stores.
    PreparationScreenEventRecord other = event;
    other.eventId = event.eventId + 1;
    auto* controller = &Open<EventPreparationScreenController>(Settings());
    EventPreparationScreenView& view = *controller->View();
    // Midway through the replay of the first event's steps, which stores its progress when it is cut short.
    RunFor(0.5);
    ASSERT_EQ(event.lastAwardedEventProgress, 2);
    // Opens the same controller again without closing the window. This has to end the first
    // replay, store its progress and let go of the first event before the new one is followed.
    controller->Open(Settings(other));
    EXPECT_EQ(event.lastAwardedEventProgress, 5);
    EXPECT_EQ(other.lastAwardedEventProgress, 2) << "the new event's steps are still to be shown";
    RunFor(1);
    EXPECT_EQ(controller->View(), &view);
    EXPECT_EQ(view.CompletedTitleText()->EventId(), other.eventId);
    RunFor(8);
    EXPECT_TRUE(view.ActionButton()->IsInteractable()) << "the new opening's buttons are wired";
    Tap(*this, view.ActionButton());
    EXPECT_TRUE(module.playPressed);
    // The old event changes first, while the count is still 0. In the other order, a leftover
    // subscription could not be told from the new one.
    event.ChangeState(PreparationScreenEventState::FullyFinished);
    EXPECT_EQ(services->startScreens, 0) << "the event it showed before is no longer followed";
    other.ChangeState(PreparationScreenEventState::FullyFinished);
    EXPECT_EQ(services->startScreens, 1);
}

}  // namespace
}  // namespace veltrix::test
