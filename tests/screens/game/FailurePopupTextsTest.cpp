#include "localization/Localized.h"
#include "screens/game/popups/failure/FailurePopupTexts.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

class FailurePopupTextsTest : public test::WindowTest {};

/// The height of a label's first two lines, from the top of the first to the foot of the second.
float TwoLinesHeight(const Label& label) {
    const std::vector<TextLine>& lines = label.LaidOut().lines;
    return lines[0].baseline + lines[0].ascent - (lines[1].baseline - (lines[1].height - lines[1].ascent));
}

TEST_F(FailurePopupTextsTest, TheSafetyNetLabelFitsALongTextIntoTwoLinesAndMeasuresAfreshWhenShownAgain) {
    Ref<Node> column;
    Ref<Label> label;
    test::Show(*this, ui::Column(ui::Text("").Into(label).With<SafetyNetOfferMovesLabel>()).Width(70).Into(column));
    RunFrames(2);
    ASSERT_EQ(label->Text(), "Continue with +4 moves") << "no level: one move and the offer's three";
    auto& element = *label->GetNode()->GetComponent<LayoutElement>();

    // What the text takes at its own size in that width.
    Label* probe =
        test::Show(*this, ui::Text(ui::Localized("safety_net_offer_moves", 4), {.size = 17, .shrink = 1}).Width(70))
            ->GetComponent<Label>();
    ASSERT_GT(probe->LineCount(), 2);
    EXPECT_FLOAT_EQ(element.PreferredHeight(), TwoLinesHeight(*probe));
    EXPECT_TRUE(label->Style().autoSize);
    EXPECT_EQ(label->Style().minSize, SafetyNetOfferMovesLabel::kMinFontSize);
    EXPECT_EQ(label->Style().maxSize, SafetyNetOfferMovesLabel::kFontSize);

    // Shown again with room enough, it starts from its full size with no height of its own, and keeps them.
    column->SetWidth(400);
    label->GetNode()->SetActive(false);
    label->GetNode()->SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(label->Style().autoSize);
    EXPECT_EQ(label->FontSize(), SafetyNetOfferMovesLabel::kFontSize);
    EXPECT_EQ(element.PreferredHeight(), -1);
    EXPECT_EQ(label->LineCount(), 1);
}

}  // namespace
}  // namespace veltrix::screens
