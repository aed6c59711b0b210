/*
 * Lays out small trees on a simulated screen of 390 by 844 units and compares the resulting frames
 * with sums done by hand. Show builds an element and arranges it; later changes to text, size or
 * visibility take effect when frames run, or at once through Layout::RebuildNow. Several tests
 * depend on that difference, checking a size before and after a frame or asking the engine whether
 * it still needs one. Frames are given from the top left corner, while anchors count upwards from
 * the bottom.
 */
#include <limits>

#include "engine/scene/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/Fitters.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace ui;
using LayoutTest = EngineTest;

constexpr const char* kLongText = "A sentence that is long enough to need several lines in a narrow column.";

TEST_F(LayoutTest, PlacesElementsInAPlainParent) {
    // Unset sides fill the parent and a bare size is centred, so 100 by 44 lands at (390 - 100) /
    // 2 = 145 and (844 - 44) / 2 = 400. Left and Right of 20 leave 350, which MaxWidth cuts to 300
    // and centres at 45. The anchored box takes the lower right quarter, 195 to 390, less 5 on the
    // left. The row is 3 + 10 + 4 + 20 + 3 = 40 wide. In the last case the child placed with At
    // does not count towards its parent's size.
    const std::pair<Element, Rect> cases[] = {
        {Box(), {0, 0, 390, 844}},
        {Box().Size(100, 44), {145, 400, 100, 44}},
        {Box().Top(10).Height(50), {0, 10, 390, 50}},
        {Box().Size(40).Right(5).Bottom(6).Pivot({0.5f, 0.5f}), {345, 798, 40, 40}},
        {Box().Inset({1, 2, 3, 4}), {1, 2, 386, 838}},
        {Box().At(Align::TopRight, {-10, -20}).Size(30), {350, 20, 30, 30}},
        {Box().Anchors({0.5f, 0}, {1, 0.5f}).Left(5), {200, 422, 190, 422}},
        {Box().Left(20).Right(20).MaxWidth(300), {45, 0, 300, 844}},
        {Box().Top().Width(200).AspectRatio(2), {95, 0, 200, 100}},
        {Row({.spacing = 4, .padding = 3}, Box().Size(10), Box().Size(20)).At(Align::TopLeft), {0, 0, 40, 26}},
        {Box(Box().Size(30), Box().Size(99).At(Align::Top)).Left().Top(), {0, 0, 30, 30}},
    };
    for (const auto& [element, rect] : cases) {
        EXPECT_THAT(FrameOf(Show(*this, element)), IsRect(rect.x, rect.y, rect.width, rect.height));
    }
}

TEST_F(LayoutTest, TheLateUpdatesSeeTheUpdatesArrangedAndWhatIsMarkedAfterTheArrangingAsksForAFrame) {
    Ref<Label> label;
    Node* row = Show(*this, Row(Text("1").Into(label)).At(Align::TopLeft));
    // Infinity means that nothing waits for another frame, so the test starts from a screen at
    // rest.
    ASSERT_EQ(Engine::SecondsUntilNeeded(), std::numeric_limits<double>::infinity());
    float seenLate = 0;
    Engine::EveryFrame(FramePhase::Update, {this, [&] {
                                                // The condition makes the change happen once;
                                                // setting the text in each frame could keep the
                                                // engine from coming to rest.
                                                if (label->Text() == "1") label->SetText("1,000");
                                            }});
    Engine::EveryFrame(FramePhase::LateUpdate, {this, [&] { seenLate = row->Width(); }});
    RunFrames();
    // The late update has seen the width that belongs to the new text, so the arranging ran
    // between the two phases.
    EXPECT_FLOAT_EQ(seenLate, row->Width());
    EXPECT_EQ(Engine::SecondsUntilNeeded(), std::numeric_limits<double>::infinity());

    const float before = row->Width();
    // Drawing comes after the arranging, so this change is too late for the current frame. The row
    // keeps its width, and zero seconds until needed asks for the next frame straight away.
    Engine::EveryFrame(FramePhase::Draw, {this, [&] {
                                              if (label->Text() == "1,000") label->SetText("1,000,000");
                                          }});
    RunFrames();
    EXPECT_FLOAT_EQ(row->Width(), before);
    EXPECT_EQ(Engine::SecondsUntilNeeded(), 0);
    RunFrames();
    EXPECT_GT(row->Width(), before);
    EXPECT_EQ(Engine::SecondsUntilNeeded(), std::numeric_limits<double>::infinity());
}

TEST_F(LayoutTest, ProportionalGroupGoesFromMinimumThroughPreferredToFlexible) {
    Node* row = Show(*this, Element("Row").With<HorizontalLayoutGroup>().Size(0, 10).Add(
                                Box().MinWidth(10).PreferredWidth(50).Flex(1),
                                Box().MinWidth(30).PreferredWidth(50).Flex(3), Box().PreferredWidth(20)));
    // At 20 the minimums hold although they add up to 40. At 80 the width is halfway between the
    // minimums, 40, and the preferred sizes, 120, so each child is halfway too: 10 + 40 / 2 = 30.
    // At 160 the spare 40 is shared 1 to 3, which gives 50 + 10 and 50 + 30.
    const std::pair<float, Vec3> cases[] = {{20, {10, 30, 0}}, {80, {30, 40, 10}}, {160, {60, 80, 20}}};
    for (const auto& [width, expected] : cases) {
        row->SetWidth(width);
        RunFrames();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(row->Child(i)->Width(), expected[i], 0.01f) << width << " " << i;
    }
}

TEST_F(LayoutTest, RowSharesByWeightAndSqueezesTheLargestFirst) {
    Node* shared = Show(*this, Row({.spacing = 10}, Box().Width(70), Text(kLongText).Flex(), Text("1").Flex(2)));
    // After the fixed 70 and two gaps of 10, 300 remain and are split 1 to 2. The long text's own
    // width plays no part in it.
    EXPECT_FLOAT_EQ(shared->Child(1)->Width(), 100);
    EXPECT_FLOAT_EQ(shared->Child(2)->Width(), 200);

    Ref<Label> amount;
    Node* tight = Show(*this, Row(Text(kLongText), Spacer(), Text("1,250").Into(amount)));
    EXPECT_FLOAT_EQ(amount->GetNode()->Width(), amount->PreferredWidth());
    // The long text gives up the missing width alone: the amount keeps its full size on one line
    // and the spacer shrinks to nothing.
    EXPECT_NEAR(tight->Child(0)->Width(), 390 - amount->PreferredWidth(), 0.01f);
    EXPECT_EQ(amount->LineCount(), 1);
}

TEST_F(LayoutTest, HuggingCardFollowsItsContentThroughNestedBoxes) {
    Ref<Label> label;
    Ref<Node> footer;
    Node* card = Show(*this, Column({.spacing = 8, .padding = 10}, Panel({}, Padded(5, Text("Short").Into(label))),
                                    Box().Height(40).Into(footer))
                                 .Width(200)
                                 .Top());
    const float line = label->PreferredHeight();
    // The 78 is made of 20 for the card's padding, 8 for the gap, 10 for the padding round the
    // text and 40 for the footer.
    EXPECT_NEAR(card->Height(), 78 + line, 0.01f);

    label->SetText(kLongText);
    RunFrames();
    EXPECT_GT(label->LineCount(), 2);
    // The text grows by taking more lines, so its font size must stay as it was.
    EXPECT_EQ(label->LaidOut().fontSize, 17);
    EXPECT_NEAR(card->Height(), 78 + label->PreferredHeight(), 0.01f);

    label->SetText("Short");
    footer->SetHeight(60);
    RunFrames();
    EXPECT_NEAR(card->Height(), 98 + line, 0.01f);

    footer->SetActive(false);
    RunFrames();
    // A hidden footer takes its 60 and the gap of 8 with it, so 98 falls to 30.
    EXPECT_NEAR(card->Height(), 30 + line, 0.01f);
}

TEST_F(LayoutTest, HigherPriorityWinsAndRebuildWorksWhileInactive) {
    Ref<LayoutElement> element;
    Node* column = Show(*this, Column(Text("Text").Into(element)).Hug().Hidden());
    // The label reports a height too, but the layout element's 5 takes precedence. The column is
    // hidden, so it is rebuilt by hand here without running a frame.
    element->SetPreferredHeight(5);
    Layout::RebuildNow(column);
    EXPECT_FLOAT_EQ(column->Height(), 5);

    // A priority below the label's lets the text's own height through again, which is more than
    // its font size of 17.
    element->SetLayoutPriority(-1);
    EXPECT_GT(Layout::PreferredHeight(*column), 17);
}

TEST_F(LayoutTest, AnimatedChildIsNotPulledBackByAnUnrelatedChange) {
    Ref<Label> counter;
    Node* column = Show(*this, Column(Box().Size(50), Text("1").Into(counter)));
    const Vec2 home = column->Child(0)->AnchoredPosition();
    // The box is moved by hand, as an animation would do. Changing the other child's text must not
    // put it back, whereas the explicit rebuild below places every child anew.
    column->Child(0)->SetAnchoredPosition(home + Vec2(0, 30));
    counter->SetText("22");
    RunFrames();
    EXPECT_EQ(column->Child(0)->AnchoredPosition(), home + Vec2(0, 30));

    Layout::RebuildNow(column);
    EXPECT_EQ(column->Child(0)->AnchoredPosition(), home);
}

TEST_F(LayoutTest, ShrinkingTextStopsAtTheReadableSize) {
    constexpr float kReadable = Label::kSmallestReadableSize;
    Ref<Label> ranged;
    Ref<Label> limited;
    Ref<Label> small;
    Show(*this, Column(Text("Keine Werbung", {.wrap = false}).Into(ranged).Size(40, 30),
                       Text("Keine Werbung", {.size = 17, .wrap = false, .shrink = 0.3f}).Into(limited).Size(40, 30),
                       Text("Keine Werbung", {.size = 10, .wrap = false}).Into(small).Size(40, 30)));
    // The range would allow 6, but shrinking stops at the readable size, so the text no longer
    // fits its 40 units and is cut.
    ranged->SetAutoSize(6, 20);
    RunFrames();
    EXPECT_EQ(ranged->LaidOut().fontSize, kReadable);
    EXPECT_TRUE(ranged->IsTruncated());
    EXPECT_EQ(limited->LaidOut().fontSize, kReadable);
    // A text smaller than that by design is not made larger, nor smaller.
    EXPECT_EQ(small->LaidOut().fontSize, 10);

    // Where there is room, the range still holds.
    ranged->GetNode()->SetWidth(300);
    RunFrames();
    EXPECT_EQ(ranged->LaidOut().fontSize, 20);
}

TEST_F(LayoutTest, ALabelMeasuresItsNewText) {
    Ref<Label> label;
    Node* badge = Show(*this, Row(Text("2", {.wrap = false}).Into(label)).Hug());
    const float two = label->PreferredWidth();
    label->SetText("5");
    // No frame has run since the text changed, so a width remembered from the old text would be
    // wrong here.
    EXPECT_EQ(label->PreferredWidth(), label->PreferredSize("5").x);
    label->SetText("25");
    RunFrames();
    EXPECT_GT(label->PreferredWidth(), two);
    EXPECT_FLOAT_EQ(badge->Width(), label->PreferredWidth());
    EXPECT_FALSE(label->IsTruncated());
}

TEST_F(LayoutTest, GridWrapsAndSharesItsWidth) {
    const auto cells = Repeated(5, [](int) { return Box().PreferredHeight(30); });
    Node* shared = Show(*this, Grid({.columns = 3, .spacing = {15, 10}}, cells).Top());
    // Two gaps of 15 leave 360, so a column is 120 wide, and two rows of 30 with a gap of 10 make
    // 70. The fifth cell is the second in its row, at x = 120 + 15.
    EXPECT_THAT(FrameOf(shared), IsRect(0, 0, 390, 70));
    EXPECT_THAT(FrameOf(shared->Child(4)), IsRect(135, 40, 120, 30));

    Node* fitted = Show(*this, Grid({.cell = {90, 20}, .spacing = {10, 0}, .alignLastRow = true}, cells).Top());
    // Four cells of 90 with three gaps of 10 fill 390 exactly, so the fifth stands alone in the
    // last row and is centred at (390 - 90) / 2.
    EXPECT_THAT(FrameOf(fitted->Child(4)), IsRect(150, 20, 90, 20));
}

TEST_F(LayoutTest, CanvasAndLimitsFollowTheScreen) {
    Node* limited = Show(*this, Box().Left(20).Right(20).MaxWidth(400));
    Node* fitted = Show(*this, Box().With<AspectRatioFitter>(2.0f, AspectMode::FitInParent));
    Screen::SetMetrics({.size = {2000, 1200}, .scale = 2});
    // The canvas takes its new size, pixels divided by scale, as soon as the metrics are set; its
    // children follow in the next frame.
    EXPECT_EQ(limited->Parent()->Size(), Vec2(1000, 600));
    RunFrames();
    EXPECT_THAT(FrameOf(limited), IsRect(300, 0, 400, 600));
    // At a ratio of 2 the full width of 1000 needs a height of 500, which leaves 50 above and
    // below.
    EXPECT_THAT(FrameOf(fitted), IsRect(0, 50, 1000, 500));

    limited->Parent()->GetComponent<CanvasScaler>()->SetReferenceResolution({250, 100});
    RunFrames();
    // The width matches the reference of 250 and the height follows the screen's shape: 1200 · 250
    // / 2000 = 150. The limited box then has 250 - 40 = 210, below its maximum of 400, so the
    // limit no longer applies.
    EXPECT_EQ(limited->Parent()->Size(), Vec2(250, 150));
    EXPECT_FLOAT_EQ(limited->Width(), 210);
}

}  // namespace
}  // namespace veltrix::test
