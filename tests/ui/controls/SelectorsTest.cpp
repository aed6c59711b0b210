/*
 * Puts segmented controls, switches, toggles, badges and a progress ring on a test window and
 * checks them through taps, elapsed time and what their nodes then show. The fixture keeps the
 * shown element in `root`, so a test calls Show before it taps or looks up a path. Reported values
 * go through `hear` into `heard`, which grows for the whole test, so later checks repeat earlier
 * values. Animated changes need RunFor before their end state can be read.
 */
#include "support/ui/WindowTest.h"
#include "ui/framework/effects/gradients/LinearGradients.h"
#include "ui/kit/Kit.h"
#include "ui/kit/badges/SmallBadges.h"
#include "ui/kit/progress/ProgressBarAnimation.h"
#include "ui/kit/segmented/SegmentedControls.h"
#include "ui/kit/segmented/SegmentedControlsV2.h"
#include "ui/kit/switches/QuilToggle.h"

namespace veltrix::kit {
namespace {

using testing::ElementsAre;

class SelectorsTest : public test::WindowTest {
protected:
    // T has to sit on the shown element itself, not on a child, because the result of GetComponent
    // is dereferenced without a check.
    template <class T>
    T& Show(const ui::Element& element) {
        root = test::Show(*this, element);
        return *root->GetComponent<T>();
    }

    // Gives one alpha for each line found, in row order: 0 beside the selected segment, 1
    // elsewhere. Three segments with the first selected give 0, 1.
    std::vector<float> SeparatorAlphas() const {
        std::vector<float> alphas;
        for (Image* line : root->Find("Root/Row/Separators")->GetComponentsInChildren<Image>())
            alphas.push_back(line->Alpha());
        return alphas;
    }

    // Packs x and width into one Vec2 so that a single comparison covers both; the result's y is a
    // width.
    Vec2 MarkerSpan() const {
        const Node& marker = *root->Find("Root/Row/Marker");
        return {marker.AnchoredPosition().x, marker.Width()};
    }

    Ref<Node> root;
    std::vector<int> heard;
    Callback<int> hear{this, [this](int value) { heard.push_back(value); }};
};

TEST_F(SelectorsTest, SegmentsReportTapsAndFollowTheirOwner) {
    // Of the 306 units, 6 are not shared out: three segments get 300 / 3 = 100 each, two get 150.
    auto& control = Show<SegmentedControlsV2>(SegmentedControlsV2::Template().Width(306));
    control.Init({.segments = {{"One"}, {"Two", "!"}, {"Three"}}, .onClick = hear, .selection = 1});
    RunFrames();
    EXPECT_THAT(SeparatorAlphas(), ElementsAre(0, 0));
    // This tap comes before Subscribe and must stay unheard, so index 0 is missing from the list
    // below.
    TapOn("One");
    RunFor(0.5);
    control.Subscribe();
    TapOn("Three");
    RunFor(0.5);
    EXPECT_THAT(heard, ElementsAre(2));
    // The tap on the third segment was only reported. The marker stays on segment 1 until the
    // owner calls SelectControl.
    EXPECT_EQ(MarkerSpan(), Vec2(100, 100));
    EXPECT_EQ(root->Find("Root/Row/Segments")->Child(2)->Find("Deselected")->LocalScale(), Vec2(1));

    control.SelectControl(0, true);
    control.SetControlBadge(1, std::nullopt);
    control.SetControlBadge(7, "ignored");
    RunFor(0.32);
    EXPECT_THAT(SeparatorAlphas(), ElementsAre(0, 1));
    EXPECT_EQ(MarkerSpan(), Vec2(0, 100));
    EXPECT_FALSE(IsVisible("!"));

    control.Init({.segments = SegmentedControlsSetupV2::FromTitles({"Left", "Right"}), .selection = 1});
    EXPECT_EQ(MarkerSpan(), Vec2(150, 150));
    control.SelectControl(0, false);
    root->SetWidth(406);
    EXPECT_EQ(MarkerSpan(), Vec2(0, 200));
    EXPECT_TRUE(SeparatorAlphas().empty());
    EXPECT_FALSE(IsVisible("Three"));

    // The spare segment comes back for the next three, in its place.
    control.Init({.segments = SegmentedControlsSetupV2::FromTitles({"A", "B", "C"}), .selection = 2});
    EXPECT_EQ(root->Find("Root/Row/Segments")->ChildCount(), 3);
    EXPECT_TRUE(IsVisible("C"));
    EXPECT_EQ(MarkerSpan(), Vec2(400.0f / 3 * 2, 400.0f / 3));
}

TEST_F(SelectorsTest, TheSimpleSegmentsHaveCountersAndCanBeHidden) {
    auto& control = Show<SegmentedControls>(SegmentedControls::Template().Width(306));
    control.Init({.segments = {{"A", 0}, {"B", 4}, {"C", 0}}, .onClick = hear});
    control.SelectControl(2, true);
    RunFor(0.32);
    TapOn("B");
    EXPECT_THAT(heard, ElementsAre(1));
    // The tap on B is heard as 1 but leaves the marker on segment 2, at 2 * 100.
    EXPECT_EQ(MarkerSpan(), Vec2(200, 100));
    EXPECT_THAT(SeparatorAlphas(), ElementsAre(1, 0));
    EXPECT_TRUE(IsVisible("4"));

    control.SetControlsItemCount(1, 0);
    // Hiding A leaves two segments to share 300 units, so C, still selected, moves from 200 to 150
    // and widens to 150.
    control.SetControlsItemState(0, false);
    EXPECT_FALSE(IsVisible("4"));
    EXPECT_EQ(MarkerSpan(), Vec2(150, 150));
}

TEST_F(SelectorsTest, ASwitchTakesNoTapWhileItMovesOrIsLocked) {
    auto& control = Show<QuilSwitchBase>(Switch(false));
    // Click is raised after the value has flipped, so the handler reads the new state and the
    // first tap gives 1.
    control.Click.Subscribe(this, [&] { hear(control.Value()); });
    test::Tap(*this, root.Get());
    test::Tap(*this, root.Get());
    RunFor(0.3);
    EXPECT_EQ(root->Find("Slider")->AnchoredPosition().x, 10);
    EXPECT_EQ(root->GetComponent<Image>()->GetColor().ToHexRgb(), palette::kBlue.ToHexRgb());

    control.SetValue(false, false);
    control.SetInteractable(false, false);
    test::Tap(*this, root.Get());
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(root->Find("Slider/Shadow")->GetComponent<Image>()->Alpha(), 0);

    // Only a switch that is both off and locked loses its shadow.
    for (const auto& [isOn, isInteractable] : {std::pair(true, false), {true, true}, {false, true}}) {
        control.SetValue(isOn, false);
        control.SetInteractable(isInteractable, false);
        EXPECT_EQ(root->Find("Slider/Shadow")->GetComponent<Image>()->Alpha(), 1) << isOn << isInteractable;
    }
}

TEST_F(SelectorsTest, AToggleFlipsItselfAndAThemeChangeEndsItsMove) {
    auto& toggle = Show<QuilToggleBase>(ui::View<QuilToggleThemed>(&QuilToggleBase::Compose));
    toggle.Subscribe({this, [this](bool isOn) { hear(isOn); }});
    test::Tap(*this, root.Get());
    // The first tap's move is still running, so this one is dropped. The theme change then puts
    // the knob at its end with no time passing, and the next tap is accepted and reports 0.
    test::Tap(*this, root.Get());
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(root->Find("Slider")->AnchoredPosition().x, 10);
    test::Tap(*this, root.Get());
    EXPECT_THAT(heard, ElementsAre(1, 0));

    // The knob keeps the distance from the middle that it has, and only changes side.
    Node& knob = *root->Find("Slider");
    for (const auto& [from, isOn, to] :
         {std::tuple(-12.0f, true, 12.0f), {12.0f, true, 12.0f}, {12.0f, false, -12.0f}}) {
        knob.SetAnchoredPosition({from, 0});
        toggle.SetStartValue(isOn);
        EXPECT_EQ(knob.AnchoredPosition().x, to) << from << isOn;
    }
    toggle.SetState(true);
    RunFor(0.25);
    EXPECT_EQ(knob.AnchoredPosition().x, 12);

    // A start value set during a change stands, and the toggle takes taps again at once.
    test::Tap(*this, root.Get());
    toggle.SetStartValue(true);
    // The knob stays at the distance it had reached, on the positive side, and does not snap to
    // its end. Running on shows that the stopped move no longer drives it.
    const float startX = knob.AnchoredPosition().x;
    EXPECT_FALSE(toggle.IsAnimationPlaying());
    RunFor(0.25);
    EXPECT_GT(startX, 0);
    EXPECT_EQ(knob.AnchoredPosition().x, startX);
    test::Tap(*this, root.Get());
    // One entry for each accepted tap. The last two both report 0 because SetState and
    // SetStartValue had turned the toggle on before them, without being reported themselves.
    EXPECT_THAT(heard, ElementsAre(1, 0, 0, 0));
}

TEST_F(SelectorsTest, ABadgeIsUpdatedOnlyWhenForcedAndFitsItsText) {
    auto& badge = Show<QuilBadge>(Badge());
    int count = 1;
    const auto content = [&] { return QuilBadgeContentData::OfCount(count > 0, count); };
    badge.Initialize(std::make_shared<QuilBadgeData>(content(), this, content));
    EXPECT_TRUE(badge.Show());
    EXPECT_EQ(root->Size(), Vec2(22));

    count = 1500;
    // An unforced call keeps the content it has, so the badge still says 1. The forced one calls
    // `content` again, which reads the new count through its reference.
    badge.Show();
    EXPECT_TRUE(IsVisible("1"));
    badge.Show(true);
    EXPECT_TRUE(IsVisible("1.5K"));
    EXPECT_GT(root->Width(), 30);

    badge.ApplyGradientColorScheme(palette::kPink, palette::kGold, palette::kInk);
    EXPECT_TRUE(root->GetComponent<ui::QuilLinearGradient>()->IsEnabled());
    badge.ResetColorScheme();
    EXPECT_FALSE(root->GetComponent<ui::QuilLinearGradient>()->IsEnabled());
    EXPECT_EQ(root->GetComponent<Image>()->GetColor(), palette::kRed);

    count = 0;
    EXPECT_FALSE(badge.Show(true));
    EXPECT_FALSE(root->IsActiveSelf());
}

TEST_F(SelectorsTest, ATinyBadgeHasNoTextAndAnEqualSchemeRecoloursNothing) {
    auto& badge = Show<QuilBadge>(Badge());
    const auto look = [](QuilBadgeStyle::StyleName name, float side) {
        return std::make_shared<const QuilBadgeStyle>(
            QuilBadgeStyle{.name = name, .minWidth = side, .minHeight = side, .horizontalPadding = 5});
    };
    const Node& text = *root->Find("Text");
    // Tiny ignores the text's width and the padding: even with two digits and a padding of 5, the
    // badge keeps its minimum of 10.
    badge.styleOverride = look(QuilBadgeStyle::StyleName::Tiny, 10);
    badge.ShowContent({.isShown = true, .text = "12"});
    EXPECT_FALSE(text.IsActiveSelf());
    EXPECT_EQ(root->Width(), 10);
    badge.styleOverride = look(QuilBadgeStyle::StyleName::Small, 30);
    badge.ShowContent({.isShown = true, .text = "1"});
    EXPECT_TRUE(text.IsActiveSelf());
    EXPECT_EQ(root->Width(), 30) << "a narrow text keeps the smallest width";

    Image& face = *root->GetComponent<Image>();
    badge.ApplyColorScheme(palette::kPink, palette::kInk);
    // Painting the face directly reveals whether a scheme is applied again. The equal one leaves
    // the blue alone, since it is compared with the last scheme applied, not with the image's
    // colour.
    face.SetColor(palette::kBlue);
    badge.ApplyColorScheme(palette::kPink, palette::kInk);
    EXPECT_EQ(face.GetColor(), palette::kBlue);
    badge.ApplyColorScheme(palette::kGold, palette::kInk);
    EXPECT_EQ(face.GetColor(), palette::kGold);

    QuilBadgeStyle inked = *look(QuilBadgeStyle::StyleName::Small, 18);
    inked.textColor = palette::kInk;
    const auto gradient =
        std::make_shared<ui::QuilLinearGradientData>(ui::GradientPoints{{0, palette::kPink}, {1, palette::kGold}}, 0);
    EXPECT_FALSE(inked.WithGradient(gradient)->textColor.has_value());
    EXPECT_TRUE(inked.WithGradient(gradient)->isGradient);
    EXPECT_FALSE(inked.WithGradient(nullptr)->isGradient);
}

TEST(BadgeValuesTest, EqualSchemesAndContentsHashAlikeAndTheStopCountCounts) {
    const Color red{1, 0, 0, 1};
    const Color white{1, 1, 1, 1};
    EXPECT_EQ(QuilBadgeColorScheme::Solid(red, white), QuilBadgeColorScheme::Solid(red, white));
    EXPECT_EQ(QuilBadgeColorScheme::Solid(red, white).Hash(), QuilBadgeColorScheme::Solid(red, white).Hash());
    EXPECT_NE(QuilBadgeColorScheme::Solid(red, white).Hash(), QuilBadgeColorScheme::Solid(white, red).Hash());
    const QuilBadgeColorScheme twoStops = QuilBadgeColorScheme::Gradient(red, white, white);
    const QuilBadgeColorScheme threeStops = QuilBadgeColorScheme::Gradient(
        std::make_shared<ui::QuilLinearGradientData>(ui::GradientPoints{{0, red}, {0.5f, red}, {1, white}}, 0), white,
        red);
    EXPECT_EQ(twoStops.Hash(), QuilBadgeColorScheme::Gradient(red, white, white).Hash());
    EXPECT_NE(twoStops.Hash(), threeStops.Hash());
    EXPECT_NE(QuilBadgeColorScheme::Gradient(nullptr, white, red).Hash(),
              QuilBadgeColorScheme::Solid(red, white).Hash());
    // A gradient without stops has to hash like a null one, and neither may match a solid scheme
    // of the same red and white.
    const auto noStops = std::make_shared<ui::QuilLinearGradientData>(ui::GradientPoints{}, 0);
    EXPECT_EQ(QuilBadgeColorScheme::Gradient(noStops, white, red).Hash(),
              QuilBadgeColorScheme::Gradient(nullptr, white, red).Hash());

    // The checks share one style object, so they show that having a style counts, not whether the
    // hash reads the pointer or the values behind it.
    const auto style = std::make_shared<const QuilBadgeStyle>();
    EXPECT_EQ((QuilBadgeContentData{true, "3", style}.Hash()), (QuilBadgeContentData{true, "3", style}.Hash()));
    EXPECT_NE((QuilBadgeContentData{true, "3", style}.Hash()), (QuilBadgeContentData{false, "3", style}.Hash()));
    EXPECT_NE((QuilBadgeContentData{true, "3", style}.Hash()), (QuilBadgeContentData{true, "3", nullptr}.Hash()));
}

TEST_F(SelectorsTest, TheCombinedMarkFallsBackToADot) {
    auto& badge = Show<BadgeTinySmall>(BadgeTinySmall::Template());
    badge.SetText("7");
    EXPECT_FALSE(IsVisible("7"));
    badge.Show();
    // One character gets the 19-unit badge, while no text or three characters give the 10-unit
    // dot. The order makes the mark switch in both directions.
    for (const auto& [text, width] : {std::pair("7", 19), {"", 10}, {"100", 10}, {"1", 19}}) {
        badge.SetText(text);
        RunFrames();
        EXPECT_EQ(root->Width(), width) << text;
    }
    badge.SetText("42");
    badge.Hide();
    badge.Show();
    RunFrames();
    EXPECT_TRUE(IsVisible("42"));
    EXPECT_GE(root->Width(), 19);
}

TEST_F(SelectorsTest, TheRingCountsSecondsAndResumesAfterBeingHidden) {
    auto& counter = Show<ProgressBarAnimation>(RoundedProgressBar::Template().With<ProgressBarAnimation>());
    root->GetComponent<LayoutElement>()->SetMinWidth(136);
    root->GetComponent<RoundedProgressBar>()->UpdateSize();
    RunFrames();
    EXPECT_EQ(root->Find("Back")->Size(), Vec2(136));
    EXPECT_NEAR(root->Find("Circle")->Width(), 12, 0.01);
    EXPECT_NEAR(root->GetComponentInChildren<Label>()->FontSize(), 136 * 0.3f, 0.01);
    root->GetComponent<RoundedProgressBar>()->SetProgress(1);
    EXPECT_TRUE(IsVisible("100%"));
    // The percentage is cut, not rounded, so a ring at 99.9 does not claim to be full.
    root->GetComponent<RoundedProgressBar>()->SetProgress(0.999f);
    EXPECT_TRUE(IsVisible("99%"));

    counter.OnCurrentSeconds = hear;
    counter.Play(3);
    RunFor(1.5);
    EXPECT_NEAR(root->Find("Progress")->GetComponent<Image>()->FillAmount(), 0.5, 0.02);
    // Half of the 3 seconds are done here, and the rest fits into the 4 seconds after the hidden
    // stretch. A list of exactly 1, 2, 3 rules out a restart, which would report 1 twice.
    root->SetActive(false);
    RunFor(5);
    root->SetActive(true);
    RunFor(4);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    EXPECT_FALSE(counter.IsPlay());
}

}  // namespace

}  // namespace veltrix::kit
