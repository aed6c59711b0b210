/*
 * Drives the tournament avatar popups, the award card and the leaderboard rows' avatars through
 * real windows, with an avatar service that answers inside the call. The fixture waits for a
 * tournament and then puts that service into the controller. A test opens a window, lets it
 * settle, finds its nodes by name and presses buttons by raising their click signal. Outcomes are
 * read from the shown nodes, from the loads, applies and releases the service recorded, and from
 * the analytics events. The service has to be in place before a window opens, because the pictures
 * are asked for while it opens.
 */
#include <gtest/gtest.h>

#include "engine/text/Icons.h"
#include "engine/ui/controls/Button.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "ui/kit/paging/QuilPaginator.h"

namespace veltrix::tournaments {
namespace {

/// An avatar service that answers at once, and keeps what it was asked.
struct InstantAvatars final : IPlayerAvatarController {
    bool AreAvatarsEnabled() const override { return true; }
    bool AreSpecialAvatarsEnabled() const override { return true; }
    // An empty element tells the rows that there is no avatar view to build, so the plain row
    // layout is what a test gets unless it sets withViews first.
    ui::Element AvatarViewTemplate() const override {
        return withViews ? PlayerAvatarViewDefault::Template() : ui::Element();
    }
    AvatarSprite DefaultAvatarSprite() const override { return nullptr; }
    void LoadAvatar(uint32_t id, Loaded done) override {
        loads.push_back(id);
        // The callback runs before this returns, so a caller has its picture at once and the tests
        // need not wait for a load. The picture is non-null whatever the id.
        done(true, engine::IconSprite("person"));
    }
    // Sent on to the form by id, so loads holds the requests of both forms in one list, and the
    // user's name and the own-player flag are dropped.
    void LoadAvatar(const std::string&, bool, uint32_t id, Loaded done) override { LoadAvatar(id, std::move(done)); }
    int32_t GetUserStage(const std::string&, bool) const override { return 0; }
    // Counts the pictures handed back without noting which one, so a test can tell how many went
    // but not whose.
    void ReleaseAvatar(const AvatarSprite&) override { ++released; }
    void CacheAvatars(const std::vector<uint32_t>&) override {}
    void ClaimAvatar(uint32_t, const std::string&) override {}
    void SetAvatar(uint32_t id) override { applied.push_back(id); }

    // In the order of asking and with repeats kept, so comparing it to a list of one id also
    // proves that the picture was asked for once.
    std::vector<uint32_t> loads;
    // In the order of pressing, over all showings in a test, because nothing clears it between two
    // windows.
    std::vector<uint32_t> applied;
    int released = 0;
    /// Gives the rows an avatar view.
    bool withViews = false;
};

class TournamentsAvatarPopupsTest : public test::TournamentsScreensFixture {
protected:
    // The order matters: the controller and its tournament must exist before the service is
    // replaced. A failed ASSERT here is fatal, so the test body does not run against a missing
    // tournament.
    void SetUp() override {
        TournamentsScreensFixture::SetUp();
        WaitForTournament();
        ASSERT_NE(Controller().CurrentTournament(), nullptr);
        // Handed over by address; the fixture keeps ownership, and a test may later put null in
        // its place to play a game without avatars.
        Controller().AvatarController()->ReplaceService(&_avatars);
    }

    TournamentsUiController& Ui() { return *Controller().UiController(); }

    template <class T>
    T* Top() {
        // Null both when another kind of window is on top and when there is none, which is why the
        // tests compare it with null to prove that a popup has closed.
        return dynamic_cast<T*>(Windows().GetTop());
    }

    // Gathers what a player could read: a label under a hidden parent or with an empty text is
    // left out, so finding a string here means that it is on show.
    static std::vector<std::string> ShownTexts(Node& root) {
        std::vector<std::string> texts;
        for (const Label* label : root.GetComponentsInChildren<Label>())
            if (label->GetNode()->IsActiveInHierarchy() && !label->Text().empty()) texts.push_back(label->Text());
        return texts;
    }

    // Searches depth first with the root included and returns the first match, so of two nodes
    // with one name the earlier wins. Hidden nodes are found too, so a test that cares about
    // visibility has to check it separately.
    static Node* Named(Node& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (Node* found = Named(*root.Child(i), name)) return found;
        return nullptr;
    }

    // Takes the first active button of that name and raises its signal directly, with no pointer
    // or hit test involved. Hidden buttons of the same name are passed over, which matters where
    // several pages carry a button called the same.
    static void Press(Node& root, std::string_view name) {
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
            if (button->GetNode()->Name() == name && button->GetNode()->IsActiveInHierarchy()) {
                button->Clicked.Raise();
                return;
            }
        }
        // This failure is not fatal: the test goes on, and the checks after the press show what
        // the missing button left undone.
        ADD_FAILURE() << "no button " << name;
    }

    void OpenWonAvatars(std::vector<uint32_t> avatars, Action onClose) {
        // The settings carry the award page's asset and the apply callback. The callback leads
        // through the controller's avatar controller to the service, so a press on a page's main
        // button ends up in _avatars.applied.
        Windows().Open<TournamentsFinishedWithAvatars>(
            TournamentAvatarsPopUpSettings::Create(
                Controller(), std::move(avatars), TournamentsUiAssets::AwardPage(Controller(), true),
                std::move(onClose), {this, [this](uint32_t id) { Controller().AvatarController()->SetAvatar(id); }}),
            true);
        Settle();
    }

    /// In the strip's order.
    static std::vector<TournamentsAwardPageAvatarView*> Pages(TournamentsFinishedWithAvatars& popup) {
        std::vector<TournamentsAwardPageAvatarView*> pages;
        // Pages outlive a showing and may stand by unused, so those that are not active are left
        // out and the result matches the avatars of the current list.
        for (auto* page : popup.GetNode()->GetComponentsInChildren<TournamentsAwardPageAvatarView>())
            if (page->GetNode()->IsActiveInHierarchy()) pages.push_back(page);
        return pages;
    }
    static std::vector<uint32_t> PageIds(TournamentsFinishedWithAvatars& popup) {
        std::vector<uint32_t> ids;
        for (const auto* page : Pages(popup)) ids.push_back(page->AwardId);
        return ids;
    }

    InstantAvatars _avatars;
};

TEST_F(TournamentsAvatarPopupsTest, TheDescriptionNamesWhoWinsTheAvatar) {
    using Give = TournamentsAvatarGiveType;
    // The third case sets the two sources against each other: its give type alone would read "top
    // 10", but the custom key names the first-place text and wins. In the first case the 10 comes
    // from MaxPlace. A score-based avatar has no text of its own and gives an empty string.
    const struct {
        Give give;
        std::string customKey;
        std::string text;
    } cases[] = {
        {Give::PrizePlace, "", "Finish in the top 10 to win this avatar"},
        {Give::FirstPlace, "", "Finish first to win this avatar"},
        {Give::PrizePlace, "tournaments_promo_description_first", "Finish first to win this avatar"},
        {Give::MinScore, "", ""},
    };
    for (const auto& [give, key, text] : cases) {
        // The text is worked out from the settings alone, so no window has to open for these
        // cases.
        const TournamentsAvatarsPromotionPopupSettings settings{
            .AvatarInfo = {.Id = 5, .MaxPlace = 10, .GiveType = give}, .CustomDescriptionKey = key};
        EXPECT_EQ(TournamentsAvatarsPromotionPopup::DescriptionText(settings), text) << static_cast<int>(give);
    }
}

TEST_F(TournamentsAvatarPopupsTest, ThePromotionShowsTheBoardsAvatarOnceAndTheBackKeyGoesOn) {
    int closed = 0;
    // Asked before the popup is shown, because the showing itself uses up this board's turn, as
    // the same question further down proves.
    ASSERT_TRUE(Ui().CanShowPromotionPopup(LeaderboardType::total_score));
    Ui().ShowPromotionPopup(LeaderboardType::total_score,
                            {.Id = 5, .MaxPlace = 10, .GiveType = TournamentsAvatarGiveType::PrizePlace},
                            {this, [&closed] { ++closed; }});
    Settle();
    auto* popup = Top<TournamentsAvatarsPromotionPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Ui().IsShowingPromotionPopup());
    // Comparing the whole list checks two things at once: the picture asked for is the promoted
    // avatar's, and it was asked for a single time.
    EXPECT_EQ(_avatars.loads, std::vector<uint32_t>{5});
    EXPECT_NE(Named(*popup->GetNode(), "Avatar")->GetComponent<Image>()->GetSprite(), nullptr);
    // The service has already answered by now, so the spinner must have given way to the picture.
    EXPECT_FALSE(Named(*popup->GetNode(), "Loader")->IsActiveSelf());
    const std::vector<std::string> texts = ShownTexts(*popup->GetNode());
    EXPECT_NE(std::ranges::find(texts, "Finish in the top 10 to win this avatar"), texts.end());
    // The time left until the end, on the server's clock.
    const int64_t left = Controller().CurrentTournament()->FinishDate - Controller().TimeStamps()->ServerTimeStamp();
    EXPECT_EQ(Named(*popup->GetNode(), "Timer")->GetComponent<Label>()->Text(),
              TournamentsLocalizationController::FormatTime(TimeSpan::FromSeconds(static_cast<double>(left))));
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_avatar_prom");
    EXPECT_EQ(Events("tournaments_screen")[0].Param("placement"), "total_score");
    // Once per board: the other board still has its own.
    EXPECT_FALSE(Ui().CanShowPromotionPopup(LeaderboardType::total_score));
    // The turn is kept by board, so using up total_score leaves max_score open.
    EXPECT_TRUE(Ui().CanShowPromotionPopup(LeaderboardType::max_score));

    // The first pair of brackets fetches the handler of the back key and the second calls it, as
    // the platform would on a press.
    Windows().OnEscape()();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Top<TournamentsAvatarsPromotionPopup>(), nullptr);
}

/// A settings asset that gives the promotion a text of its own.
class TournamentsAvatarPopupsCustomTextTest : public TournamentsAvatarPopupsTest {
protected:
    // The key is written before the base set-up runs, so whatever that builds from the settings
    // already holds it. Set afterwards, it could come too late for the popup.
    void SetUp() override {
        settings.AvatarsPromotionPopupCustomKey = "tournaments_promo_description_first";
        TournamentsAvatarPopupsTest::SetUp();
    }
};

// The avatar is a prize-place one with MaxPlace 10, so without the custom key the popup would read
// "top 10". Both the presence of the one text and the absence of the other are checked, since a
// popup showing both would pass the first check alone.
TEST_F(TournamentsAvatarPopupsCustomTextTest, TheSettingsCustomTextStandsForTheGiveTypesOwn) {
    Ui().ShowPromotionPopup(LeaderboardType::total_score,
                            {.Id = 5, .MaxPlace = 10, .GiveType = TournamentsAvatarGiveType::PrizePlace}, {});
    Settle();
    auto* popup = Top<TournamentsAvatarsPromotionPopup>();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> texts = ShownTexts(*popup->GetNode());
    EXPECT_NE(std::ranges::find(texts, "Finish first to win this avatar"), texts.end());
    EXPECT_EQ(std::ranges::find(texts, "Finish in the top 10 to win this avatar"), texts.end());
}

// Walks two pages with one answer of each kind. The main button applies 11 and moves on to the
// second page; the later button there leaves 12 unapplied and, as no page follows, closes the
// window.
TEST_F(TournamentsAvatarPopupsTest, TheWonAvatarsAreAppliedOrLeftPageByPageAndTheCloseComesOnce) {
    int closed = 0;
    OpenWonAvatars({11, 12}, {this, [&closed] { ++closed; }});
    auto* popup = Top<TournamentsFinishedWithAvatars>();
    ASSERT_NE(popup, nullptr);
    // Both pictures are asked for at the opening and in list order, not when their page comes into
    // view.
    EXPECT_EQ(_avatars.loads, (std::vector<uint32_t>{11, 12}));
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_avatar_reward");
    // The pages are the bundle's avatar page.
    EXPECT_EQ(PageIds(*popup), (std::vector<uint32_t>{11, 12}));

    Press(*popup->GetNode(), "Button");
    Settle();
    EXPECT_EQ(_avatars.applied, std::vector<uint32_t>{11});
    // Slides count from zero, so 1 is the page of avatar 12.
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    Press(*popup->GetNode(), "Later");
    Settle();
    RunFrames(2);
    // Unchanged since the first press: putting an avatar off must not apply it.
    EXPECT_EQ(_avatars.applied, std::vector<uint32_t>{11});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Top<TournamentsFinishedWithAvatars>(), nullptr);
    std::vector<std::string> actions;
    for (const auto& event : Events("tournaments_screen_action")) actions.push_back(event.Param("action"));
    // The actions are searched for by name, so the test does not depend on what else was reported
    // or in which order.
    EXPECT_NE(std::ranges::find(actions, "apply_avatar"), actions.end());
    EXPECT_NE(std::ranges::find(actions, "later_avatar"), actions.end());
}

// A page is its place in the list: shown again with an avatar before the one it showed, the window shows and applies
// the list in its order, and the pictures go back when it hides, while the pages stay for the next showing.
TEST_F(TournamentsAvatarPopupsTest, AShowingAgainFillsThePagesByTheirPlaceAndTheHideGivesThePicturesBack) {
    OpenWonAvatars({12}, {});
    auto* popup = Top<TournamentsFinishedWithAvatars>();
    ASSERT_NE(popup, nullptr);
    // A Ref turns false when its object is destroyed, so the check after the close can tell a page
    // that was kept from one that was thrown away.
    const Ref<TournamentsAwardPageAvatarView> first = Pages(*popup).at(0);
    EXPECT_TRUE(first->HasSprite());
    // With a single page the main button both applies 12 and closes the window.
    Press(*popup->GetNode(), "Button");
    Settle();
    RunFrames(2);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->HasSprite());
    EXPECT_EQ(_avatars.released, 1);

    // The new avatar goes in front of the old one. Were the pages matched by avatar, the kept page
    // would hold on to 12 and slip to the second place; by place it has to change from 12 to 11.
    OpenWonAvatars({11, 12}, {});
    ASSERT_EQ(Top<TournamentsFinishedWithAvatars>(), popup);
    EXPECT_EQ(PageIds(*popup), (std::vector<uint32_t>{11, 12}));
    // The same page object as in the first showing, now carrying another avatar.
    EXPECT_EQ(Pages(*popup).at(0), first.Get());
    Press(*popup->GetNode(), "Button");
    Settle();
    Press(*popup->GetNode(), "Button");
    Settle();
    RunFrames(2);
    // The first 12 is from the first showing; the 11 and 12 after it follow the second list's
    // order.
    EXPECT_EQ(_avatars.applied, (std::vector<uint32_t>{12, 11, 12}));
}

// The card is as wide as the screen allows up to its preferred width, and as high as its form's content height, which
// the dots raise by 28; the later button shows under the main one.
TEST_F(TournamentsAvatarPopupsTest, TheAwardCardTakesItsFormsWidthAndHeightWithOrWithoutDots) {
    std::vector<float> heights;
    // The longer list comes first, so heights[0] is the card with dots and heights[1] the one
    // without.
    for (const std::vector<uint32_t>& avatars : {std::vector<uint32_t>{11, 12}, {11}}) {
        OpenWonAvatars(avatars, {});
        auto* popup = Top<TournamentsFinishedWithAvatars>();
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        const Node& card = *popup->GetNode()->Find("Card");
        // The popup's width less 32 is held between 288 and 327. A popup 375 wide would allow 343
        // and gets 327, one of 350 gets 318, and one of 300 would allow 268 but gets 288.
        EXPECT_FLOAT_EQ(card.Width(), std::min(327.f, std::max(popup->GetNode()->Width() - 32, 288.f)));
        heights.push_back(card.Height());
        ASSERT_NE(Named(*popup->GetNode(), "Later"), nullptr);
        EXPECT_TRUE(Named(*popup->GetNode(), "Later")->IsActiveInHierarchy());
        Windows().Back();
        Settle();
        RunFrames(2);
    }
    // A lower bound, since the content may ask for more than the form's base height. The
    // difference of 28 below holds whatever that extra is, because both cards show the same texts.
    EXPECT_GE(heights[0], 482);
    EXPECT_NEAR(heights[0] - heights[1], 482 - 454, 0.5f);
}

// The form's numbers place the parts on the card, counted from its bottom edge, or for the pages from its top edge:
// the buttons at 16 and 110 high, the description the buttons' height above its offset, the dots at their height,
// the pages 60 under the top. The strip follows the finger only with more than one page.
TEST_F(TournamentsAvatarPopupsTest, TheAwardCardPlacesItsPartsByItsFormsNumbersWithOrWithoutDots) {
    /// The node's rectangle in the card's space, from the card's lower left corner.
    const auto on = [](const Node& card, const Node& node) {
        // Corners 0 and 2 are opposite ones, lower left and upper right. Taking off the card's own
        // minimum moves the origin to its lower left corner, so the result does not depend on
        // where the card's pivot lies.
        const auto corners = node.WorldCorners();
        const Vec2 low = card.InverseTransformPoint(corners[0]) - card.LocalRect().Min();
        const Vec2 high = card.InverseTransformPoint(corners[2]) - card.LocalRect().Min();
        return Rect::FromMinMax(low, high);
    };
    // The dots need room between the buttons and the description, so the description sits higher
    // with them. Above buttons 110 high it starts at 84 + 110 = 194 with dots and at 48 + 110 =
    // 158 without.
    const struct {
        std::vector<uint32_t> avatars;
        float descriptionOffset;
    } cases[] = {{{11, 12}, 84}, {{11}, 48}};
    for (const auto& [avatars, descriptionOffset] : cases) {
        SCOPED_TRACE(avatars.size());
        OpenWonAvatars(avatars, {});
        auto* popup = Top<TournamentsFinishedWithAvatars>();
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        Node& card = *popup->GetNode()->Find("Card");
        const bool hasDots = avatars.size() > 1;
        const Rect whole = on(card, card);
        const Rect buttons = on(card, *Named(card, "Buttons"));
        EXPECT_NEAR(buttons.y, 16, 0.5f);
        EXPECT_NEAR(buttons.height, 110, 0.5f);
        const Label* text = nullptr;
        // The label is recognised by its localized text. Its parent is what gets measured, because
        // that is the node the form's offset places.
        for (const Label* label : card.GetComponentsInChildren<Label>())
            if (label->Text() == localization::Localize("tournaments_finished_avatar_description")) text = label;
        ASSERT_NE(text, nullptr);
        const Rect description = on(card, *text->GetNode()->Parent());
        EXPECT_NEAR(description.y, descriptionOffset + 110, 0.5f);
        const Rect pages = on(card, *Named(card, "Pages"));
        // Turned round to measure from the top: the card's height less the upper edge of the
        // pages.
        EXPECT_NEAR(whole.height - (pages.y + pages.height), 60, 0.5f);
        EXPECT_GT(pages.height, 0);
        EXPECT_EQ(Named(card, "Pages")->GetComponent<ScrollView>()->ScrollsHorizontally(), hasDots);
        // The dots' start at 150 lies between the buttons' top, 16 + 110 = 126, and the
        // description at 194. With one avatar the paginator is not looked up at all.
        if (hasDots) {
            Node* dots = popup->GetNode()->GetComponentInChildren<kit::QuilPaginator>()->GetNode();
            EXPECT_NEAR(on(card, *dots).y, 150, 0.5f);
        }
        Windows().Back();
        Settle();
        RunFrames(2);
    }
}

// Right-to-left text in a label that does not order its own lines wraps with its end on the first line; the card turns
// its title's lines round whenever it is laid out, so a title of several lines reads from its top line.
TEST_F(TournamentsAvatarPopupsTest, AnArabicTitleOfSeveralLinesIsTurnedRoundOnTheCard) {
    // Set before the window opens, so that the title is built in Arabic from the start.
    Strings().SetLanguage("ar");
    OpenWonAvatars({11, 12}, {});
    RunFrames(2);
    auto* popup = Top<TournamentsFinishedWithAvatars>();
    ASSERT_NE(popup, nullptr);
    // The title's first word, its letters joined.
    Label* title = nullptr;
    // The label already holds the joined letter forms and not the plain letters of the string
    // table, so the search has to use the joined forms as well.
    for (Label* label : popup->GetNode()->GetComponentsInChildren<Label>())
        if (label->Text().starts_with("ﺻﻮﺭﺓ")) title = label;
    ASSERT_NE(title, nullptr);

    // A label that leaves its lines' order to the card.
    localization::ShowText(title, "صورة رمزية جديدة لك من هذه البطولة التي انتهت الآن بنجاح كبير جدا");
    title->SetRightToLeft(false);
    // Going to the second page makes the card lay itself out again, and that is when it turns the
    // lines.
    Press(*popup->GetNode(), "Button");
    RunFrames(2);
    // The string handed in had no line break, so one found in the text now was put there by the
    // card when it split the title into lines.
    EXPECT_NE(title->Text().find('\n'), std::string::npos) << title->Text();
}

TEST_F(TournamentsAvatarPopupsTest, TheRowsGiftsLoadThroughTheAvatarServiceUntilTheScreensClose) {
    std::shared_ptr<Sprite> shown;
    ASSERT_TRUE(Ui().HasAvatars());
    // The first callback takes the picture and the second, empty here, the failure. The service
    // answers inside the call, so the picture can be checked on the next line.
    Ui().LoadAvatar(7, {this, [&shown](std::shared_ptr<Sprite> sprite) { shown = std::move(sprite); }}, {});
    EXPECT_NE(shown, nullptr);
    // Closing the screen hands back the picture loaded for the row's gift, although nobody
    // released it by hand.
    Ui().CloseTournamentsScreen();
    EXPECT_EQ(_avatars.released, 1);

    // Without the service the gift hears its failure.
    Controller().AvatarController()->ReplaceService(nullptr);
    int failures = 0;
    EXPECT_FALSE(Ui().HasAvatars());
    // The failure arrives within the call as well, and the picture callback counts as an error if
    // it is reached.
    Ui().LoadAvatar(7, {this, [](std::shared_ptr<Sprite>) { ADD_FAILURE(); }}, {this, [&failures] { ++failures; }});
    EXPECT_EQ(failures, 1);
}

TEST_F(TournamentsAvatarPopupsTest, WithTheAvatarServiceEveryRowShowsItsUsersAvatarBeforeTheName) {
    // Must come before the screen opens, since the rows take their avatar view from the template
    // the service offers while they are built.
    _avatars.withViews = true;
    Ref<TournamentsLeaderboardsScreenController> screen = TournamentsLeaderboardsScreenController::OpenScreen(
        Windows(), {.Tournament = &Sample(SampleData(40), 40), .Placement = "test"});
    Settle();
    // The tutorial and the promotion come first.
    for (int popup = 0; popup < 3 && TopScreen() != TournamentsLeaderboardsScreenController::kScreenId; ++popup) {
        Windows().OnEscape()();
        Settle();
    }
    ASSERT_EQ(TopScreen(), TournamentsLeaderboardsScreenController::kScreenId);
    LeaderboardView& page = *screen->WindowView()->TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    // Back to the start of the list, so that the row at index 1 is among those laid out and can be
    // fetched.
    page.ListView().SetScrollPosition(0);
    RunFrames(2);

    LeaderboardPlayerEntryView& row = *page.DataList().RowAt(1);
    auto* avatar = dynamic_cast<PlayerAvatarViewDefault*>(row.AvatarView());
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->AvatarImage()->GetSprite(), nullptr);
    EXPECT_EQ(avatar->AvatarImage()->GetColor(), TournamentsColor("tn_player_avatar"));
    // Another user's picture fills its background; the player's alone has a ring.
    EXPECT_EQ(avatar->Content()->OffsetMin(), Vec2(0, 0));
    const Rect picture = avatar->GetNode()->WorldRect();
    // The name has to begin at or to the right of the picture's right edge, in world space, so the
    // two never overlap.
    EXPECT_GE(row.Username()->GetNode()->WorldRect().x, picture.x + picture.width);

    // Without the service the rows lose their avatars again.
    Controller().AvatarController()->ReplaceService(nullptr);
    // The row is told to refresh directly, so the check does not wait for the list to do it.
    row.UpdateView();
    EXPECT_EQ(row.AvatarView(), nullptr);
}

TEST_F(TournamentsAvatarPopupsTest, TheNicknameAndPromotionCardsAreAsHighAsTheirRulesAsk) {
    // The nickname's description takes two lines on a phone: 13 more than the base.
    TournamentsChangeNicknamePopupVc::OpenPopup(Windows(), "tr_screen");
    Settle();
    const Node* nickname = Top<TournamentsChangeNicknamePopupVc>()->GetNode()->Find("Card");
    ASSERT_NE(nickname, nullptr);
    EXPECT_FLOAT_EQ(nickname->Width(), 327);
    // The base height of 275 plus the 13 for the description's second line.
    EXPECT_FLOAT_EQ(nickname->Height(), 288);
    // The first popup is closed before the next one opens, so that the top window is the promotion
    // when it is looked up.
    Windows().OnEscape()();
    Settle();

    // MaxPlace stays unset, as a first-place avatar does not use it.
    Ui().ShowPromotionPopup(LeaderboardType::max_score, {.Id = 5, .GiveType = TournamentsAvatarGiveType::FirstPlace},
                            {});
    Settle();
    const Node* promotion = Top<TournamentsAvatarsPromotionPopup>()->GetNode()->Find("Card");
    ASSERT_NE(promotion, nullptr);
    EXPECT_GE(promotion->Height(), 448);
}

}  // namespace
}  // namespace veltrix::tournaments
