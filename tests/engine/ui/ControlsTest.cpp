/*
 * Operates scroll views, a slider and a text field the way a user would, with simulated drags,
 * taps, wheel turns and key strokes, and checks where they end up. The scroll tests share a long
 * tappable list and a click counter, which shows whether a touch became a tap or a drag. Input is
 * fed first and frames run afterwards, since the controls are checked once they have reacted.
 * Touch points count y upwards, whereas the frames that are compared count it from the top.
 */
#include "engine/scene/Input.h"
#include "engine/ui/controls/InputField.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace ui;

class ScrollViewTest : public EngineTest {
protected:
    /// 1844 long in a view of 844.
    Element List(const ScrollOptions& options = {}) {
        return Scroll(options, Column(Box().Height(1844).OnTap({this, [this] { ++clicks; }}))).Into(scroll);
    }

    // Zero is the top of the list and 1000 the end, which is 1844 - 844. The value goes negative
    // when the content is pulled past its top.
    float Scrolled() const { return scroll->Content()->AnchoredPosition().y; }

    Ref<ScrollView> scroll;
    int clicks = 0;
};

TEST_F(ScrollViewTest, DragFromAButtonScrollsCoastsAndComesToRest) {
    Show(*this, List());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    // Moving 4 units still counts as a tap on the box; the drag of 120 below must scroll without
    // adding a click.
    Drag(*this, {100, 100}, {100, 104});
    EXPECT_EQ(clicks, 1);

    Drag(*this, {100, 100}, {100, 220});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 120, 15);
    RunFor(4);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));

    int changes = 0;
    scroll->ValueChanged.Subscribe(this, [&](Vec2) { ++changes; });
    // The view is at rest, so these frames must raise no event. Setting the position then raises
    // exactly one, and 0.25 from the bottom is 0.75 · 1000 = 750 from the top.
    RunFrames(5);
    scroll->SetVerticalNormalizedPosition(0.25f);
    RunFrames(5);
    EXPECT_NEAR(Scrolled(), 750, 0.01f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollViewTest, ElasticEndStretchesAndReturnsWhileAClampedOneHolds) {
    for (const bool elastic : {true, false}) {
        Show(*this, List({.elastic = elastic}));
        Drag(*this, {100, 600}, {100, 400});
        // The finger pulls 200 past the top. The elastic view gives way by more than 50 but less
        // than 120, while the clamped one stays within 50.
        EXPECT_GT(Scrolled(), -120);
        EXPECT_EQ(Scrolled() < -50, elastic);
        RunFor(2);
        EXPECT_NEAR(Scrolled(), 0, 0.01f);
    }
}

TEST_F(ScrollViewTest, WheelAndScrollbarStopAtTheEnds) {
    Show(*this, List({.scrollbar = true}));
    Input::FeedWheel({100, 100}, -2);
    RunFrames();
    // Two notches move 96, so one is worth 48. Five notches back would be 240, but the list stops
    // at its top.
    EXPECT_FLOAT_EQ(Scrolled(), 96);
    Input::FeedWheel({100, 100}, 5);
    RunFrames();
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    EXPECT_NEAR(scroll->GetScrollbar(Axis::Vertical)->Size(), 844.0f / 1844, 1e-4f);
    Drag(*this, {384, 800}, {384, 10});
    EXPECT_NEAR(Scrolled(), 1000, 0.01f);
}

TEST_F(ScrollViewTest, CrossDragGoesToTheOuterViewAlsoWhenMirrored) {
    Ref<ScrollView> pager;
    const Element pages = Row({.stretch = true}, List().Width(390), Box().Width(390));
    Node* node = Show(*this, Scroll({.axis = Axis::Horizontal, .inertia = false}, pages).Into(pager));
    // Mirroring makes a drag to the right turn to the next page. The 195 units across are half of
    // the 390 that the pager can travel, and the 20 units upwards must not reach the inner list.
    node->SetLocalScale({-1, 1});
    Drag(*this, {100, 400}, {295, 420});
    EXPECT_NEAR(pager->HorizontalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    EXPECT_FALSE(pager->IsDragging());
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTopOrFillsTheView) {
    Ref<Node> footer;
    for (const bool fill : {false, true}) {
        Show(*this, Scroll({.fill = fill}, Column(Box().Height(100), Spacer(), Box().Height(44).Into(footer))));
        Drag(*this, {100, 100}, {100, 300});
        RunFor(2);
        // With fill the column is stretched to 844, and the spacer pushes the 44 high footer down
        // to 800. Without it the footer sits right below the 100 high box.
        EXPECT_THAT(FrameOf(footer), IsRect(0, fill ? 800 : 100, 390, 44));
    }
}

using ControlsTest = EngineTest;

TEST_F(ControlsTest, SliderFollowsTheFingerInWholeSteps) {
    Ref<Slider> slider;
    Show(*this, SliderTrack().Width(226).Into(slider));
    slider->SetRange(0, 4);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->ValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });
    Drag(*this, {200, 422}, {380, 422}, 20);
    // The knob travels 200 units, from 95 to 295, so a step is 50 wide. The press at 200 gives 2,
    // and beyond 295 the value stays at 4; a step is reported once however many moves fall within
    // it.
    EXPECT_THAT(values, testing::ElementsAre(2, 3, 4));

    slider->GetNode()->SetLocalScale({-1, 1});
    // In the mirrored slider zero lies at 295, so 245 is one step in and the fill covers the 50
    // units between.
    Tap(*this, Vec2(245, 422));
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_THAT(FrameOf(slider->FillNode()), IsRect(245, 418, 50, 8));
}

TEST_F(ControlsTest, InputFieldEditsFiltersAndKeepsItsCaretInView) {
    Ref<InputField> field;
    Show(*this, TextBox({.placeholder = "Say something", .multiLine = true}).Size(200, 70).Into(field));
    // Setting the character to zero drops it from the input.
    field->SetCharacterFilter([](char32_t& character) { character = character == U'x' ? 0 : character; });
    const auto type = [&](std::initializer_list<KeyStroke> strokes) {
        for (const KeyStroke& stroke : strokes) Input::FeedKeyStroke(stroke);
        RunFrames();
    };
    // No field has the focus yet, so this text must not turn up later.
    type({{"unheard"}});
    Tap(*this, field);
    EXPECT_TRUE(Input::IsTextInputActive());
    // The x is filtered out, Left moves before the z and Backspace removes the whole é although it
    // takes two bytes. End returns behind the z, the default stroke breaks the line, and the typed
    // tag stays literal text.
    type({{"<b>éxz"}, {.key = EditKey::Left}, {.key = EditKey::Backspace}, {.key = EditKey::End}, {}, {"2"}});
    EXPECT_EQ(field->TextLabel()->PlainText(), "<b>z\n2");
    EXPECT_FALSE(field->Placeholder()->IsEnabled());
    type({{.key = EditKey::Up}, {.key = EditKey::Home}, {.key = EditKey::Delete}, {"\n\n\n\n"}});
    EXPECT_EQ(field->Text(), "\n\n\n\nb>z\n2");
    // After Up, Home and Delete, four line breaks put the caret on the fifth line, more than the
    // 70 high field can show at once, so the text must have scrolled to it.
    EXPECT_TRUE(FrameOf(field->GetNode()).Contains(FrameOf(field->TextLabel()->GetNode()->Find("Caret")).Max()));

    Tap(*this, Vec2(5, 5));
    EXPECT_FALSE(Input::IsTextInputActive());
}

}  // namespace
}  // namespace veltrix::test
