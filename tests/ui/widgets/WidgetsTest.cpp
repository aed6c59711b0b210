/*
 * Checks the widget card end to end, along with the selection, id, curve, theme, slicer and
 * rectangle helpers around it. The helper tests compare plain inputs with worked results, while
 * the card tests share a fixture that builds a live widget inside a test window. There a test
 * first edits the shared promo and button data, then has the widget built from them, and
 * afterwards reads visible text, heights and elapsed time. That order matters, because a widget
 * already bound keeps the content it was made with. Frames have to be run before timers or
 * animations can move on.
 */
#include <unordered_set>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Clock.h"
#include "engine/scene/Time.h"
#include "localization/Localize.h"
#include "support/engine/UiTest.h"
#include "support/engine/ZoneRules.h"
#include "support/ui/WindowTest.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/FragmentsSlicer.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/framework/UiUtils.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"

namespace veltrix::widgets {
namespace {

using testing::ElementsAre;

// Each row gives a setup with three mode lists, asked about mode 7. The rows pin which list counts
// under which provider mode, so a changed rule shows up as one numbered case.
TEST(WidgetSelection, FollowsTheProviderModeAndTheLists) {
    using enum WidgetProviderMode;
    using enum WidgetSelectionHelper::WidgetType;
    // A default value holds no list and admits every mode. The in-place one below holds an empty
    // list and admits none, so the two must not be confused.
    const QuilWidgetSetup::GameModes all;
    const QuilWidgetSetup::GameModes none{std::in_place};
    const QuilWidgetSetup::GameModes ours = std::vector{4, 7};
    const struct {
        QuilWidgetSetup setup;
        bool hasProgress;
        bool isLocked;
        WidgetSelectionHelper::WidgetType expected;
    } cases[] = {{{0, none, all, all, ForcePromo}, true, true, Promo},
                 {{0, all, none, all, ForcePromo}, true, true, None},
                 {{0, ours, all, all, ForceProgress}, false, true, Progress},
                 {{0, std::vector{4}, all, all, ForceProgress}, true, false, None},
                 {{0, all, all, ours, CheckGameMode}, true, true, Locked},
                 {{0, all, all, none, CheckGameMode}, false, true, Progress},
                 {{0, none, ours, all, CheckGameMode}, true, false, Promo},
                 {{0, all, none, all, CheckEventProgress}, false, false, Promo},
                 {{0, all, all, all, CheckEventProgress}, true, false, Progress},
                 {{0, none, all, all, CheckEventProgress}, true, false, None},
                 {{0, none, all, all, CheckEventProgress}, true, true, Locked}};
    for (const auto& each : cases) {
        EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&each.setup, 7, each.hasProgress, each.isLocked), each.expected)
            << "case " << &each - cases;
    }
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(nullptr, 7, true, true), None);
}

TEST(WidgetIds, AreEqualOnlyInAllThreePartsAndKeyASet) {
    // Six entries with {1, 2, 3} twice leave five. The others differ from it in a single part or
    // merely in order, as {3, 2, 1} does, so equality has to compare the parts by position.
    const std::unordered_set<QuilWidgetId> ids{{1, 2, 3}, {1, 2, 4}, {1, 3, 3}, {2, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_TRUE(ids.contains({1, 2, 3}));
    EXPECT_FALSE(ids.contains({2, 1, 3}));

    constexpr QuilWidgetId id{7, 8, 9};
    EXPECT_EQ(std::tuple(id.SystemId(), id.SubsystemId(), id.ItemId()), std::tuple(7u, 8u, 9u)) << "in their order";
    EXPECT_EQ(QuilWidgetId(), (QuilWidgetId{0, 0, 0})) << "the missing id";
}

// A Bezier handle at (x, y) from the start becomes an out weight of x and an out tangent of y / x.
// For the end, the in weight is 1 - x and the in tangent (1 - y) / (1 - x).
TEST(WidgetCurves, FollowTheBezierHandlesAndLeaveAnEndWithoutOneFlat) {
    using enum WeightedMode;
    const struct {
        const Curve& curve;
        Keyframe first;
        Keyframe last;
    } cases[] = {
        {Animations::DefaultCurve(), {0, 0, 0, 0.4f, 0, 0.25f, Out}, {1, 1, 0, 0, 0.75f, 0, In}},
        {Animations::AdBadgeScaleCurve(), {0, 0, 0, 0.4f, 0, 0.25f, Out}, {1, 1, -0.59f / 0.36f, 0, 0.36f, 0, In}},
        {Animations::QuilOutCurve(), {0, 0}, {1, 1, 0, 0, 0.42f, 0, In}},
        {Animations::QuilInCurve(), {0, 0, 0, 0, 0, 0.42f, Out}, {1, 1}},
        {Animations::CustomCurve3(), {0, 0, 0, -1 / 0.6f, 0, 0.6f, Out}, {1, 1, 0, 0, 0.15f, 0, In}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [curve, first, last] = cases[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(curve.Keys().size(), 2u);
        for (const auto& [key, expected] : {std::pair{curve.Keys()[0], first}, {curve.Keys()[1], last}}) {
            EXPECT_EQ(key.time, expected.time);
            EXPECT_EQ(key.value, expected.value);
            EXPECT_NEAR(key.inTangent, expected.inTangent, 1e-5);
            EXPECT_NEAR(key.outTangent, expected.outTangent, 1e-5);
            EXPECT_NEAR(key.inWeight, expected.inWeight, 1e-5);
            EXPECT_NEAR(key.outWeight, expected.outWeight, 1e-5);
            EXPECT_EQ(key.weightedMode, expected.weightedMode);
        }
    }
    // Tangents alone could be right on swapped curves, so the halfway values confirm the
    // direction: the out curve is already past half, the in curve not yet.
    EXPECT_GT(Animations::QuilOutCurve().Evaluate(0.5f), 0.5f);
    EXPECT_LT(Animations::QuilInCurve().Evaluate(0.5f), 0.5f);
}

TEST(WidgetsTheme, ItsSettingHoldsEveryColourKeyAndNoOther) {
    const themes::ThemeTable table =
        themes::ParseThemeTable("widgets", BuiltInAssets::ReadText("themes/light/widgets.json").value());
    EXPECT_EQ(table.settingName, ThemeSettingsWidgets::kSettingName);
    std::vector<std::string> keys;
    for (const auto key : EnumValues<WidgetsThemeColorKey>()) keys.push_back(EnumName(key));
    EXPECT_EQ(keys.size(), 20u);
    for (const auto& key : keys) EXPECT_TRUE(table.colors.contains(key)) << key;
    // Every enum name was found above, so equal counts rule out a colour in the table that no key
    // reads.
    EXPECT_EQ(table.colors.size(), keys.size());
    EXPECT_TRUE(table.sprites.empty());
}

TEST(FragmentsSlicer, CountsUpInAtMostSoManyStepsAndEndsOnTheResult) {
    EXPECT_THAT(FragmentsSlicer::GetFragments(10, 13, 10), ElementsAre(11, 12, 13));
    // Ten units in nine steps advance by 10 / 9, cut down to whole numbers: step 8 is 18.9 and
    // gives 18, and step 9 lands on 20 exactly.
    EXPECT_THAT(FragmentsSlicer::GetFragments(10, 20, 9), ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 20));
    // 16,777,217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. The last fragment
    // must therefore be exact and not pass through a float.
    EXPECT_EQ(FragmentsSlicer::GetFragments(0, 16'777'217, 4).back(), 16'777'217);
    EXPECT_TRUE(FragmentsSlicer::GetFragments(5, 5, 9).empty());
    EXPECT_TRUE(FragmentsSlicer::GetFragments(5, 2, 9).empty());
}

// Holds the data that the card tests adjust before they build a widget. The promo and the button
// are shared with the widget through pointers, and building again replaces the widget but keeps
// the data and the animation count.
class WidgetsTest : public test::WindowTest {
protected:
    static constexpr QuilWidgetId kId{1, 2, 3};

    WidgetsTest() {
        promo->title = "Title";
        promo->text = "Text";
        // The locked text is made from the slider value, so 0.2 reads "20%". Tests use that text
        // to see where the slider stands.
        promo->lockedStateData = {.getLockedText = {this, [](float value) { return Format("{0:0}%", value * 100); }},
                                  .onAnimate = {this, [this] { ++animations; }},
                                  .startSliderValue = 0.2f,
                                  .finalSliderValue = 0.6f};
    }

    // Builds a fresh widget with a timer that ends the given span from now, then subscribes and
    // shows it. The content type may be swapped, but it is always handed the promo data.
    template <class Content = QuilPromoWidgetContent>
    void ShowWidget(TimeSpan left = TimeSpan::FromDays(2)) {
        const auto timer = std::make_shared<QuilWidgetTimerData>(QuilWidgetTimerData{DateTime::Now() + left});
        const QuilWidgetContentDataPair content{ui::UiTemplate::Of<Content>(), promo};
        Initialize(std::make_shared<QuilBaseWidgetData>(kId, content, timer, button));
        widget->Subscribe();
        widget->Hide();
        widget->Show();
    }

    void Initialize(WidgetDataPtr data) {
        // The earlier widget has to go at once, or its texts could still satisfy a visibility
        // check meant for the new one.
        if (widget) DestroyImmediate(widget->GetNode());
        test::Show(*this, QuilBaseWidgetController::Template().Width(350).Into(widget));
        widget->Initialize(std::move(data));
    }

    /// How long it took.
    double Animate() {
        // Measured in engine time, so a result of 0 means that the completion callback came
        // without any time passing.
        const double start = Time::Now();
        bool isDone = false;
        widget->LaunchAnimation({this, [&] { isDone = true; }});
        EXPECT_TRUE(RunUntil([&] { return isDone; }));
        return Time::Now() - start;
    }

    std::shared_ptr<QuilPromoWidgetContentData> promo = std::make_shared<QuilPromoWidgetContentData>(kId, 0);
    std::shared_ptr<QuilWidgetButtonData> button = std::make_shared<QuilWidgetButtonData>(QuilWidgetButtonData{"Go"});
    Ref<QuilBaseWidgetController> widget;
    int animations = 0;
};

TEST_F(WidgetsTest, AWidgetWithoutUsableContentIsNeverShown) {
    const QuilWidgetContentDataPair rejected{ui::UiTemplate::Of<QuilPromoWidgetContent>(),
                                             std::make_shared<QuilBaseWidgetContentData>(kId, 50)};
    // Four kinds of unusable data: none at all, a base type that carries no content, content data
    // without a template, and content data of a type the promo template does not take. The widget
    // then keeps its bare height of 36, and an animation still reports its end at once, so a
    // caller waiting for it is not left hanging.
    for (const WidgetDataPtr& data :
         std::vector<WidgetDataPtr>{nullptr, std::make_shared<QuilAbstractWidgetControllerData>(kId),
                                    std::make_shared<QuilBaseWidgetData>(kId, QuilWidgetContentDataPair{{}, promo}),
                                    std::make_shared<QuilBaseWidgetData>(kId, rejected)}) {
        Initialize(data);
        EXPECT_FALSE(widget->GetWidgetStateOnShow());
        EXPECT_EQ(widget->GetHeight(), 36);
        EXPECT_EQ(Animate(), 0);
    }
}

TEST_F(WidgetsTest, OnlyItsOwnIdWithdrawsAWidgetAndItsEndUnloadsTheContent) {
    int unloads = 0;
    promo->onUnload = {this, [&] { ++unloads; }};
    ShowWidget();
    // Differs from the widget's id in the last part alone, which must be enough to leave it on
    // screen.
    widget->OnWidgetTerminationRequest({1, 2, 4});
    EXPECT_TRUE(IsVisible("Title"));
    widget->OnWidgetTerminationRequest(kId);
    EXPECT_FALSE(IsVisible("Title"));
    DestroyImmediate(widget->GetNode());
    // Counted after both the withdrawal and the destruction, so the two together must unload the
    // content a single time.
    EXPECT_EQ(unloads, 1);
}

// Binding again rebinds the header alone: the content that the widget made stays, whatever the new data holds.
TEST_F(WidgetsTest, ASecondBindingKeepsTheContentAndRebindsOnlyTimerAndButton) {
    ShowWidget();
    QuilAbstractWidgetContent* const content = widget->Content();
    ASSERT_NE(content, nullptr);
    const auto timer =
        std::make_shared<QuilWidgetTimerData>(QuilWidgetTimerData{DateTime::Now() + TimeSpan::FromDays(1)});
    widget->Initialize(std::make_shared<QuilBaseWidgetData>(
        kId, QuilWidgetContentDataPair{ui::UiTemplate::Of<QuilPromoWidgetContent>(), promo}, timer, button));
    EXPECT_EQ(widget->Timer()->TextUpdated.SubscriberCount(), 1) << "the header would be fitted twice a tick";
    const auto other = std::make_shared<QuilPromoWidgetContentData>(kId, 0);
    other->title = "Other";
    // This data has neither timer nor button, so both header parts must be switched off and not
    // keep what the previous binding gave them.
    widget->Initialize(std::make_shared<QuilBaseWidgetData>(
        kId, QuilWidgetContentDataPair{ui::UiTemplate::Of<QuilPromoWidgetContent>(), other}));
    EXPECT_EQ(widget->Content(), content);
    EXPECT_EQ(widget->GetNode()->GetComponentsInChildren<QuilAbstractWidgetContent>(true).size(), 1u);
    EXPECT_FALSE(widget->Timer()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(widget->Button()->GetNode()->IsActiveSelf());
    widget->Show();
    EXPECT_TRUE(IsVisible("Title"));
    EXPECT_FALSE(IsVisible("Other"));
}

TEST_F(WidgetsTest, TheButtonFollowsTheLanguageAndAnswersOnlyWhileSubscribed) {
    std::vector<QuilWidgetId> clicks;
    button->click = {this, [&](QuilAbstractWidgetControllerData& data) { clicks.push_back(data.id); }};
    // The label comes from a callback and not a fixed string, so it can be asked for again when
    // the language changes. The longer German word must also widen the button.
    button->getText = {this, [] { return localization::Localize("common_collect"); }};
    ShowWidget();
    EXPECT_EQ(widget->Button()->GetNode()->Width(), 72);

    Strings().SetLanguage("de");
    EXPECT_GT(widget->Button()->GetNode()->Width(), 90);
    TapOn("Einsammeln");
    // The second tap lands on a button that is still visible but no longer subscribed, so the list
    // must hold just the first click.
    widget->Unsubscribe();
    TapOn("Einsammeln");
    EXPECT_THAT(clicks, ElementsAre(kId));
}

TEST_F(WidgetsTest, TheTimerShowsTheTwoLargestUnitsAndLeavesWhenItsTimeIsUp) {
    for (const auto& [minutes, text] :
         {std::pair{3210.0, "2d 05h"}, {1440, "1d 00h"}, {60, "1h 00m"}, {59.1, "59m 06s"}}) {
        // The extra half second keeps the frames run before the check from dropping an exact value
        // such as 1440 minutes to 23 hours 59 minutes. 3210 minutes are 53.5 hours, hence two days
        // and five hours.
        ShowWidget(TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(0.5));
        RunFrames();
        EXPECT_TRUE(IsVisible(text)) << text;
    }
    TimerFormatter formatter;
    // Exact limits belong to the larger unit: 60 minutes read as one hour, not as 60 minutes.
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(60)), "1h 00m");
    EXPECT_EQ(formatter.Format(TimeSpan::FromDays(1)), "1d 00h");

    ShowWidget(TimeSpan::FromHours(5.5));
    // Brings 5 h 30 m down to about 5 h 29 m 58 s before the count starts. The next three seconds
    // stay within the same minute, so the text does not change and no update may be raised.
    RunFor(1.5);
    int updates = 0;
    widget->Timer()->TextUpdated.Subscribe(this, [&] { ++updates; });
    RunFor(3);
    EXPECT_EQ(updates, 0);
    Strings().SetLanguage("de");
    EXPECT_TRUE(IsVisible("5\u00a0Std. 29\u00a0Min."));

    // Skips beyond the end, since fewer than 5.5 hours were left. Running a little over a second
    // then gives the timer time to notice.
    Clock::Skip(TimeSpan::FromHours(6));
    RunFor(1.1);
    EXPECT_FALSE(widget->Timer()->Rect()->IsActiveSelf());
}

// A local end of 04:00 on the day after summer time starts lies 25 hours 10 minutes of real time after 00:50 UTC.
TEST_F(WidgetsTest, TheTimerCountsRealTimeToALocalEndAcrossTheStartOfSummerTime) {
    const test::ZoneRules berlin(test::ZoneRules::kBerlin);
    Clock::SetManual(DateTime::From(2027, 3, 28, 0, 50));
    Clock::SetZone(std::nullopt);
    const QuilWidgetContentDataPair content{ui::UiTemplate::Of<QuilPromoWidgetContent>(), promo};
    const auto timer = std::make_shared<QuilWidgetTimerData>(QuilWidgetTimerData{DateTime::From(2027, 3, 29, 4)});
    // Bound directly and not through ShowWidget, which takes a span from now, whereas here the end
    // is a fixed local time.
    Initialize(std::make_shared<QuilBaseWidgetData>(kId, content, timer, button));
    widget->Subscribe();
    widget->Show();
    RunFrames();
    // Subtracting wall clock times, 01:50 from 04:00 the next day, would give 26 hours 10 minutes
    // and show "1d 02h".
    EXPECT_TRUE(IsVisible("1d 01h"));
    Clock::Skip(TimeSpan::FromMinutes(20));
    RunFor(1.1);
    // The clock has now passed the change at 01:00 UTC and 24 hours 50 minutes remain. The hour
    // must not be lost or counted twice at that moment.
    EXPECT_TRUE(IsVisible("1d 00h"));
}

TEST_F(WidgetsTest, APromoTextGrowsTheCardOnlySoFarAndANewWidthIsAnnounced) {
    promo->text = "A text that fits a wide card on one line, and needs at least three on a narrow one";
    ShowWidget();
    int changes = 0;
    widget->HeightChanged.Subscribe(this, [&] { ++changes; });
    widget->GetNode()->SetWidth(800);
    EXPECT_EQ(widget->GetHeight(), 36 + 66);
    widget->GetNode()->SetWidth(240);
    // Three lines or more would need extra room, but the content stops at 72 on top of the 36 that
    // a widget has without content.
    EXPECT_EQ(widget->GetNode()->Height(), 36 + 72);
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetsTest, ALockedCardMovesItsSliderUnlessItHasNowhereToGo) {
    promo->type = QuilPromoWidgetType::Locked;
    ShowWidget();
    EXPECT_TRUE(IsVisible("20%"));
    EXPECT_FALSE(IsVisible("Go"));
    EXPECT_NEAR(Animate(), 0.8, 0.04);
    EXPECT_TRUE(IsVisible("60%"));

    // A move of 0.0005 is too small to animate. The run ends at once and onAnimate is not called,
    // so the count stays at the 1 left by the first card.
    promo->lockedStateData.finalSliderValue = 0.2005f;
    ShowWidget();
    EXPECT_EQ(Animate(), 0);
    EXPECT_EQ(animations, 1);
}

TEST_F(WidgetsTest, ALockedCardHidesAnEmptyFillAndLetsItsTextGrowWithoutCap) {
    promo->type = QuilPromoWidgetType::Locked;
    promo->lockedStateData.startSliderValue = 0;
    // Without the callback, the fixed locked text is used instead.
    promo->lockedStateData.getLockedText = {};
    promo->lockedStateData.lockedText =
        "A locked text that runs on well past the two lines that an open card would let it have before the cut";
    ShowWidget();
    Slider& slider = *widget->GetNode()->GetComponentInChildren<Slider>();
    EXPECT_FALSE(slider.FillNode()->IsActiveSelf());
    // 72 is the limit for an open promo text; a locked text must be able to go beyond it.
    EXPECT_GT(widget->GetHeight(), 36 + 72);

    EXPECT_NEAR(Animate(), 0.8, 0.04);
    EXPECT_TRUE(slider.FillNode()->IsActiveSelf());
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
}

TEST_F(WidgetsTest, UnderAMirroredWindowTheCardsImageTurnsUnlessItsDataKeepsIt) {
    for (const bool keep : {false, true}) {
        promo = std::make_shared<QuilPromoWidgetContentData>(kId, 0, keep);
        promo->sprite = ui::Art("common/coin").Load();
        ShowWidget();
        // As a window turns itself for a right-to-left language.
        widget->GetNode()->Parent()->SetLocalScale(Vec2(-1, 1));
        const std::vector<Image*> images = widget->Content()->GetNode()->GetComponentsInChildren<Image>();
        const auto image = std::ranges::find(images, promo->sprite, &Image::GetSprite);
        ASSERT_NE(image, images.end());
        // A negative determinant means that the node is mirrored in the world. The image counts as
        // turned only if it does not also undo that when drawn.
        const bool isTurned = (*image)->GetNode()->LocalToWorld().Determinant() < 0 && !(*image)->IsUnmirrored();
        EXPECT_EQ(isTurned, !keep);
        // The parent is not destroyed with the widget's node, so its scale is put back before the
        // next round.
        widget->GetNode()->Parent()->SetLocalScale(Vec2(1));
    }
}

TEST_F(WidgetsTest, UnlockingTurnsACardIntoThePromoAndTakesALockedWidgetAway) {
    promo->type = QuilPromoWidgetType::UnlockAnimation;
    promo->lockedStateData.lockedTitle = "A locked title that is far too long to stand on a single line";
    ShowWidget();
    // The long locked title wraps and makes the card taller than an open one. After unlocking, the
    // height of 36 + 66 shows that the title no longer takes up room.
    EXPECT_GT(widget->GetHeight(), 36 + 66);
    EXPECT_NEAR(Animate(), 1.81, 0.04);
    EXPECT_TRUE(IsVisible("Title") && IsVisible("Go"));
    EXPECT_FALSE(IsVisible("100%"));
    widget->GetNode()->SetWidth(300);
    EXPECT_EQ(widget->GetHeight(), 36 + 66);

    // The same data with the locked content has no promo to turn into, so the widget ends with
    // height 0 and an inactive node. Both runs add to the same animation count.
    ShowWidget<QuilPromoWidgetLockedStateContent>();
    EXPECT_NEAR(Animate(), 1.96, 0.04);
    EXPECT_EQ(widget->GetHeight(), 0);
    EXPECT_FALSE(widget->GetNode()->IsActiveSelf());
    EXPECT_EQ(animations, 2);
}

TEST_F(WidgetsTest, ARectangleCrossesToAnotherCanvasThroughTheViewport) {
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    const Vec2 min = camera->ViewportToWorldPoint({0.1f, 0.5f});
    const Vec2 max = camera->ViewportToWorldPoint({0.3f, 0.75f});
    Node* rect = Node::Create("Rect");
    rect->SetOffsets(min, max);
    Node* screen = Node::Create("Screen");
    screen->SetSize({100, 200});

    // Viewport 0.1 to 0.3 across a width of 100 gives x 10 and width 20; 0.5 to 0.75 up a height
    // of 200 gives y 100 and height 50.
    EXPECT_THAT(UiUtils::SetRectByCorners(UiUtils::GetRectCorners(*rect, camera, false), *screen),
                test::IsRect(10, 100, 20, 50));
    // Mirroring takes the first corner from 0.1 to 1 - 0.1 = 0.9, hence x 90, while the height,
    // the vertical position and the positive width stay as they were.
    EXPECT_THAT(UiUtils::SetRectByCorners(UiUtils::GetRectCorners(*rect, camera, true), *screen),
                test::IsRect(90, 100, 20, 50));
}

}  // namespace
}  // namespace veltrix::widgets
