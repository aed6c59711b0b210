/*
 * Tests the Me window, which lists rows in blocks and opens a row's page over the list on a phone
 * or beside it on a tablet. MeWindowTest uses the real MeWindowAppStateSender, whose rows depend
 * on the services bound when it is made, so a test binds a service first, then makes a sender,
 * then opens the window. MeWindowKitTest uses RowsSender, with plain rows and pages of the tests'
 * own, to check stacking and page changes. Changes made directly to a control are followed by
 * RequestUpdate or by another Open, after which the layout is read. Small fakes stand in for
 * achievements, awards and badges.
 */
#include <map>

#include <gmock/gmock.h>

#include "game_data/profiles/UserProfileManager.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/feedback/SoundManager.h"
#include "liveops/awards/AwardsManager.h"
#include "localization/components/LocalizedLabel.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/menu/me/MeBadgeCounters.h"
#include "screens/menu/me/MeWindowAppStateSender.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/me/MeWindowControls.h"
#include "screens/menu/splash/SplashWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "support/core/TestContext.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/badges/SmallBadges.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::test {
namespace {

using namespace screens;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Stands in for the achievements service; enabled can be changed during a test, and shown counts
// the calls that open the achievements.
class Achievements final : public Object, public game_services::IAchievementsWrapper {
public:
    bool AchievementsEnabled() const override { return enabled; }
    void IncrementCoreActions() override {}
    void ShowAchievementsUI() override { ++shown; }

    bool enabled = true;
    int shown = 0;
};

class MeWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Bound before MakeSender, since the rows' builder takes its services there. The address
        // of a fixture member is bound, so tests can change enabled and read shown directly.
        TestContext::Get().BindWithImplementation<game_services::IAchievementsWrapper>(&achievements);
        // As in the Menu scene, its windows manager is bound before the Me window's adapter is made.
        Windows();
        sender = MakeSender();
    }

    /// Its rows' builder takes the services that the container holds now.
    std::shared_ptr<MeWindowAppStateSender> MakeSender() {
        const MeTabFeatureConfig config = MeTabFeatureConfig::Default();
        auto made = std::make_shared<MeWindowAppStateSender>(nullptr, nullptr, nullptr, config._meControlElements,
                                                             config._meWindowContent);
        made->WindowsManager = &Windows();
        return made;
    }

    // Reads sender at the call, so a test that binds another service replaces sender before it
    // opens the window.
    MeWindowController& OpenMe() {
        return Open<MeWindowController>(MeWindowSettings{.AppStateSender = sender, .LayoutSettings = {}});
    }

    /// The block of each row whose title has that key.
    static int BlockOf(const MeWindowController& me, const std::string& titleKey) {
        // The first row with the key decides. A key that no row has gives -1, which differs from
        // each real block and from the 0 of rows outside a block.
        for (const auto& model : me.Models()) {
            if (model->Settings->LocalizationKeyTitle == titleKey) return model->Settings->GroupId;
        }
        return -1;
    }

    /// Runs the press action of the row whose title has that key, shown or not.
    static void Press(const MeWindowController& me, const std::string& titleKey) {
        // Calls the action directly rather than by a tap, so what it does at once can be checked
        // before a frame runs. Returning the void call ends the search; FAIL is reached when no
        // title matches.
        for (const auto& model : me.Models()) {
            if (model->Settings->LocalizationKeyTitle == titleKey) return model->Settings->PressActionDefault(*model);
        }
        FAIL() << "no row " << titleKey;
    }

    Achievements achievements;
    std::shared_ptr<MeWindowAppStateSender> sender;
};

TEST_F(MeWindowTest, RowsComeInNumberedBlocksAndStackWithoutGaps) {
    MeWindowController& me = OpenMe();
    // No awards here, so the achievements are the first block.
    EXPECT_EQ(BlockOf(me, "me_achievements"), 1);
    EXPECT_EQ(BlockOf(me, "options_settings"), 2);
    EXPECT_EQ(BlockOf(me, "options_help"), 3);
    EXPECT_EQ(BlockOf(me, "options_remove_ads"), 4);

    // The running sum of the heights of the shown rows. With rows 82 and 44 high, the third shown
    // row must lie at -126; a hidden one adds nothing.
    float y = 0;
    for (const auto& model : me.Models()) {
        const Node& row = *model->SpawnedControl->Rect();
        if (!row.IsActiveSelf()) continue;
        EXPECT_FLOAT_EQ(row.AnchoredPosition().y, -y) << model->Settings->LocalizationKeyTitle;
        y += row.Height();
    }
    EXPECT_TRUE(IsVisible("options_about"));
    EXPECT_FALSE(IsVisible("options_my_tickets"));
    EXPECT_FALSE(IsVisible("options_restore_purchases"));
}

/// Checks each block's shown rows: no line at an end or beside another, and one card of them, the top row's corners
/// the first-row ones, the bottom row's the same turned over, the rows between square, and a lone row a card alone.
void ExpectBlocksDrawnAsCards(const MeWindowController& me) {
    // Shown controls by block, in the order of the models. Group 0 is left out, as it marks the
    // spacers, which belong to no card.
    std::map<int, std::vector<MeWindowControl*>> blocks;
    for (const auto& model : me.Models()) {
        if (model->Settings->GroupId > 0 && model->SpawnedControl->IsShown())
            blocks[model->Settings->GroupId].push_back(model->SpawnedControl.Get());
    }
    // Guards against a pass with little or nothing to check; on failure it leaves this helper, not
    // the calling test.
    ASSERT_GE(blocks.size(), 3u);
    for (const auto& [block, rows] : blocks) {
        SCOPED_TRACE(block);
        const auto isRow = [&](size_t i) { return dynamic_cast<MeWindowControlButton*>(rows[i]) != nullptr; };
        for (size_t i = 0; i < rows.size(); ++i) {
            // Lines stand only between two rows.
            if (!isRow(i)) {
                // i > 0 comes first, so that i - 1 cannot wrap round for an unsigned index. In a
                // block of row, line, row the line at 1 passes; a line at either end, or two lines
                // together, fails.
                EXPECT_TRUE(i > 0 && i + 1 < rows.size() && isRow(i - 1) && isRow(i + 1)) << "a line at " << i;
                continue;
            }
            const auto* row = dynamic_cast<MeWindowControlDefaultButton*>(rows[i]);
            // A button of another kind has no corners checked here, though it still counts as a
            // row for the lines and for the positions.
            if (!row) continue;
            const RoundedImage& background = *row->_backgroundImage;
            const float flip = background.GetNode()->LocalScale().y;
            // Asked before the first-row case, since a lone row also has index 0.
            if (rows.size() == 1) {
                EXPECT_EQ(background.Radius(), row->_oneElementSprite);
            } else if (i == 0) {
                EXPECT_EQ(background.Radius(), row->_firstElementSprite);
                EXPECT_EQ(flip, 1);
            } else if (i + 1 == rows.size()) {
                EXPECT_EQ(background.Radius(), row->_firstElementSprite);
                // The bottom row uses the top row's corners mirrored by a vertical scale of -1, so
                // the radius alone would not tell the two ends apart.
                EXPECT_EQ(flip, -1);
            } else {
                EXPECT_EQ(background.Radius(), row->_middleElementSprite);
            }
        }
    }
}

TEST_F(MeWindowTest, ABlocksShownRowsAreOneCardWithLinesOnlyBetweenRows) {
    MeWindowController& me = OpenMe();
    ExpectBlocksDrawnAsCards(me);

    // The last row of a block of several goes: the line above it goes too, and the row above is the bottom now.
    MeWindowControl* last = nullptr;
    int lines = 0;
    for (const auto& model : me.Models()) {
        if (model->Settings->GroupId != BlockOf(me, "options_help") || !model->SpawnedControl->IsShown()) continue;
        if (dynamic_cast<MeWindowControlButton*>(model->SpawnedControl.Get())) {
            last = model->SpawnedControl.Get();
        } else {
            ++lines;
        }
    }
    ASSERT_NE(last, nullptr);
    ASSERT_GE(lines, 1) << "a block of several rows";
    last->HideLogic();
    // The control was hidden directly, so the window is told to bring the lines and corners up to
    // date.
    sender->RequestUpdate.Raise();
    ExpectBlocksDrawnAsCards(me);
}

TEST_F(MeWindowTest, ARowIsAsHighAsItsTextsWithItsPaddingAndNeverUnderItsLeast) {
    Strings().Add(R"({"test_long_title": "About this game, its makers, the licences of its fonts and sounds, and the )"
                  R"(small print that goes with all of them"})");
    MeWindowController& me = OpenMe();
    // A title that wraps, as a long translation would, on a plain row and on the big one.
    MeWindowControlBigButton* big = nullptr;
    for (const auto& model : me.Models()) {
        if (model->Settings->LocalizationKeyTitle == "me_achievements") {
            // The cast to a reference throws when the control is of another type, so a changed
            // kind of row fails the test here.
            big = &dynamic_cast<MeWindowControlBigButton&>(*model->SpawnedControl);
            big->_titleText->SetKey({"test_long_title"});
        }
        if (model->Settings->LocalizationKeyTitle != "options_about") continue;
        dynamic_cast<MeWindowControlDefaultButton&>(*model->SpawnedControl)._titleText->SetKey({"test_long_title"});
    }
    ASSERT_NE(big, nullptr);
    sender->RequestUpdate.Raise();
    int checked = 0;
    bool grew = false;
    for (const auto& model : me.Models()) {
        const auto* row = dynamic_cast<MeWindowControlDefaultButton*>(model->SpawnedControl.Get());
        if (!row || !row->IsShown()) continue;
        SCOPED_TRACE(model->Settings->LocalizationKeyTitle);
        const float title = row->_titleTextRich->PreferredHeight();
        // 22 is the padding above and below together: a title 20 high gives 42 and so the least
        // height of 44, one 40 high gives 62.
        EXPECT_FLOAT_EQ(row->Rect()->Height(), std::max(title + 22, 44.f));
        EXPECT_FLOAT_EQ(row->_titleTextRich->GetNode()->Height(), title);
        // Without a row past its least height, the height check above would hold for rows fixed at
        // 44 too.
        grew = grew || title + 22 > 44;
        ++checked;
    }
    EXPECT_GE(checked, 4);
    EXPECT_TRUE(grew) << "the long title wraps and its row grows";

    // The big row: its title over its subtitle 8 apart, with 32 of padding and never under 82; without the subtitle
    // the title alone.
    for (const bool subtitle : {true, false}) {
        SCOPED_TRACE(subtitle);
        big->_subtitleTextRich->GetNode()->SetActive(subtitle);
        sender->RequestUpdate.Raise();
        const float title = big->_titleTextRich->PreferredHeight();
        // With a title 60 high and a subtitle 20 high the text is 60 + 20 + 8 = 88 and the row
        // 120. Without the subtitle its gap of 8 goes too: the text is 60 and the row 92.
        const float text = subtitle ? title + big->_subtitleTextRich->PreferredHeight() + 8 : title;
        EXPECT_FLOAT_EQ(big->_textContainer->Height(), text);
        EXPECT_FLOAT_EQ(big->_titleTextRich->GetNode()->Height(), title);
        EXPECT_FLOAT_EQ(big->Rect()->Height(), std::max(text + 32, 82.f));
        EXPECT_GT(text + 32, 82) << "the long title wraps and the row grows";
    }
}

TEST(MeWindowRows, NoTwoRowsShareAnIcon) {
    const MeWindowElementsLibrary library = MeWindowElementsLibrary::Default();
    // Maps an icon to the title key of the first row that has it. emplace leaves an entry that is
    // already there as it is and returns it, so the message can name both rows.
    std::map<std::string, std::string> rowOfIcon;
    for (const MeWindowElementSettingsBase* row :
         {&*library.AwardsButton, &*library.AchievementsButton, &library.Settings, &library.Help, &library.MyTickets,
          &library.AboutGame, &library.PrivacyRights, &library.PrivacyPreferences, &library.PurchaseNoAds,
          &library.RestorePurchases}) {
        const auto [it, isNew] = rowOfIcon.emplace(row->Sprite, row->LocalizationKeyTitle);
        EXPECT_TRUE(isNew) << row->LocalizationKeyTitle << " has the icon of " << it->second;
    }
}

TEST_F(MeWindowTest, APhonePageSlidesInAndBackClosesItBeforeTheWindow) {
    MeWindowController& me = OpenMe();
    EXPECT_EQ(me.CurrentModel(), nullptr);
    TapOn("options_settings");
    RunFor(0.5);
    ASSERT_NE(me.CurrentModel(), nullptr);
    EXPECT_TRUE(IsVisible("settings_sound"));

    // The first back is spent on the page: the model is gone but the window stays on top.
    PressBack();
    RunFor(0.5);
    EXPECT_EQ(me.CurrentModel(), nullptr);
    EXPECT_EQ(TopScreen(), "me");
    TapOn("me_achievements");
    EXPECT_EQ(achievements.shown, 1);
    EXPECT_EQ(me.CurrentModel(), nullptr);
}

/// The game's Me tab comes back to its list, as a player who left it from a page expects, not to that page; only the
/// default row's page, Settings, is shown again, as the window does for it on every device.
TEST_F(MeWindowTest, TheGamesMeTabComesBackToItsListAfterAPageOtherThanSettings) {
    const MeWindowSettings settings{.AppStateSender = sender,
                                    .ShouldReopenContent = MeTabFeatureConfig::Default()._shouldReopenContent};
    // Each pair is a row to open and whether its page must still be there on return.
    for (const auto& [row, reopens] : {std::pair{"options_about", false}, std::pair{"options_settings", true}}) {
        SCOPED_TRACE(row);
        Open<MeWindowController>(settings);
        TapOn(row);
        RunFor(0.5);
        ASSERT_NE(Windows().GetTop(), nullptr);

        // Another tab's window comes over it; the Me tab, tapped again, goes back to it.
        Open<SplashWindowController>(Action());
        MeWindowController& me = *Windows().BackToSelectWindow<MeWindowController>();
        RunFor(0.5);
        EXPECT_EQ(me.CurrentModel() != nullptr, reopens);
        // Closes a page that came back, so the next round starts from the list; with no page open
        // a back would act on the window instead.
        if (me.CurrentModel()) PressBack();
        RunFor(0.5);
    }
}

TEST_F(MeWindowTest, MyTicketsAndTheLineUnderItComeWithThePlayersFirstTicket) {
    auto& profile = *TestContext::Get().BindNew<game_data::UserProfileManager>(Storage());
    // The sender from SetUp was made before the profile manager was bound, so its rows do not know
    // it.
    sender = MakeSender();
    MeWindowController& me = OpenMe();
    const auto& models = me.Models();
    const auto tickets = std::ranges::find_if(
        models, [](const auto& model) { return model->Settings->LocalizationKeyTitle == "options_my_tickets"; });
    ASSERT_LT(tickets + 1, models.end());
    const auto isAvailable = [](MeWindowElementModel& model) {
        return model.Settings->GetControlAvailabilityFunc(model);
    };
    EXPECT_FALSE(isAvailable(*tickets[0]) || isAvailable(*tickets[1]));
    EXPECT_FALSE(IsVisible("options_my_tickets"));

    profile.SetHasAnyZendeskTickets(true);
    // Availability is worked out at each call and so changes at once with the profile; the rows on
    // screen are looked at after the window is opened again.
    EXPECT_TRUE(isAvailable(*tickets[0]) && isAvailable(*tickets[1]));
    me.Open(MeWindowSettings{.AppStateSender = sender});
    RunFrames();
    EXPECT_TRUE(IsVisible("options_my_tickets"));
}

TEST_F(MeWindowTest, EveryOpeningBuildsNewRowsAndDropsTheOldOnes) {
    MeWindowController& me = OpenMe();
    // A copy of the list, since the next Open replaces the window's own.
    const auto before = me.Models();
    me.Open(MeWindowSettings{.AppStateSender = sender});
    RunFrames();
    ASSERT_EQ(me.Models().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(me.Models()[i], before[i]);
        // A dropped row has lost its press action, so holding on to an old model can no longer
        // start it.
        EXPECT_FALSE(before[i]->Settings->PressActionDefault);
    }
}

TEST_F(MeWindowTest, RowsUseTheServicesOfTheirBuildersMakingAndWaitOnlyForAClickThatPlays) {
    const auto zendesk = [] { return TakeNativeCalls("Zendesk"); };
    const auto isLockedByRows = [] {
        // The suffix picks out locks taken by the rows' builder, so that a lock held for another
        // reason does not count.
        return std::ranges::any_of(kit::InputLocker::HeldLocks(), [](const kit::InputLock& lock) {
            return lock.ToString().ends_with("_MeWindowSettingsBuilder]");
        });
    };
    const testing::Matcher<std::vector<std::string>> showsTickets = Contains(StartsWith("ShowUserTickets"));
    MeWindowController& me = OpenMe();
    // Drops the native calls of the opening, as the next line does its sounds, so that the checks
    // below see those of the presses.
    zendesk();
    Sounds().TakePlayed();

    // No sound manager when this builder was made: no click, and the help desk at once.
    Press(me, "options_help");
    EXPECT_THAT(zendesk(), Contains(StartsWith("ShowHelpCenter")));
    Press(me, "me_achievements");
    EXPECT_EQ(achievements.shown, 1);
    EXPECT_FALSE(isLockedByRows());
    RunFrames();
    EXPECT_THAT(Sounds().TakePlayed(), IsEmpty());

    // One bound later is not this builder's.
    TestContext::Get().BindNew<game_services::SoundManager>();
    // The sound manager was bound too late for the builder in use: this press still calls the help
    // desk without waiting.
    Press(me, "options_my_tickets");
    EXPECT_THAT(zendesk(), showsTickets);

    // A builder made with it holds the input for the click, and acts when the click is over.
    sender = MakeSender();
    me.Open(MeWindowSettings{.AppStateSender = sender});
    RunFrames();
    Sounds().TakePlayed();
    Press(me, "options_my_tickets");
    // Before the click ends, the help desk has not been called and the lock is held; 0.6 seconds
    // later both have turned round.
    EXPECT_THAT(zendesk(), IsEmpty());
    EXPECT_TRUE(isLockedByRows());
    RunFor(0.6);
    EXPECT_THAT(zendesk(), showsTickets);
    EXPECT_FALSE(isLockedByRows());
    EXPECT_THAT(Sounds().TakePlayed(), Contains("button_click"));
}

// Counts each write, even one with the same text, so a needless update shows up in writes. It
// starts shown, so a badge found hidden has been hidden by the controller.
class CountingBadge final : public kit::BadgeSmallBase {
public:
    std::string Text() const override { return text; }
    void SetText(std::string value) override {
        text = std::move(value);
        ++writes;
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    std::string text;
    int writes = 0;
    bool shown = true;
};

// Stands in for the awards service. Changing unwatched tells nobody; a test raises changed for the
// listeners to read the new total. It reports itself initialized as soon as it is asked to.
class Awards final : public core::KInitializeBase, public game_services::IAwardsInitializer {
public:
    bool IsAwardsFeatureEnabled() const override { return true; }
    awards::AwardsManager* AwardsManager() const override { return manager; }
    void Subscribe(Action callback) override { changed.Subscribe(std::move(callback)); }
    void Unsubscribe(const Action& callback) override { changed.Unsubscribe(callback); }
    int32_t GetTotalUnwatched() const override { return unwatched; }
    void AddFeatureOptions(const game_services::IAwardsFeature&) override {}

    Event<> changed;
    int32_t unwatched = 0;
    awards::AwardsManager* manager = nullptr;

private:
    void OnInitialize() override { SetInitialized(); }
};

TEST_F(MeWindowTest, AwardsComeFirstAndTheSpacerUnderThemFollowsTheAchievementsRow) {
    auto awards = std::make_shared<Awards>();
    awards::AwardsManager manager;
    // The builder takes the awards service when it is made, so service and manager are both in
    // place before MakeSender.
    awards->manager = &manager;
    TestContext::Get().BindWithImplementation<game_services::IAwardsInitializer>(awards);
    sender = MakeSender();
    MeWindowController& me = OpenMe();
    // The awards row takes block 1, so the blocks that stand at 1 to 4 without awards stand at 2
    // to 5 here.
    for (const auto& [key, block] : std::vector<std::pair<std::string, int>>{{"me_awards", 1},
                                                                             {"me_achievements", 2},
                                                                             {"options_settings", 3},
                                                                             {"options_help", 4},
                                                                             {"options_remove_ads", 5}}) {
        EXPECT_EQ(BlockOf(me, key), block) << key;
    }

    const auto& models = me.Models();
    const auto awardsRow = std::ranges::find_if(
        models, [](const auto& model) { return model->Settings->LocalizationKeyTitle == "me_awards"; });
    ASSERT_LT(awardsRow + 2, models.end());
    // The big spacer, then the normal one; neither is in a block.
    const auto isAvailable = [&](size_t after) {
        MeWindowElementModel& model = *awardsRow[after];
        EXPECT_EQ(model.Settings->GroupId, 0);
        return model.Settings->GetControlAvailabilityFunc(model);
    };
    // Just one of the two spacers is available at a time, chosen by whether achievements are
    // enabled; the same models answer anew after the switch.
    EXPECT_TRUE(isAvailable(1));
    EXPECT_FALSE(isAvailable(2));
    achievements.enabled = false;
    EXPECT_FALSE(isAvailable(1));
    EXPECT_TRUE(isAvailable(2));
}

TEST_F(MeWindowTest, TheAwardsBadgeShowsNewCountsOnly) {
    auto shared = std::make_shared<Awards>();
    Awards& awards = *shared;
    TestContext::Get().BindWithImplementation<game_services::IAwardsInitializer>(shared);
    Node& node = *Node::Create("Badge");
    auto& badge = *node.AddComponent<CountingBadge>();
    node.AddComponent<AwardsCounterController>(&badge);
    RunFrames();
    EXPECT_EQ(badge.text, "0");
    EXPECT_FALSE(badge.shown);

    awards.unwatched = 2;
    awards.changed.Raise();
    awards.changed.Raise();
    EXPECT_EQ(badge.text, "2");
    EXPECT_TRUE(badge.shown);
    // One write for the 0 at the start and one for the 2; the second raise brings no new total and
    // writes nothing.
    EXPECT_EQ(badge.writes, 2);
    Destroy(&node);
}

TEST_F(MeWindowTest, TheMeTabCountsUnreadAnswersAndUnwatchedAwards) {
    using enum kit::TabBarButtonType;
    auto awards = std::make_shared<Awards>();
    TestContext::Get().BindWithImplementation<game_services::IAwardsInitializer>(awards);
    Node& page = *Node::Create("Page");
    auto* bar = ui::Build<kit::TabBarController>(&page, TabBarConfig().defaultTabBar);
    bar->SetButtons({Main, Me}, Main);
    RunFrames();
    const auto badges = page.GetComponentsInChildren<kit::BadgeSmall>(true);
    ASSERT_EQ(badges.size(), 1u);
    const kit::BadgeSmall& badge = *badges.front();
    EXPECT_FALSE(badge.IsShown());

    ConfigureNative("Zendesk", R"({"unread":1})");
    // The count of unread answers is asked for here and read after frames have run; an awards
    // change is taken in at once, and the total is then 1 + 2 = 3.
    Service<platform::IQuilZendesk>().RequestUnreadMessagesCount();
    RunFrames();
    EXPECT_TRUE(badge.IsShown());
    EXPECT_EQ(badge.Text(), "1");
    awards->unwatched = 2;
    awards->changed.Raise();
    EXPECT_EQ(badge.Text(), "3");
    Destroy(&page);
}

/// Says each step that reaches it, under the name that its settings gave it.
class JournalPage final : public AbstractWindowContent {
public:
    static ui::Element Template() {
        return ui::View<JournalPage>([](auto&) { return ui::Box(); });
    }

    void OnInit(const std::any& data) override { _name = std::any_cast<std::string>(data); }
    void OnSubscribe() override { Note("on"); }
    void OnUnsubscribe() override { Note("off"); }
    void ShowLogic() override { Note("show"); }
    void HideLogic() override { Note("hide"); }
    void OnOrientationChanged() override { Note("turn"); }

    // One journal for all pages, so that the order of steps across two pages can be checked. It
    // outlives the window and is cleared in TearDown.
    static inline std::vector<std::string> sJournal;

private:
    void Note(const std::string& step) { sJournal.push_back(_name + " " + step); }

    std::string _name;
};

/// Rows of 50 that the tests make; those named get a page, and the first named is the default.
class RowsSender final : public IMeWindowAppStateSender {
public:
    // pages[i] goes to row i and names its page in the journal: three rows with a and b give pages
    // to rows 0 and 1 and none to row 2. If pages are given, count must be at least 1, since
    // front() reads the first row.
    RowsSender(int count, std::vector<std::string> pages) {
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<MeWindowElementSettingsBase>();
            row->ControlPrefab = MeWindowControlEmptySpace::Template();
            row->Height = 50;
            if (i < static_cast<int>(pages.size()) && !pages[i].empty()) {
                row->GetContentPrefabFunc = [](MeWindowElementModel&) { return JournalPage::Template(); };
                // Reaches the page's OnInit, whose any_cast needs a std::string, so the name is
                // stored as one.
                row->ContentSettings = pages[i];
            }
            rows.ElementsList.push_back(row);
        }
        if (!pages.empty()) rows.DefaultElement = rows.ElementsList.front();
    }

    // Returns the same settings objects at each call; the window can thus keep its rows when it is
    // opened again.
    MeWindowElementsSettings GetElementsSettings(MeWindowController&) override { return rows; }
    void OnTabBarClick(kit::TabBarButtonType) override {}
    void OnClickSound() override { ++clicks; }
    void OnBack() override { ++backs; }

    MeWindowElementsSettings rows;
    int clicks = 0;
    int backs = 0;
};

class MeWindowKitTest : public WindowTest {
protected:
    void TearDown() override {
        JournalPage::sJournal.clear();
        WindowTest::TearDown();
    }

    MeWindowController& OpenWith(int count, std::vector<std::string> pages) {
        sender = std::make_shared<RowsSender>(count, std::move(pages));
        return Open<MeWindowController>(MeWindowSettings{.AppStateSender = sender});
    }

    static std::vector<std::string> TakeJournal() { return std::exchange(JournalPage::sJournal, {}); }

    std::shared_ptr<RowsSender> sender;
};

TEST_F(MeWindowKitTest, RowsStackUnderEachOtherInsideTheListsInsets) {
    MeWindowController& me = OpenWith(4, {});
    Node& list = *me.Models().front()->SpawnedControl->GetNode()->Parent();
    for (size_t i = 0; i < me.Models().size(); ++i) {
        SCOPED_TRACE(i);
        const Node& row = *me.Models()[i]->SpawnedControl->Rect();
        EXPECT_FLOAT_EQ(row.Width(), list.Width() - 2 * kit::kPageMargin);
        EXPECT_FLOAT_EQ(row.AnchoredPosition().x, 0);
        // Row 3 lies at -150, and four rows of 50 make the list 200 high, which fits without
        // scrolling.
        EXPECT_FLOAT_EQ(row.AnchoredPosition().y, -50.f * i);
    }
    EXPECT_FLOAT_EQ(list.Height(), 200);
    EXPECT_FALSE(list.Parent()->GetComponentInParent<ScrollView>()->ScrollsVertically());
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 0);

    // A row that is put away leaves no gap; the same rows again are kept.
    const auto before = me.Models();
    me.Models()[1]->SpawnedControl->HideLogic();
    // Opening again with unchanged rows lays them out afresh without rebuilding them: row 2 moves
    // from -100 to -50 and the list shrinks from 200 to 150.
    me.Open(MeWindowSettings{.AppStateSender = sender});
    EXPECT_EQ(me.Models(), before);
    EXPECT_FLOAT_EQ(me.Models()[2]->SpawnedControl->Rect()->AnchoredPosition().y, -50);
    EXPECT_FLOAT_EQ(list.Height(), 150);
}

TEST_F(MeWindowKitTest, ARowsIconBackingTakesItsPlainOrThemedColour) {
    const Color plain = Color::Hex(0x123456, 0.5f);
    sender = std::make_shared<RowsSender>(0, std::vector<std::string>{});
    for (const ui::Ink& ink : {ui::Ink(plain), ui::Themed(themes::CommonThemeColor::QuilGreen)}) {
        auto row = std::make_shared<MeWindowElementSettingsBase>();
        row->ControlPrefab = MeWindowControlDefaultButton::Template();
        row->Height = 52;
        row->Sprite = "help";
        row->SpriteBackColor = ink;
        row->LocalizationKeyTitle = "options_help";
        sender->rows.ElementsList.push_back(row);
    }
    MeWindowController& me = Open<MeWindowController>(MeWindowSettings{.AppStateSender = sender});
    ASSERT_EQ(me.Models().size(), 2u);
    const auto backOf = [&](size_t i) {
        return dynamic_cast<MeWindowControlDefaultButton&>(*me.Models()[i]->SpawnedControl)._iconBack->GetColor();
    };
    EXPECT_EQ(backOf(0), plain);
    EXPECT_EQ(backOf(1), *themes::ThemeManager::GetColorStatic(std::string("QuilGreen")));
}

// A badge row's title leaves the badge its room, by the device, and keeps the height its text needs. The device class
// is found once a run, so each device is a case of its own.
class MeWindowBadgeRowTest : public MeWindowKitTest, public testing::WithParamInterface<bool> {};

TEST_P(MeWindowBadgeRowTest, TheTitleLeavesTheBadgeRoomAndKeepsItsMeasuredHeight) {
    const bool tablet = GetParam();
    if (tablet) UseTablet();
    Strings().Add(R"({"test_long_title": "About this game, its makers, the licences of its fonts and sounds, and the )"
                  R"(small print that goes with all of them"})");
    sender = std::make_shared<RowsSender>(0, std::vector<std::string>{});
    auto row = std::make_shared<MeWindowElementSettingsBase>();
    row->ControlPrefab = MeWindowControlBadgeButton::Template(kit::BadgeSmall::Template());
    row->Height = 44;
    row->LocalizationKeyTitle = "test_long_title";
    sender->rows.ElementsList.push_back(row);
    MeWindowController& me = Open<MeWindowController>(MeWindowSettings{.AppStateSender = sender});
    auto& control = dynamic_cast<MeWindowControlBadgeButton&>(*me.Models().front()->SpawnedControl);
    sender->RequestUpdate.Raise();

    const Node& title = *control._titleTextRich->GetNode();
    EXPECT_FLOAT_EQ(title.OffsetMin().x, 62);
    // The badge sits further in on a phone, at -40 against -16, so the title has to end further in
    // as well, at -72 against -56.
    EXPECT_FLOAT_EQ(title.OffsetMax().x, tablet ? -56 : -72);
    EXPECT_FLOAT_EQ(control._badgeTransform->AnchoredPosition().x, tablet ? -16 : -40);
    EXPECT_FLOAT_EQ(title.Height(), control._titleTextRich->PreferredHeight());
    // The height check above means little for a title of one line, so the title must be higher
    // than 24.
    EXPECT_GT(title.Height(), 24) << "the long title wraps";
}

INSTANTIATE_TEST_SUITE_P(Devices, MeWindowBadgeRowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tablet" : "Phone"; });

TEST_F(MeWindowKitTest, ATabletKeepsOnePageOpenBesideTheList) {
    UseTablet();
    MeWindowController& me = OpenWith(3, {"a", "b"});
    ASSERT_NE(me.CurrentModel(), nullptr);
    // Opened without a tap: a tablet shows the default row's page together with the list.
    EXPECT_EQ(me.CurrentModel()->Settings, sender->rows.DefaultElement);
    EXPECT_THAT(TakeJournal(), ElementsAre("a show", "a on"));

    const auto models = me.Models();
    me.TryShowContent(models[0]);
    EXPECT_THAT(TakeJournal(), ElementsAre()) << "the open row again";
    me.TryShowContent(models[2]);
    EXPECT_EQ(me.CurrentModel(), models[0].get()) << "a row without a page";
    EXPECT_THAT(TakeJournal(), ElementsAre());

    me.TryShowContent(models[1]);
    Settle();
    EXPECT_EQ(me.CurrentModel(), models[1].get());
    // The old page is unsubscribed and hidden before the new one is shown and subscribed.
    EXPECT_THAT(TakeJournal(), ElementsAre("a off", "a hide", "b show", "b on"));

    // A rotation lays the window out at once and again three frames later; another within them starts the wait anew.
    Rotate();
    RunFrames(5);
    // One turn comes at once and one after the wait, which ends within the five frames.
    EXPECT_THAT(TakeJournal(), ElementsAre("b turn", "b turn"));
    SetScreen(820, 1180);
    RunFrames(1);
    SetScreen(1180, 820);
    // Two turns come at once, one for each size, and just one after the wait; had the first wait
    // gone on as well, there would be four.
    RunFrames(8);
    EXPECT_THAT(TakeJournal(), ElementsAre("b turn", "b turn", "b turn"));
}

}  // namespace
}  // namespace veltrix::test
