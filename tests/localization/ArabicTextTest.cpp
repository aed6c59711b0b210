/*
 * Checks Arabic shaping, the cutting of tagged strings and left-right swaps on plain values. The
 * line order tests need labels that are laid out, because the order depends on where a label
 * wraps. Expected letters are written as presentation forms, so a wrong joining shows as a
 * different character.
 */
#include "localization/rtl/ArabicFixer.h"
#include "localization/rtl/Mirroring.h"
#include "localization/rtl/RichTextExt.h"
#include "support/engine/UiTest.h"

namespace veltrix::localization {

namespace {

TEST(ArabicTextTest, LettersJoinInEitherOrderAndTagsKeepTheirWords) {
    EXPECT_EQ(ArabicFixer::Fix("بيت", false, false, false), "\uFE91\uFEF4\uFE96");
    EXPECT_EQ(ArabicFixer::Fix("بيت 12"), "١٢ \uFE96\uFEF4\uFE91");
    // This call and the next differ in the fourth argument alone: true gives visual order, with 12
    // in front, and false keeps reading order.
    EXPECT_EQ(ArabicFixer::Fix("<b>بيت</b> 12", false, true, true, true), "12 <b>\uFE96\uFEF4\uFE91</b>");
    EXPECT_EQ(ArabicFixer::Fix("<b>بيت</b> 12", false, true, false, true), "<b>\uFE91\uFEF4\uFE96</b> 12");
}

TEST(ArabicTextTest, TagsTakeNoPositions) {
    // Positions count visible characters, not bytes or tags: in äöüdef, 2 to 4 are ü, d and e, and
    // the pair closes after ü.
    EXPECT_EQ(ArabicTaggedString("<b>äöü</b>def").Substring(2, 3, true), "<b>ü</b>de");
    EXPECT_EQ(ArabicTaggedString("<b>abc</b>def").Substring(0, 3, false), "abc");
    EXPECT_EQ(ArabicTaggedString("<b><i>x</i></b>").ConstructRtl(), "<i>x</i>");
    // With no list of tags, everything up to the > is taken for one. The length of 9 runs past the
    // end and is cut short.
    EXPECT_EQ(ArabicTaggedString("2 > 1").Substring(0, 9, false), " 1");
    EXPECT_EQ(ArabicTaggedString("2 > 1", {"<b>"}).Substring(0, 9, false), "2 > 1");
}

TEST(ArabicTextTest, MirrorsSwapOnlyLeftAndRight) {
    EXPECT_EQ(InvertHorizontalTextAlignment(TextAlignment::CaplineRight), TextAlignment::CaplineLeft);
    EXPECT_EQ(InvertHorizontalTextAlignment(TextAlignment::Justified), TextAlignment::Justified);
    // Anchors lie in rows of three: 3 becomes 5, 4 stays, and 9, past the last row, comes back
    // unchanged.
    const int expected[] = {2, 1, 0, 5, 4, 3, 8, 7, 6, 9};
    for (int anchor = 0; anchor <= 9; ++anchor)
        EXPECT_EQ(InvertHorizontalTextAnchor(TextAnchor{anchor}), TextAnchor{expected[anchor]});
}

class LineOrderTest : public test::EngineTest {
protected:
    /// Wide enough for one word of four letters.
    Label* NarrowLabel(std::string text) {
        return test::Show(*this, ui::Text(std::move(text)).Size(60, 200))->GetComponent<Label>();
    }
};

TEST_F(LineOrderTest, WrappedLinesAreTurnedRoundWithinTheirParagraph) {
    Label* const label = NarrowLabel("top\naaaa bbbb cccc");
    EXPECT_FALSE(RichTextExt::FixArabicLines(label, false));
    EXPECT_TRUE(RichTextExt::FixArabicLines(label));
    EXPECT_EQ(label->Text(), "top\ncccc\nbbbb \naaaa ");
    EXPECT_FALSE(RichTextExt::FixArabicLines(NarrowLabel("aaaa")));
    EXPECT_FALSE(RichTextExt::FixArabicLines(nullptr));

    // Before its layout a label has no width, at which every letter would take a line of its own.
    Label* const unlaidOut = test::Show(*this, ui::Text("top\naaaa bbbb").Size(0, 200))->GetComponent<Label>();
    EXPECT_TRUE(RichTextExt::FixArabicLines(unlaidOut));
    EXPECT_EQ(unlaidOut->Text(), "top\naaaa bbbb");
}

TEST_F(LineOrderTest, TagsMoveWithTheirLines) {
    Label* const label = NarrowLabel("aaaa <color=#FF0000>bbbb cccc</color>");
    EXPECT_TRUE(RichTextExt::FixArabicLinesTagged(label, nullptr));
    // The pair spanned two wrapped lines, so each line gets a pair of its own before the order is
    // turned.
    EXPECT_EQ(label->Text(), "<color=#FF0000>cccc</color>\n<color=#FF0000>bbbb </color>\naaaa ");
}

}  // namespace

}  // namespace veltrix::localization
