/*
 * Runs the wallets widget and its collect screen through whole games of showing, collecting and
 * boosting, inside a test window whose clock the tests move by hand. A test fills the shared data
 * with wallets, shows the widget from it, launches the collect animation and then reads the
 * results from chip texts, a log of callbacks and the granted amounts. The order matters: wallets
 * and settings go into the data before the widget is shown, and the screen can be looked at only
 * after the launch. Derived fixtures add an interruption at a chosen moment, or a rewarded video
 * that stays open until the test ends it. Since widget and screen write their progress back into
 * the same data, a second widget made from it carries on from there.
 */
#include "engine/base/Problems.h"
#include "engine/tween/Tweens.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/ArabicFixer.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"
#include "ui/widgets/collect/QuilWalletsCollectScreenController.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelector.h"
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleRandom.h"
#include "ui/widgets/wallet/IRewardedManager.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

namespace veltrix::widgets {
namespace {

using testing::ElementsAre;

// The one window that should outlive a collect. It does nothing about turns or withdrawals itself,
// so tests that need those call the widget directly.
class HostWindow : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() {
        return ui::View<HostWindow>(
            [](HostWindow& host) { return ui::Box(QuilWalletsWidgetController::Template().Into(host.widget)); });
    }
    std::string ScreenId() const override { return "host"; }

    Ref<QuilWalletsWidgetController> widget;
};

// Half a second of nothing: enough length for a test to catch the modifier animation running and
// to see it end, with no visuals to depend on.
class Fanfare : public QuilWalletsWidgetModifierAnimation {
public:
    static ui::Element Template() { return ui::Element("Fanfare").With<Fanfare>(); }
    Sequence GetAnimation() override { return Sequence::Create(this).AppendInterval(0.5f); }
};

class WalletsTest : public test::WindowTest {
protected:
    // The button callbacks only write to the log, so a test can check both whether they ran and in
    // which order they came relative to "done".
    WalletsTest() {
        data->fullScreenWidth = 390;
        data->getWindowsManager = {this, [this] { return &Windows(); }};
        data->showWinScreenButtons = {this, [this](float, const Curve&) { log.push_back("show buttons"); }};
        data->hideWinScreenButtons = {this, [this](float, const Curve&) { log.push_back("hide buttons"); }};
    }

    /// Each starts at 100, and has its place in the list as its id.
    void AddWallets(const std::vector<int>& amounts) {
        // The id is taken from the size before the push, so the first wallet is {0, 0, 0} and the
        // next {1, 0, 0}. Tests count on this when they withdraw a wallet by id or identify the
        // one that is left.
        for (const int amount : amounts) {
            const QuilWidgetId id{static_cast<uint32_t>(data->walletsData.size()), 0, 0};
            data->walletsData.push_back(QuilWalletDataPair::Standard(std::make_shared<QuilWalletData>(QuilWalletData{
                .id = id, .icon = ui::Art("common/coin").Load(), .startAmount = 100, .amount = amount})));
        }
    }

    // Indexes the data, not the chips. A wallet without a reward gets no chip, so with amounts
    // {20, 0, 3} wallet 2 belongs to chip 1.
    QuilWalletData& Wallet(int index) { return *data->walletsData[index]->data; }

    // Opens a fresh host with a fresh widget on every call, while the data stays the same object.
    // Whatever an earlier collect stored in the data is therefore what the new widget starts from.
    void ShowWidget() {
        widget = Open<HostWindow>().widget;
        widget->Initialize(data);
        widget->Show();
    }

    // The screen is found as the top window straight after the launch. If nothing was there to
    // collect, the top is still the host, the cast gives null, and tests take a null screen as the
    // sign that none opened.
    void Launch() {
        widget->LaunchAnimation({this, [this] { log.push_back("done"); }});
        screen = dynamic_cast<QuilWalletsCollectScreenController*>(Windows().GetTop());
    }

    // Eight seconds are enough for the hide, the flight and the counting to run out. Then the host
    // must be alone and subscribed again, and "done" must have come exactly once; a test that
    // launches twice has to count the second one itself.
    void Finish() {
        RunFor(8);
        EXPECT_THAT(Windows().ScreenIds(), ElementsAre("host"));
        EXPECT_TRUE(Windows().GetTop()->IsSubscribed());
        EXPECT_EQ(std::ranges::count(log, "done"), 1);
    }

    std::vector<std::string> ChipTexts() const {
        std::vector<std::string> texts;
        for (const auto& chip : widget->Chips()) texts.push_back(chip->Text()->Text());
        return texts;
    }

    // Shared with the widget, so a change made after the widget is initialized, such as allowing a
    // forced quit, still reaches it.
    std::shared_ptr<QuilWalletsWidgetData> data = std::make_shared<QuilWalletsWidgetData>(
        QuilWidgetId{9, 0, 0}, std::make_shared<QuilWidgetAnalyticsData>(QuilWidgetAnalyticsData{.gameMode = 5}));
    Ref<QuilWalletsWidgetController> widget;
    // Turns false once the screen is destroyed, which lets tests ask whether it is gone without
    // keeping it alive.
    Ref<QuilWalletsCollectScreenController> screen;
    std::vector<std::string> log;
};

// Zero and negative amounts both count as no reward. The launch must still report "done", at once
// and without touching the host's buttons, or a host waiting for it would hang.
TEST_F(WalletsTest, WithoutARewardThereIsNoWidgetAndNothingToCollect) {
    AddWallets({0, -3});
    ShowWidget();
    EXPECT_FALSE(widget->GetWidgetStateOnShow());
    EXPECT_FALSE(widget->GetNode()->IsActiveSelf());
    Launch();
    EXPECT_FALSE(screen);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(WalletsTest, TheWidgetFollowsItsShowAndHideAndRefusesDataOfAnotherKind) {
    AddWallets({20});
    ShowWidget();
    EXPECT_TRUE(widget->IsInitialized());
    EXPECT_TRUE(widget->IsInternalSubscribed());
    widget->Hide();
    EXPECT_FALSE(widget->IsInternalSubscribed());
    widget->Show();
    EXPECT_TRUE(widget->IsInternalSubscribed());

    // The base data type carries no wallets. Handing it over must drop the earlier state,
    // subscription included, so that the later Show has nothing left to put on the screen.
    widget->Initialize(std::make_shared<QuilAbstractWidgetControllerData>(QuilWidgetId{9, 0, 0}));
    EXPECT_FALSE(widget->IsInitialized());
    EXPECT_FALSE(widget->IsInternalSubscribed());
    widget->Show();
    EXPECT_FALSE(widget->GetNode()->IsActiveSelf());
}

TEST_F(WalletsTest, BadgesFlyIntoTheirChipsWhichCountUpAndThenFollowTheBalance) {
    AddWallets({20, 0, 3, 1150, 7});
    // The wallets at 2 and 4 report positions 1 and 2, which are neither their places in the list
    // nor their chip indexes, 1 and 3: the positions run over the wallets that have analytics.
    // They are given no game mode here, yet report the 5 of the widget's data.
    for (const int index : {2, 4}) {
        const auto shown = [this](QuilWalletData& wallet) {
            log.push_back(
                Format("{0} in mode {1}", wallet.analyticsData->walletScreenPosition, wallet.analyticsData->gameMode));
        };
        Wallet(index).analyticsData = {.showCollectWindow = {this, shown}};
    }
    // A request may answer with a new balance or with a negative number. On the next screen show
    // the 777 replaces the chip's amount, while the -1 leaves its chip at 103.
    Wallet(0).updateAmountRequest = {this, [](QuilWalletData&) { return 777; }};
    Wallet(2).updateAmountRequest = {this, [](QuilWalletData&) { return -1; }};
    ShowWidget();
    // Show has subscribed the widget already, so this is a second call. It must not double
    // anything, which the log below would reveal by naming a wallet twice.
    widget->Subscribe();
    // Four chips, since the wallet with 0 has none, in two rows of 40 with 8 between them.
    EXPECT_EQ(widget->GetHeight(), 40 + 8 + 40);
    EXPECT_THAT(ChipTexts(), ElementsAre("100", "100", "100", "100"));

    Launch();
    RunFor(0.6);
    EXPECT_TRUE(IsVisible("+20") && IsVisible("+1.1K"));
    // The first change seen is to 102, only 2 of the 20, so the chip counts up instead of jumping
    // to 120. Waiting for that change also catches the moment of landing, for the position check
    // that follows.
    ASSERT_TRUE(RunUntil([&] { return ChipTexts()[0] != "100"; }));
    EXPECT_EQ(ChipTexts()[0], "102");
    // Badge and chip share an index because the empty wallet has neither. The last pair is
    // measured when the first chip starts to count, so the badges have to arrive together, less
    // than one unit from their icons.
    const Vec2 miss = screen->Badges()[3]->GetNode()->Position() - widget->Chips()[3]->Icon()->Position();
    EXPECT_LT(std::hypot(miss.x, miss.y), 1);

    Finish();
    // 1150 and 100 make 1250, shown as 1.2K, just as 1150 alone is shown as 1.1K: the short form
    // cuts the rest off rather than rounding it up.
    EXPECT_THAT(ChipTexts(), ElementsAre("120", "103", "1.2K", "107"));
    EXPECT_THAT(log, ElementsAre("1 in mode 5", "2 in mode 5", "show buttons", "done"));
    EXPECT_FALSE(Sounds().TakePlayed().empty());
    widget->OnScreenShow();
    EXPECT_THAT(ChipTexts(), ElementsAre("777", "103", "1.2K", "107"));
}

// The collect leaves 120 in the data, so the new chip starts there and the 20 is not paid twice.
// The second launch opens no screen but still reports, which makes two "done" in all.
TEST_F(WalletsTest, AWidgetMadeAgainFromCollectedDataShowsTheBalanceAndCollectsNothing) {
    AddWallets({20});
    ShowWidget();
    Launch();
    Finish();
    // A host that shows its widgets again makes them anew from the same data.
    ShowWidget();
    EXPECT_FALSE(widget->HasAnimation());
    EXPECT_THAT(ChipTexts(), ElementsAre("120"));
    Launch();
    EXPECT_FALSE(screen);
    EXPECT_EQ(std::ranges::count(log, "done"), 2);
}

// Differs from the default in ways a chip shows: no shortening and a suffix. 1150 reads "1150 pts"
// here and "1.1K" otherwise, so the text alone tells which formatter was used.
class PlainDigits : public kit::IAmountFormatter {
public:
    std::string GetAmountLocalized(int amount, bool withPlus) const override {
        return (withPlus ? "+" : "") + std::to_string(amount) + " pts";
    }
};

// Built whole, as a result screen builds it: a formatter left as none counts as the plain one, since chips and badges
// format through it unchecked.
TEST_F(WalletsTest, DataBuiltWholeKeepsWhatItIsGivenAndCountsPlainlyWithoutAFormatter) {
    const struct {
        std::shared_ptr<const kit::IAmountFormatter> formatter;
        bool isOverrideSorting;
        int sortingIndex;
        std::vector<std::string> chips;
        bool withModifierAnimations = false;
    } cases[] = {
        {nullptr, false, 0, {"100", "1.1K"}},
        {std::make_shared<PlainDigits>(), true, 7, {"100 pts", "1150 pts"}},
        {std::make_shared<PlainDigits>(), true, 7, {"100 pts", "1150 pts"}, true},
    };
    for (const auto& c : cases) {
        data->walletsData.clear();
        AddWallets({20, 1});
        Wallet(1).startAmount = 1150;
        // The tuple holds copies, and the bindings keep it alive to the end of the round. The
        // arguments therefore stay valid when the data they came from is replaced below.
        const auto& [id, width, wallets, rewarded, sound, analytics, windows] =
            std::tuple(QuilWidgetId{9, 0, 0}, 390.0f, data->walletsData, QuilWalletWidgetRewardedData{.noAds = true},
                       Action{}, data->analyticsData, data->getWindowsManager);
        // The first case leaves the last three to their defaults.
        const std::vector<QuilWalletsWidgetModifierAnimationDataPair> fanfares{
            {ui::UiTemplate::Of<Fanfare>(), {core::QuilId(1)}}};
        // Three constructors are covered, and the branch picks the one that takes what the case
        // provides: with fanfares, with a formatter only, or with neither, where formatter and
        // sorting stay at their defaults.
        if (c.withModifierAnimations) {
            data = std::make_shared<QuilWalletsWidgetData>(id, width, wallets, rewarded, sound, analytics, windows,
                                                           fanfares, c.formatter, c.isOverrideSorting, c.sortingIndex);
        } else if (c.formatter) {
            data = std::make_shared<QuilWalletsWidgetData>(id, width, wallets, rewarded, sound, analytics, windows,
                                                           c.formatter, c.isOverrideSorting, c.sortingIndex);
        } else {
            data = std::make_shared<QuilWalletsWidgetData>(id, width, wallets, rewarded, sound, analytics, windows);
        }
        EXPECT_EQ(data->modifierAnimationsData.size(), c.withModifierAnimations ? 1u : 0u);
        EXPECT_EQ(data->isOverrideSorting, c.isOverrideSorting);
        EXPECT_EQ(data->sortingIndex, c.sortingIndex);
        EXPECT_TRUE(data->rewardedData.noAds);
        EXPECT_EQ(data->fullScreenWidth, 390);
        // Checked on a real widget and not just on the fields, since a formatter that was left out
        // would only be missed once a chip formats its amount.
        ShowWidget();
        EXPECT_THAT(ChipTexts(), testing::ElementsAreArray(c.chips));
    }
}

TEST_F(WalletsTest, AnnouncedModifiersAreCountedIn) {
    AddWallets({10, 10});
    // Only id 1 has an animation to announce it. Its two entries add up, 10 + 5 + 2 = 17, while
    // the 50 of id 2 is left out, so the first chip ends on 117 and the unmodified one on 110.
    Wallet(0).modifiersData = {{core::QuilId(1), 5}, {core::QuilId(2), 50}, {core::QuilId(1), 2}};
    data->modifierAnimationsData = {{ui::UiTemplate::Of<Fanfare>(), {core::QuilId(1)}}};
    ShowWidget();
    Launch();
    EXPECT_TRUE(RunUntil([] { return IsVisible("+17"); }));
    Finish();
    EXPECT_THAT(ChipTexts(), ElementsAre("117", "110"));
}

/// The moment of the interruption: as the badges appear, as they rise, in flight, and while the chips count.
class InterruptedWalletsTest : public WalletsTest, public testing::WithParamInterface<double> {
protected:
    // Stops at the moment under test, with the collect screen still there even at the latest one.
    // Anything the test does next therefore meets a running animation, not a finished one.
    void Begin(std::initializer_list<int> amounts) {
        AddWallets(amounts);
        ShowWidget();
        Launch();
        RunFor(GetParam());
        ASSERT_TRUE(screen);
    }
};

INSTANTIATE_TEST_SUITE_P(At, InterruptedWalletsTest, testing::Values(0.25, 1.0, 1.7, 2.5));

TEST_P(InterruptedWalletsTest, ATurnOfTheDeviceLosesNoReward) {
    UseTablet();
    Begin({20, 3});
    // The host does not pass turns on, so the test forwards them to the widget. The subscription
    // has to be in place before the device is rotated.
    Windows().OrientationChanged().Subscribe(this, [this](auto) { widget->OnOrientationChanged(); });
    Rotate();
    Finish();
    EXPECT_THAT(ChipTexts(), ElementsAre("120", "103"));
}

TEST_P(InterruptedWalletsTest, TheChipsOfATurnKeepTheirBalancesUntilTheBadgesFlyIn) {
    Begin({20, 3});
    // Asks which phase the chosen moment fell into. Once the screen is hiding, the badges are on
    // their way and chips rebuilt by the turn show the final balance at once; before that they
    // must still show the old one, or the reward would appear before it is collected.
    const bool isFlyingIn = screen->PlayHideAnimation();
    widget->OnOrientationChanged();
    EXPECT_THAT(ChipTexts(), isFlyingIn ? ElementsAre("120", "103") : ElementsAre("100", "100"));
    Finish();
    EXPECT_THAT(ChipTexts(), ElementsAre("120", "103"));
}

TEST_P(InterruptedWalletsTest, AWithdrawnWalletLeavesTheOthersTheirOwnRewards) {
    Begin({20, 3});
    // An empty id equals {0, 0, 0}, that of the first wallet, so the wallet with 20 is withdrawn
    // and the one with 3 remains.
    widget->OnWidgetTerminationRequest({});
    // Whether shown or already hiding, the withdrawn badge goes and the other takes its place.
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Badges().size(), 1u);
    EXPECT_EQ(screen->Badges()[0]->Data()->id, (QuilWidgetId{1, 0, 0}));
    EXPECT_EQ(screen->Badges()[0]->index, 0);
    // The row stays, shrunk to the chip left in it.
    ASSERT_EQ(widget->Chips().size(), 1u);
    const Node& chip = *widget->Chips()[0]->GetNode();
    // The row's width must follow its content. Keeping the width of two chips would leave the
    // remaining one off centre in its row.
    EXPECT_EQ(chip.Parent()->Width(), chip.Width());
    Finish();
    EXPECT_THAT(ChipTexts(), ElementsAre("103"));
}

// With no wallet left there is nothing to collect, so the screen closes early. Finish proves that
// the host survived it and got its single "done", while the widget hides itself.
TEST_P(InterruptedWalletsTest, WithdrawingTheLastWalletClosesOnlyTheCollectScreen) {
    Begin({20});
    widget->OnWidgetTerminationRequest({});
    Finish();
    EXPECT_FALSE(widget->GetNode()->IsActiveSelf());
}

TEST_F(WalletsTest, OnlyAHeightChangeOfMoreThanATenthIsAnnounced) {
    AddWallets({20});
    ShowWidget();
    int changes = 0;
    widget->HeightChanged.Subscribe(this, [&] { ++changes; });
    // From nothing, so that the tenth is exact.
    widget->CheckHeightChanged(0);
    EXPECT_EQ(changes, 1);
    widget->CheckHeightChanged(0.1f);
    EXPECT_EQ(changes, 1);
    // Only 0.01 above the previous call but 0.11 above the last announced height, which is still 0
    // because 0.1 was not announced. Measured from call to call instead, slow growth would never
    // be announced.
    widget->CheckHeightChanged(0.11f);
    EXPECT_EQ(changes, 2);
    widget->CheckHeightChanged(0.11f);
    EXPECT_EQ(changes, 2) << "measured from the last height announced";
}

TEST_F(WalletsTest, AForceQuitSkipsEverythingButOnlyWhereItIsAllowed) {
    AddWallets({20});
    ShowWidget();
    Launch();
    // Not allowed yet, so the show must go on as if nothing had been called.
    screen->ForceQuit();
    EXPECT_TRUE(screen->PlayShowAnimation());

    data->enableForceAnimationKillLogic = true;
    // The permission is read when the quit is asked for, so setting it after the launch is enough.
    // Everything completes inside this call: log and chip are checked without any time passing.
    screen->ForceQuit();
    EXPECT_THAT(log, ElementsAre("show buttons", "done"));
    EXPECT_THAT(ChipTexts(), ElementsAre("120"));
    Finish();
}

TEST_F(WalletsTest, ABadgeThatIsStoppedWhileItCountsEndsOnTheResultAndReportsOnce) {
    AddWallets({15});
    Ref<QuilRewardBadgeBehaviour> badge;
    test::Show(*this, QuilRewardBadgeBehaviour::Template().Into(badge));
    badge->Initialize(data->walletsData[0]->data, {}, data->amountFormatter, 0, false);
    badge->UpdateLayout(QuilWalletLayoutType::Large);

    int reports = 0;
    // 15 times 1.5 is 22.5, and the badge ends on 23, rounded up. The sequence lasts 1.35 seconds,
    // so the kill at 0.4 falls in the middle of the counting.
    EXPECT_NEAR(badge->MultiplyAmountSequence(1.5f, {this, [&] { ++reports; }}).Duration(), 1.35, 1e-4);
    RunFor(0.4);
    // A kill must still bring text and scale to their final state and report, because what follows
    // the multiplying waits for that report. The two seconds afterwards give a leftover tween the
    // time to report a second time, which would fail the count.
    tween::Kill(badge->GetNode());
    RunFor(2);
    EXPECT_EQ(badge->AmountText()->Text(), "+23");
    EXPECT_EQ(badge->GetNode()->LocalScale(), Vec2(1));
    EXPECT_EQ(reports, 1);

    // The first call hands out the sequence that hides the ad badge; after that there is nothing
    // left to hide, so the second gives none. Callers have to expect an empty result.
    EXPECT_TRUE(badge->GetHideAdsBadgeSequence());
    EXPECT_FALSE(badge->GetHideAdsBadgeSequence());
}

TEST_F(WalletsTest, CollectWaitsBehindTheVideoButton) {
    Ref<QuilWalletsCollectScreenButtonsContentTwoButtons> buttons;
    test::Show(*this, QuilWalletsCollectScreenButtonsContentTwoButtons::Template().Into(buttons));
    buttons->Subscribe({this, [this] { log.push_back("collect"); }}, {this, [this] { log.push_back("video"); }});
    buttons->ShowSequence();
    // At this point the video button can be tapped and Collect cannot yet: the first tap on
    // Collect leaves no entry in the log, and the one after a further 0.2 seconds does.
    RunFor(2.2);
    TapOn("common_collect");
    test::Tap(*this, buttons->ButtonAds());
    RunFor(0.2);
    TapOn("common_collect");
    EXPECT_THAT(log, ElementsAre("video", "collect"));
}

TEST_F(WalletsTest, BadgesStackInRowsOfThreeFromTheTopAndTheWidthPicksTheLayout) {
    AddWallets({1, 2, 3, 4, 5, 6, 7});
    ShowWidget();
    Launch();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->PlayShowHideAnimationComplete()) << "the show is under way";

    std::vector<Node*> rows;
    std::vector<int> perRow;
    for (const auto& badge : screen->Badges()) {
        Node* row = badge->GetNode()->Parent();
        // Rows are recognised by a change of parent between neighbouring badges. This works
        // because the badges are listed row by row; a badge out of order would show up as an extra
        // row.
        if (rows.empty() || rows.back() != row) {
            rows.push_back(row);
            perRow.push_back(0);
        }
        ++perRow.back();
    }
    EXPECT_THAT(perRow, ElementsAre(3, 3, 1));
    // The Large entry's row space, below each row down to the next.
    for (size_t i = 1; i < rows.size(); ++i) {
        // Positions fall towards the bottom, so a row lies below the previous one by that row's
        // height plus 24.
        EXPECT_FLOAT_EQ(rows[i]->AnchoredPosition().y, rows[i - 1]->AnchoredPosition().y - rows[i - 1]->Height() - 24);
    }

    const QuilWalletsCollectScreenView& view = *screen->GetView()->GetComponent<QuilWalletsCollectScreenView>();
    // The limit of 360 itself belongs to Large, and there is no wider layout beyond it, as the
    // 2000 shows.
    EXPECT_EQ(view.GetLayoutType(360), QuilWalletLayoutType::Large);
    EXPECT_EQ(view.GetLayoutType(359.9f), QuilWalletLayoutType::Small);
    EXPECT_EQ(view.GetLayoutType(2000), QuilWalletLayoutType::Large);

    Finish();
}

TEST_F(WalletsTest, TheScreenFollowsOnlyRealSizeChangesOfItsShownView) {
    Ref<QuilWalletsCollectScreenView> view;
    test::Show(*this, QuilWalletsCollectScreenView::Template().Into(view));
    Node& root = *view->GetNode();
    // Sized on its own, so that a rounding step is not lost to the parent's span.
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSize({100, 500});
    int changes = 0;
    view->Initialize(*data, {}, {}, {this, [&] { ++changes; }});

    // The counts run on from case to case. The first size is the smallest float above 100, a
    // different value that must still not count as a change. Enabling the view again announces
    // nothing for the size it missed, or the last count would be 3 instead of 2.
    const struct {
        const char* what;
        Vec2 size;
        bool enabled;
        int changes;
    } cases[] = {{"a rounding step", {std::nextafter(100.0f, 200.0f), 500}, true, 0},
                 {"a real change", {120, 500}, true, 1},
                 {"a change while hidden", {140, 500}, false, 1},
                 {"the next change once shown", {160, 500}, true, 2}};
    for (const auto& each : cases) {
        // Comes before the resize, so that the view is already in the state the case describes
        // when its size changes.
        view->SetEnabled(each.enabled);
        root.SetSize(each.size);
        EXPECT_EQ(changes, each.changes) << each.what;
    }
}

TEST_F(WalletsTest, TheVideoButtonCentresItsIconWithItsTextAndFitsALongOne) {
    Ref<QuilWalletsCollectScreenButtonsContentTwoButtons> buttons;
    test::Show(*this, QuilWalletsCollectScreenButtonsContentTwoButtons::Template().Into(buttons));
    QuilWalletsCollectScreenButtonAds& ads = *buttons->ButtonAds();
    // The long one is wider than the room beside the icon until it is set smaller.
    for (const char* text : {"x2", "Double every reward of this level"}) {
        ads.UpdateText(text, true);
        // The layout settles over the next frames, so rectangles read right after the text is set
        // could still be the old ones.
        RunFrames();
        const Rect root = ads.Root()->WorldRect();
        const Rect icon = ads.parts.icon->GetNode()->WorldRect();
        const Rect words = ads.parts.text->GetNode()->WorldRect();
        EXPECT_FALSE(FindItem(text)->truncated) << text;
        EXPECT_GE(icon.Min().x, root.Min().x) << text;
        EXPECT_LE(words.Max().x, root.Max().x) << text;
        // Icon and words are centred as one block, from the icon's left edge to the text's right
        // edge, so a longer text moves the icon as well.
        EXPECT_NEAR((icon.Min().x + words.Max().x) / 2, (root.Min().x + root.Max().x) / 2, 1) << text;
        // World rectangles include the scale of the canvas, while the configured offset is in
        // local units. The gap has to be divided by the scale before the two can be compared.
        const float scale = root.width / ads.Root()->Width();
        EXPECT_NEAR((words.Min().x - icon.Max().x) / scale, ads.iconOffsetFromText, 0.1) << text;
    }
}

/// Leaves each request open until the test ends it.
struct ManualRewards : Object, IRewardedManager {
    void GetReward(const std::string&, RewardCallback request, const RewardOptions&) override { callback = request; }

    // The callback is taken out before it is called, so a request made from inside it is stored
    // and not wiped afterwards. An earned video reports the completed ad first and the closing
    // state second; an unearned one sends the closing state alone. Without an open request the
    // test fails here.
    void End(bool isEarned, RewardedState state = RewardedState::FinallyDone) {
        const RewardCallback request = std::exchange(callback, {});
        ASSERT_TRUE(request);
        if (isEarned) request({RewardedState::CompletedAd});
        request({state});
    }

    RewardCallback callback;
};

class BoostedWalletsTest : public WalletsTest {
protected:
    using enum QuilWalletWidgetRewardedMode;

    /// Three wallets, of which the last cannot be boosted.
    void Prepare(QuilWalletWidgetRewardedMode mode) {
        // The three amounts differ, so a granted amount also tells which wallet it came from.
        AddWallets({15, 4, 7});
        for (const int index : {0, 1}) {
            Wallet(index).rewardedEnable = true;
            // Records the plain amount and not the boosted one: a doubled 15 appears as 15 in the
            // list, and its extra has to be read from the chip.
            Wallet(index).walletCollectReward = {this,
                                                 [this](QuilWalletData& wallet) { granted.push_back(wallet.amount); }};
        }
        data->rewardedData = {.rewardedManager = rewards, .mode = mode, .multipliersSettings = factors};
    }

    /// Runs until every button is there.
    void Begin(QuilWalletWidgetRewardedMode mode) {
        Prepare(mode);
        ShowWidget();
        Launch();
        RunFor(4);
    }

    void TapBadge(int index) { test::Tap(*this, screen->Badges()[index]); }
    void TapBoost() {
        test::Tap(*this, screen->GetView()->GetComponentInChildren<QuilWalletsCollectScreenButtonAds>());
    }
    auto& Selector() { return *screen->GetView()->GetComponentInChildren<QuilWalletsRewardedMultiplierSelector>(); }

    // Seven seconds let a boost finish counting and Collect come back, since a tap before that is
    // ignored.
    void Collect() {
        RunFor(7);
        TapOn("common_collect");
        Finish();
    }

    ManualRewards rewards;
    // A copy of the built-in settings, so a test can change the factors without changing them for
    // the others.
    std::shared_ptr<QuilWidgetsRewardedMultipliersSettings> factors =
        std::make_shared<QuilWidgetsRewardedMultipliersSettings>(*QuilWidgetsRewardedMultipliersSettings::BuiltIn());
    std::vector<int> granted;
};

// The third wallet cannot be boosted, so its badge asks for no video. A video that was not earned
// leaves the offer open, hence badge 0 twice. After the last earned boost nobody taps Collect: the
// screen has to close by itself. 15 and 4 are doubled to 130 and 108.
TEST_F(BoostedWalletsTest, DoublingOneByOneClosesAfterTheLast) {
    Begin(DoubleOne);
    TapBadge(2);
    EXPECT_FALSE(rewards.callback);
    for (const auto& [badge, isEarned] : {std::pair{0, false}, {0, true}, {1, true}}) {
        RunFor(2);
        TapBadge(badge);
        rewards.End(isEarned);
    }
    Finish();
    EXPECT_THAT(granted, ElementsAre(15, 4));
    EXPECT_THAT(ChipTexts(), ElementsAre("130", "108", "107"));
}

TEST_F(BoostedWalletsTest, AGrantIsReportedOnceItsChipHoldsTheExtra) {
    Prepare(DoubleAll);
    std::vector<int> extras;
    for (const int index : {0, 1}) {
        const auto report = [this, index, &extras](QuilWalletData&) {
            // Read inside the report itself, so the test fails if the report comes before the chip
            // has been given its extra, even if the extra follows right after.
            extras.push_back(widget->Chips()[index]->additionalAmount);
        };
        Wallet(index).analyticsData = {.rewardCompleted = {this, report}};
    }
    ShowWidget();
    Launch();
    RunFor(4);
    TapBoost();
    rewards.End(true);
    EXPECT_THAT(extras, ElementsAre(15, 4));
}

class CutShowTest : public BoostedWalletsTest, public testing::WithParamInterface<QuilWalletWidgetRewardedMode> {};

INSTANTIATE_TEST_SUITE_P(Modes, CutShowTest,
                         testing::Values(QuilWalletWidgetRewardedMode::DoubleOne,
                                         QuilWalletWidgetRewardedMode::DoubleAll,
                                         QuilWalletWidgetRewardedMode::MultiplyAll),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Where a boost is offered, a forced quit ends only the show and not the whole screen, because the
// player still has a choice to make. What was fading in at 0.1 seconds must be brought to its end,
// or the buttons would stay half transparent.
TEST_P(CutShowTest, AShowCutShortLeavesTheScreenAndItsButtonsShown) {
    const QuilWalletWidgetRewardedMode mode = GetParam();
    Prepare(mode);
    data->enableForceAnimationKillLogic = true;
    ShowWidget();
    Launch();
    RunFor(0.1);
    ASSERT_TRUE(screen->PlayShowAnimation());
    screen->ForceQuit();
    EXPECT_FALSE(screen->PlayShowAnimation());

    const QuilWalletsCollectScreenView& view = *screen->GetView()->GetComponent<QuilWalletsCollectScreenView>();
    EXPECT_EQ(view.background->Alpha(), 1);
    // One by one, the videos are offered on the badges and the screen needs only Collect; the
    // other modes have a video button beside it.
    Node& buttons =
        mode == DoubleOne ? *view.buttonsContentOneButton->GetNode() : *view.buttonsContentTwoButtons->GetNode();
    for (const CanvasGroup* group : buttons.GetComponentsInChildren<CanvasGroup>()) {
        EXPECT_EQ(group->Alpha(), 1) << group->GetNode()->Name();
    }
    if (mode == MultiplyAll) {
        EXPECT_EQ(view.rewardedMultiplierSelector->GetNode()->GetComponent<CanvasGroup>()->Alpha(), 1);
        // The arrow must be moving after the cut as well, since the choice of a factor starts from
        // a running selector.
        EXPECT_FALSE(Selector().IsStoped());
    }
    Collect();
}

TEST_F(BoostedWalletsTest, TheLastBoostEarnedWhileTheScreenHidesClosesNothingElse) {
    Begin(DoubleOne);
    TapBadge(0);
    rewards.End(true);
    RunFor(2);
    ASSERT_EQ(Windows().GetTop(), screen.Get()) << "a wallet is left to boost";
    RunFor(5);
    TapOn("common_collect");
    RunFrames(2);
    // This is the last open boost, and earning it would normally close the screen. The screen is
    // already hiding, so a second close would hit the host underneath; Finish would find it
    // missing or "done" reported twice.
    TapBadge(1);
    rewards.End(true);
    Finish();
    EXPECT_THAT(granted, ElementsAre(15, 4));
    EXPECT_THAT(ChipTexts(), ElementsAre("130", "108", "107"));
}

TEST_F(BoostedWalletsTest, WithModifiersTheBadgesOfferTheirVideosOnlyOnceTheAmountsAreFinal) {
    Prepare(DoubleOne);
    Wallet(0).modifiersData = {{core::QuilId(1), 5}};
    data->modifierAnimationsData = {{ui::UiTemplate::Of<Fanfare>(), {core::QuilId(1)}}};
    ShowWidget();
    Launch();
    const auto offer = [&](int index) {
        return screen->Badges()[index]->GetNode()->Find("Face/Content/AdBadge")->GetComponent<CanvasGroup>()->Alpha();
    };
    // The object may not exist yet, and after playing it may remain but be inactive, so both are
    // checked.
    const auto isPlaying = [&] {
        const auto* fanfare = screen->GetView()->GetComponentInChildren<Fanfare>();
        return fanfare && fanfare->GetNode()->IsActiveInHierarchy();
    };
    // Two waits are needed: before the animation starts it is not playing either, so waiting only
    // for its end would succeed at once.
    ASSERT_TRUE(RunUntil(isPlaying));
    ASSERT_TRUE(RunUntil([&] { return !isPlaying(); }));
    EXPECT_LT(offer(0), 0.01f);
    // This wallet has no modifiers, but its offer waits as well: the offers appear together once
    // the amounts are final.
    EXPECT_LT(offer(1), 0.01f);
    RunFor(2);
    EXPECT_EQ(offer(0), 1);
    EXPECT_EQ(offer(1), 1);
    EXPECT_LT(offer(2), 0.01f) << "its wallet cannot be boosted";
}

TEST_F(WalletsTest, TheLotGivesEveryCandidateItsTurnBeforeAnyHasASecond) {
    using DoubleRandom = QuilWalletsCollectScreenRewardedStrategyDoubleRandom;
    AddWallets({1, 2, 3});
    BadgesList three;
    for (const auto& pair : data->walletsData) {
        Ref<QuilRewardBadgeBehaviour> badge;
        test::Show(*this, QuilRewardBadgeBehaviour::Template().Into(badge));
        badge->Initialize(pair->data, {}, data->amountFormatter, 0, false);
        three.push_back(badge);
    }
    const auto drawn = [](const BadgesList& order, size_t from, size_t count) {
        std::vector<QuilRewardBadgeBehaviour*> badges;
        for (size_t i = from; i < from + count; ++i) badges.push_back(order[i].Get());
        return badges;
    };
    // The order is random, so one draw could be right by luck; twenty make a wrong order very
    // unlikely to pass.
    for (int round = 0; round < 20; ++round) {
        const BadgesList order = DoubleRandom::DrawBounces(three);
        ASSERT_EQ(order.size(), 10u);
        // Ten draws over three badges are three full turns, starting at 0, 3 and 6, plus one more.
        // Within a turn each badge comes once in any order, and the tenth may be any of them.
        for (const size_t from : {0, 3, 6}) {
            EXPECT_THAT(drawn(order, from, 3),
                        testing::UnorderedElementsAre(three[0].Get(), three[1].Get(), three[2].Get()))
                << "draws from " << from;
        }
        EXPECT_THAT(drawn(three, 0, 3), testing::Contains(order.back().Get()));
    }
    // A single candidate fills all ten draws, and an empty list gives no draws instead of looking
    // for a badge that is not there.
    EXPECT_THAT(drawn(DoubleRandom::DrawBounces({three[1]}), 0, 10), testing::Each(three[1].Get()));
    EXPECT_TRUE(DoubleRandom::DrawBounces({}).empty());
}

TEST_F(BoostedWalletsTest, TheBoostOffersItsFactorInTheDigitsOfTheLanguage) {
    // Has to exist before the screen is built and stay until the end of the test, since the
    // button's text is made under this language.
    const test::EasternDigitArabic eastern;
    Begin(DoubleAll);
    const Label& text = *screen->GetView()->GetComponentInChildren<QuilWalletsCollectScreenButtonAds>()->Text();
    EXPECT_EQ(text.Text(), localization::ArabicFixer::Fix(localization::Localize("um_boost", 2), false, true, false));
    // The Arabic-Indic digit two. This is checked apart from the whole text, which is built with
    // the same functions and would match even if both held a Western 2.
    EXPECT_THAT(text.Text(), testing::HasSubstr("\u0662"));
}

TEST_F(BoostedWalletsTest, CollectWaitsForTheVideoButNotForAFailedRequest) {
    Begin(DoubleAll);
    TapBoost();
    TapOn("common_collect");
    EXPECT_FALSE(screen->PlayHideAnimation());
    // A failed request must leave the boost on offer. The second tap has to open a new request, or
    // ending it would fail.
    rewards.End(false, RewardedState::Error);
    TapBoost();
    rewards.End(true);
    // Collect is back on the screen before the badges have finished counting.
    RunFor(1.6);
    TapOn("common_collect");
    EXPECT_FALSE(screen->PlayHideAnimation());
    Collect();
    EXPECT_THAT(ChipTexts(), ElementsAre("130", "108", "107"));
}

TEST_F(BoostedWalletsTest, ATurnBeforeTheBadgesFlyInKeepsTheChipsAtTheirBalances) {
    Begin(DoubleAll);
    TapBoost();
    rewards.End(true);
    widget->OnOrientationChanged();
    EXPECT_THAT(ChipTexts(), ElementsAre("100", "100", "100")) << "the boost is not the chips' to show yet";
    Collect();
    EXPECT_THAT(ChipTexts(), ElementsAre("130", "108", "107"));
}

TEST_F(BoostedWalletsTest, BadgesDestroyedUnderTheHideLeaveItToEndQuietly) {
    // A new game taken from the win screen while the collect screen hides takes the badges first.
    Begin(DoubleAll);
    RunFor(7);
    TapOn("common_collect");
    RunFrames(2);
    for (const auto& badge : screen->Badges()) DestroyImmediate(badge->GetNode());
    // There is no expectation to check: the point is that the hide runs to its end although its
    // badges are gone.
    RunFor(8);
}

// The badges rise while the screen hides, and one that is tapped on the way still asks for its video.
TEST_F(BoostedWalletsTest, ABadgeTappedWhileTheScreenHidesStillAsksForItsVideo) {
    Begin(DoubleOne);
    RunFor(7);
    TapOn("common_collect");
    RunFrames(2);
    ASSERT_TRUE(screen->PlayHideAnimation());
    TapBadge(0);
    EXPECT_TRUE(rewards.callback);
    rewards.End(false);
    RunFor(8);
}

struct LateVideo {
    QuilWalletWidgetRewardedMode mode;
    /// Of the two boostable wallets, 15 and 4; a lot grants one of them.
    std::vector<int> granted;
};

// Found by the test library through the parameter's namespace, so it has to stay beside the type.
// It names a failing case by its mode instead of by raw bytes.
void PrintTo(const LateVideo& video, std::ostream* stream) {
    *stream << EnumName(video.mode);
}

class LateVideoTest : public BoostedWalletsTest, public testing::WithParamInterface<LateVideo> {};

INSTANTIATE_TEST_SUITE_P(Modes, LateVideoTest,
                         testing::Values(LateVideo{QuilWalletWidgetRewardedMode::DoubleOne, {15}},
                                         LateVideo{QuilWalletWidgetRewardedMode::DoubleAll, {15, 4}},
                                         LateVideo{QuilWalletWidgetRewardedMode::DoubleRandom, {}},
                                         LateVideo{QuilWalletWidgetRewardedMode::MultiplyAll, {15, 4}}));

// The video runs on while the screen closes under it: what it promised is the wallets' all the same.
TEST_P(LateVideoTest, AVideoEndingAfterTheScreenIsGoneStillGrantsItsBoost) {
    const LateVideo& video = GetParam();
    float factor = 2;
    Begin(video.mode);
    // Without a shared video button the tap has to hit a badge, and it does so during the hide. In
    // the other modes the video is requested first and the screen is then left with Back.
    if (video.mode == DoubleOne) {
        RunFor(7);
        TapOn("common_collect");
        RunFrames(2);
        TapBadge(0);
    } else {
        TapBoost();
        RunFor(2.5);
        // Read after the arrow has stopped and before Back takes the selector away. The other
        // modes keep the factor 2.
        if (video.mode == MultiplyAll) factor = Selector().Multiplier();
        Windows().Back();
    }
    ASSERT_TRUE(rewards.callback);
    RunFor(8);
    ASSERT_FALSE(screen) << "the screen is destroyed";
    rewards.End(true);
    if (video.granted.empty()) {
        EXPECT_THAT(granted, testing::AnyOf(ElementsAre(15), ElementsAre(4)));
    } else {
        EXPECT_EQ(granted, video.granted);
    }
    for (const int index : {0, 1}) {
        const QuilWalletData& wallet = Wallet(index);
        // The lot pays only one of the two, and the other must not be checked for a boost.
        // Comparing by amount works because 15 and 4 differ.
        if (!std::ranges::count(granted, wallet.amount)) continue;
        EXPECT_EQ(wallet.rewardedMultiplier, factor);
        // A widget made again from the data shows the boost as well.
        EXPECT_EQ(wallet.collectedAmount, wallet.amount + std::ceil((factor - 1) * wallet.amount)) << index;
    }
    EXPECT_FALSE(Wallet(2).isRewardedCollected);
}

// Without the game's strings the screen lacks a collaborator: it shows and hides without animating and asks for no
// video.
TEST_F(BoostedWalletsTest, WithoutTheGamesStringsTheScreenNeitherAnimatesNorAsksForAVideo) {
    {
        // Its controller becomes the game's, and goes with it.
        const test::EasternDigitArabic passing;
    }
    ASSERT_EQ(localization::LocalizationControllerBase::Instance(), nullptr);
    Begin(DoubleAll);
    EXPECT_THAT(log, testing::Not(testing::Contains("hide buttons")));
    TapBoost();
    EXPECT_FALSE(rewards.callback);
    // The screen's texts are missed as such.
    EXPECT_THAT(engine::Problems::All(), testing::Contains("No language is loaded for the string um_boost"));
    // The expected problem is held statically and outlives the test, so it is removed here.
    engine::Problems::Clear();
}

TEST_F(BoostedWalletsTest, TheLotDoublesExactlyTheWalletThatItPays) {
    Begin(DoubleRandom);
    TapBoost();
    rewards.End(true);
    Collect();
    ASSERT_EQ(granted.size(), 1u);
    // The draw is random, so the expected chips follow the wallet that was granted. The other one
    // still receives its plain amount, 115 or 104.
    EXPECT_THAT(ChipTexts(), granted[0] == 15 ? ElementsAre("130", "104", "107") : ElementsAre("115", "108", "107"));
}

TEST_F(BoostedWalletsTest, TheFactorUnderTheArrowStandsThroughASkippedVideo) {
    Begin(MultiplyAll);
    // Waiting for 3 first proves that the arrow moves, and the following 1.5 is then a value it
    // has just reached.
    ASSERT_TRUE(RunUntil([&] { return Selector().Multiplier() == 3; }));
    ASSERT_TRUE(RunUntil([&] { return Selector().Multiplier() == 1.5f; }));
    TapBoost();
    EXPECT_FALSE(rewards.callback) << "the chosen cell shows off first";
    RunFor(2.5);
    rewards.End(false);
    // The factor is already chosen, so this tap opens the request without a pause. The result
    // shows that 1.5 was kept: 15 becomes 23 and 4 becomes 6, which gives 123 and 106.
    TapBoost();
    rewards.End(true);
    Collect();
    EXPECT_THAT(ChipTexts(), ElementsAre("123", "106", "107"));
}

TEST_F(BoostedWalletsTest, AFactorWithoutAPictureStillLetsThePlayerCollect) {
    // Cleared before the screen is built, so the selector finds no entry for its factor. Nothing
    // of the boost may depend on one: both wallets must still be granted and Collect must still
    // work.
    factors->multipliers.clear();
    Begin(MultiplyAll);
    TapBoost();
    RunFor(2.5);
    rewards.End(true);
    Collect();
    EXPECT_THAT(granted, ElementsAre(15, 4));
}

TEST_F(BoostedWalletsTest, ATurnOfTheDeviceDuringTheChoiceGivesTheButtonsBack) {
    UseTablet();
    Begin(MultiplyAll);
    TapBoost();
    // The turn comes while the chosen cell is still showing off, before any video is requested.
    // That choice is dropped, so the buttons must come back and the plain amounts are paid.
    Rotate();
    Collect();
    EXPECT_THAT(ChipTexts(), ElementsAre("115", "104", "107"));
}

struct BoostChoice {
    QuilWalletWidgetRewardedMode mode;
    std::vector<int> amounts;
    bool noAds;
    bool hasManager;
    /// As the analytics name it; empty where no video is offered.
    std::string boosters;
};

void PrintTo(const BoostChoice& choice, std::ostream* stream) {
    *stream << EnumName(choice.mode) << " over " << choice.amounts.size() << " wallets"
            << (choice.noAds ? ", no ads" : "") << (choice.hasManager ? "" : ", no manager");
}

class BoostChoiceTest : public BoostedWalletsTest, public testing::WithParamInterface<BoostChoice> {};

// With a single wallet a lot would have nothing to choose, so it becomes the boost for all. The
// list {15, 0} stays a lot although only one wallet pays, so the decision goes by the wallets
// listed and not by those with a reward. No ads or no manager means no offer in any mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, BoostChoiceTest,
    testing::Values(BoostChoice{QuilWalletWidgetRewardedMode::DoubleAll, {15, 4, 7}, false, true, "x2_all"},
                    BoostChoice{QuilWalletWidgetRewardedMode::DoubleRandom, {15, 4, 7}, false, true, "x2_random"},
                    BoostChoice{QuilWalletWidgetRewardedMode::DoubleRandom, {15}, false, true, "x2_all"},
                    BoostChoice{QuilWalletWidgetRewardedMode::DoubleRandom, {15, 0}, false, true, "x2_random"},
                    BoostChoice{QuilWalletWidgetRewardedMode::DoubleAll, {15, 4, 7}, true, true, ""},
                    BoostChoice{QuilWalletWidgetRewardedMode::MultiplyAll, {15, 4, 7}, false, false, ""}));

TEST_P(BoostChoiceTest, TheModeAndTheWalletsChooseTheVideoAndItsAnalyticsNameIt) {
    const BoostChoice& choice = GetParam();
    data->rewardedData.noAds = choice.noAds;
    AddWallets(choice.amounts);
    for (const int index : {0, 1}) {
        // Some cases have a single wallet, so the second index is skipped there.
        if (index < std::ssize(data->walletsData)) Wallet(index).rewardedEnable = true;
    }
    data->rewardedData.mode = choice.mode;
    if (choice.hasManager) data->rewardedData.rewardedManager = rewards;
    ShowWidget();
    Launch();
    RunFor(4);

    // Without an offer the screen collects by itself and may be gone after four seconds, so it is
    // checked before it is used.
    auto* boost = screen ? screen->GetView()->GetComponentInChildren<QuilWalletsCollectScreenButtonAds>() : nullptr;
    if (choice.boosters.empty()) {
        EXPECT_FALSE(boost && boost->IsActiveAndEnabled());
        Finish();
        EXPECT_THAT(log, ElementsAre("show buttons", "done")) << "nothing hid the host's buttons";
        EXPECT_TRUE(Events("wallet_widget_action").empty());
        return;
    }
    ASSERT_TRUE(boost && boost->IsActiveAndEnabled());
    // The host's buttons are hidden only where the screen has a choice to offer, so that the two
    // sets are not shown together.
    EXPECT_THAT(log, ElementsAre("hide buttons"));
    TapBoost();
    rewards.End(true);
    Collect();

    const auto events = Events("wallet_widget_action");
    ASSERT_EQ(events.size(), 2u);
    // One event for the video and one for collecting, in this order. The claim must still name the
    // booster used before it, not a plain collect.
    for (const auto& [event, action] : {std::pair{events[0], "boost"}, {events[1], "claim"}}) {
        EXPECT_EQ(event.Param("action"), action);
        EXPECT_EQ(event.Param("boosters"), choice.boosters);
        EXPECT_EQ(event.Param("currency_multiplier"), "2");
    }
}

}  // namespace
}  // namespace veltrix::widgets
