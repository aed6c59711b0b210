/*
 * Builds element trees into live nodes and checks what comes out: bound references, layout at
 * waking time, copies, optional children, failed builds and the list of visible items. Two small
 * components serve as subjects, each describing its children in Compose and receiving references
 * to them through Into. The tests then read or change the nodes through those references, so a
 * wrong binding shows up as a wrong value or a null.
 */
#include "engine/scene/Screen.h"
#include "engine/ui/UiInspector.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace ui;
using BuilderTest = EngineTest;

struct Card : Component {
    // Into fills the two references while the tree is built, so they are empty until a build has
    // run.
    Element Compose() { return Column(Text("Title").Into(title), Text("OK").Into(ok)).Size(100, 80); }
    // This dereferences title without a check, so it depends on the children being bound and laid
    // out before the component wakes.
    void Awake() override { widthOnWaking = title->GetNode()->Width(); }

    Ref<Label> title;
    Ref<Button> ok;
    float widthOnWaking = 0;
};

TEST_F(BuilderTest, ViewWakesBoundAndLaidOutAndTheCallerMayResizeIt) {
    const Element card = View<Card>(&Card::Compose);
    Node* canvas = Layer(0).Build(nullptr);
    // The width is set on a copy of the element, so the template keeps its 100 for the next build.
    Card* wide = Build<Card>(canvas, Element(card).Width(200));
    Card* plain = Build<Card>(canvas, card);

    EXPECT_EQ(wide->widthOnWaking, 200);
    EXPECT_EQ(plain->widthOnWaking, 100);
    // Each build makes its own children, so two cards from one element must not share a button.
    EXPECT_NE(plain->ok.Get(), wide->ok.Get());
    EXPECT_EQ(plain->title->GetNode()->Path(), "Canvas/Card/Text");
}

/// A progress block: its references, some live state of the engine's components and a number of its own.
struct Progress : Component, ICopiedState {
    static Element Template() { return View<Progress>(&Progress::Compose); }
    Element Compose() {
        return Column(Text("0 of 5").Into(title), Fill(Color::White()).Height(8).Into(bar),
                      Text("Done").Hidden().Into(done))
            .Alpha(1)
            .Size(200, 80);
    }
    // The cast is unchecked and relies on the original being a Progress. Only points is handed
    // over here; the texts, colours and active states that the test compares must reach the copy
    // by another way.
    void CopyStateFrom(const Component& original) override { points = static_cast<const Progress&>(original).points; }

    Ref<Label> title;
    Ref<Image> bar;
    Ref<Label> done;
    int points = 0;
};

TEST_F(BuilderTest, ACopyOfALiveViewPointsIntoItselfAndShowsWhatTheOriginalShowed) {
    Ref<Progress> original;
    Node* node = Show(*this, Progress::Template().Left(40).Top(100).Into(original));
    original->title->SetText("5 of 5");
    original->bar->SetColor(Color::Hex(0xFF0000));
    original->bar->GetNode()->SetLocalScale({0.5f, 1});
    original->done->GetNode()->SetActive(true);
    // The group is dereferenced without a check, so the built view has to carry one even while its
    // alpha is 1.
    original->GetNode()->GetComponent<CanvasGroup>()->SetAlpha(0.4f);
    original->points = 7;

    Progress* copy = Copy(*original, node->Parent());
    RunFrames();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original.Get());
    // A plain copy of the references would still point into the original, so each must have been
    // turned to the matching child of the copy.
    EXPECT_TRUE(copy->title->GetNode()->IsChildOf(copy->GetNode()));
    EXPECT_TRUE(copy->bar->GetNode()->IsChildOf(copy->GetNode()));
    EXPECT_EQ(copy->title->Text(), "5 of 5");
    EXPECT_EQ(copy->bar->GetColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(copy->bar->GetNode()->LocalScale(), Vec2(0.5f, 1));
    EXPECT_TRUE(copy->done->GetNode()->IsActiveSelf());
    EXPECT_FLOAT_EQ(copy->GetNode()->GetComponent<CanvasGroup>()->Alpha(), 0.4f);
    EXPECT_EQ(copy->points, 7);
    // The position comes from the Left and Top given outside Compose and the size from Compose
    // itself; the copy must keep both.
    EXPECT_THAT(FrameOf(copy->GetNode()), IsRect(40, 100, 200, 80));

    // The two live apart, and the reference that the first build filled still names the original.
    original->title->SetText("0 of 5");
    EXPECT_EQ(copy->title->Text(), "5 of 5");
    EXPECT_EQ(original->title->GetNode()->Parent(), node);
    Destroy(node);
    RunFrames();
    // The reference reads as null once its component is destroyed, while the copy lives on because
    // it hangs from the parent and not from the destroyed node.
    EXPECT_EQ(original.Get(), nullptr);
    EXPECT_EQ(copy->title->Text(), "5 of 5");
}

TEST_F(BuilderTest, OptionalAndRepeatedChildren) {
    std::vector<Ref<Label>> labels;
    const std::vector<std::string> words{"a", "b"};
    // A false When adds no child, and the Size chained to it has no effect. Into with a vector
    // appends one reference per built label, so the row ends up with the two words alone.
    Node* row = Show(*this, Row(When(false, Text("no")).Size(10),
                                Each(words, [&](const std::string& word) { return Text(word).Into(labels); })));
    EXPECT_EQ(row->ChildCount(), 2);
    EXPECT_EQ(labels.at(1)->Text(), "b");
}

TEST_F(BuilderTest, BindingToAMissingComponentNamesTheNodeAndLeavesNothingBehind) {
    Ref<Label> label;
    Node* canvas = Layer(0).Build(nullptr);
    // The failure comes when the box and the row have already been described, so the test also
    // asks that no half-built node stays under the canvas.
    EXPECT_THAT([&] { Box(Row().Into(label)).Build(canvas); },
                testing::ThrowsMessage<std::logic_error>("Canvas/Box/Row has no Label"));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(BuilderTest, InspectionListsWhatIsSeenAndWhatATapReaches) {
    // 400 by 800 pixels at scale 2 give a canvas of 200 by 400 units, and the positions below are
    // in those units.
    Screen::SetMetrics({.size = {400, 800}, .scale = 2});
    const Wording keyed([](Label& label) {
        label.SetText("<b>Play</b>");
        label.SetKey("common_play");
    });
    Show(*this,
         Box(Box(Text(keyed)).Name("Open").Top(10).Height(50).Tappable(),
             Text("Covered").Name("Covered").Bottom().Height(50).Tappable(), Fill(Color::Black()).Bottom().Height(60),
             Text("Unbreakable").Name("Cut").Size(20), Text("faded").Alpha(0), Text("hidden").Hidden(),
             Text("off screen").Top(500), Text("Away").Name("Away").Top(500).Tappable(),
             Box(Text("clipped").Name("Clipped").Top(100).Tappable()).Size(50).Clip(),
             // Laid out whole in its own box, but the mask above shows only its top.
             Box(Text("Halved").Name("Halved").Top().Height(40)).Name("Mask").Top(300).Size(100, 8).Clip()));

    std::vector<std::string> lines;
    for (const UiItem& item : InspectUi()) {
        // One line holds the path, the text and the key, followed by the flags that are set, so a
        // single comparison covers them together.
        lines.push_back(fmt::format("{} [{}|{}]{}{}{}", item.path, item.text, item.key,
                                    item.tappable ? " tappable" : "", item.truncated ? " truncated" : "",
                                    item.control ? " control" : ""));
    }
    // The control Open takes its text and key from the label inside it, with the markup stripped.
    // Covered loses its tappable flag under the 60 high fill but remains a control. The faded,
    // hidden, off-screen and clipped texts are absent, and Halved counts as truncated because its
    // mask shows 8 of its 40 units.
    EXPECT_THAT(lines, testing::ElementsAre("Canvas/Box/Open [Play|common_play] tappable control",
                                            "Canvas/Box/Open/Text [Play|common_play] tappable",
                                            "Canvas/Box/Covered [Covered|] control", "Canvas/Box/Fill [|]",
                                            "Canvas/Box/Cut [Unbreakable|] truncated",
                                            "Canvas/Box/Mask/Halved [Halved|] truncated"));
    EXPECT_THAT(InspectUi().front().rect, IsRect(0, 10, 200, 50));
    EXPECT_THAT(InspectUi().front().clip, IsRect(0, 0, 200, 400));
    EXPECT_EQ(InspectUi().at(2).coveredBy, "Canvas/Box/Fill");

    // Only a mask may hide a control; the one in the clipped box is scrolled away, not lost.
    const std::vector<UiItem> away = InspectControlsOffScreen();
    ASSERT_EQ(away.size(), 1);
    EXPECT_EQ(away[0].path, "Canvas/Box/Away");
}

}  // namespace
}  // namespace veltrix::test
