/*
 * Checks that labels and the components beside them follow the language: text, font, digits,
 * mirroring and line breaks. Each test shows or builds a node, switches the language through the
 * shared fixture strings and reads the result back from the label or its node. Several switches in
 * a row, or switches made while a node is inactive, show that the result depends on the current
 * language and not on how often it changed.
 */
#include "engine/base/Strings.h"
#include "localization/Localized.h"
#include "localization/components/LocalizedRectTransform.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/components/LocalizedRichTextField.h"
#include "localization/components/LocalizedRichTextFieldV2.h"
#include "localization/components/LocalizedTextField.h"
#include "localization/rtl/ArabicFixer.h"
#include "localization/rtl/RichArabicFixer.h"
#include "localization/rtl/TransformArabicFixer.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::localization {

namespace {

class ComponentsTest : public test::EngineTest {
protected:
    // The element must carry a Label, as the component is dereferenced unchecked. The reference is
    // good only while its node lives.
    Label& Show(const ui::Element& element) { return *test::Show(*this, element)->GetComponent<Label>(); }

    test::BuiltInStrings _strings;
};

TEST_F(ComponentsTest, ALocalizedLabelFollowsTheLanguageAtItsOwnSizeAndWeight) {
    Label& label = Show(ui::Text(ui::Localized("common_level", 7), {.size = 31, .weight = FontWeight::Heavy}));
    EXPECT_EQ(label.Text(), "Level 7");
    EXPECT_EQ(label.Key(), "common_level");

    _strings.SetLanguage("ar");
    EXPECT_EQ(label.Text(), ArabicFixer::Fix("المستوى 7", false, false, false));
    EXPECT_TRUE(label.Style().rightToLeft && label.Style().font->HasCharacter(U'ب'));

    // Plain text cuts the label off from its key, so the switch to Spanish leaves Ada alone.
    // ShowLocalized ties it to a key again, in the language then current.
    ShowText(&label, "Ada");
    _strings.SetLanguage("es");
    EXPECT_EQ(label.Text(), "Ada");
    ShowLocalized(&label, "common_level", 8);
    EXPECT_EQ(label.Text(), "Nivel 8");
    // The whole style is compared: size and weight outlive the detour through Arabic, while the
    // right-to-left flag must be back at its default.
    EXPECT_EQ(label.Style(), (TextStyle{.font = Font::Default(FontWeight::Heavy), .size = 31}));

    // No expectation follows. The last switch has to run without reaching the destroyed label, and
    // the reference must not be used from here on.
    DestroyImmediate(label.GetNode());
    RunFrames();
    _strings.SetLanguage("ar");
}

TEST_F(ComponentsTest, ALabelHasItsTextBeforeItWakes) {
    Node* const asleep = Node::Create("Asleep", nullptr, false);
    // The text is read as soon as Build returns, so it cannot depend on a later wake-up or frame.
    EXPECT_EQ(ui::Build<Label>(asleep, ui::Text(ui::Localized("common_yes")))->Text(), "Yes");
}

TEST_F(ComponentsTest, MirrorsNeverAddUp) {
    const ui::Element text = ui::Text("", {.align = TextAlignment::Left}).Size(100, 40).Left(10);
    const auto withPosition = [](auto& component) { component.needInversePosition = true; };
    const auto mirrored = [](auto& component) { component.needArabicScaleInverse = true; };
    struct Case {
        ui::Element element;
        // What turns in Arabic besides the horizontal scale, which turns in every case. Position
        // turns just where a case sets needInversePosition.
        bool alignment, pivot, position;
    };
    const Case cases[] = {
        {ui::Element(text).With<LocalizedRichTextField>("common_ok").Set<LocalizedRichTextField>(withPosition), true,
         true, true},
        {ui::Element(text).With<LocalizedRichTextFieldV2>("common_ok"), true, true, false},
        {ui::Element(text).With<LocalizedRichFont>().Set<LocalizedRichFont>(mirrored), true, true, false},
        {ui::Element(text).With<LocalizedTextField>("common_ok"), true, false, false},
        {ui::Element(text).With<RichArabicFixer>(), true, false, false},
        {ui::Element(text).With<LocalizedRectTransform>().Set<LocalizedRectTransform>(withPosition), false, true, true},
        {ui::Element(text).With<TransformArabicFixer>(), false, false, false},
    };
    for (const Case& each : cases) {
        // The index of the case, which works because the loop variable is a reference into the
        // array. A copy would make the subtraction meaningless.
        SCOPED_TRACE(&each - cases);
        const Label& label = Show(each.element);
        // Two Arabic codes in a row catch a component that flips again on each switch: the second
        // would bring the scale from -1 back to 1. German and English check that everything is
        // undone.
        for (const std::string language : {"ar", "ar-EG", "de", "ar", "en"}) {
            _strings.SetLanguage(language);
            const bool isArabic = language.starts_with("ar");
            EXPECT_EQ(label.GetNode()->LocalScale().x, isArabic ? -1 : 1);
            EXPECT_EQ(label.Alignment(), isArabic && each.alignment ? TextAlignment::Right : TextAlignment::Left);
            EXPECT_EQ(label.GetNode()->Pivot().x, isArabic && each.pivot ? 1 : 0);
            EXPECT_EQ(label.GetNode()->AnchoredPosition().x, isArabic && each.position ? -10 : 10);
        }
    }
}

TEST_F(ComponentsTest, AnInactiveNodeOwesItsFlip) {
    Node* const node = Node::Create("Arrow");
    node->AddComponent<TransformArabicFixer>();
    node->SetActive(false);
    _strings.SetLanguage("ar");
    // An inactive node keeps its old scale and catches up when it is activated.
    EXPECT_EQ(node->LocalScale().x, 1);
    node->SetActive(true);
    EXPECT_EQ(node->LocalScale().x, -1);

    node->SetActive(false);
    // Two switches are missed here, but they end in Arabic again, so the scale must stay at -1 and
    // not be turned once for each.
    _strings.SetLanguage("en");
    _strings.SetLanguage("ar");
    node->SetActive(true);
    EXPECT_EQ(node->LocalScale().x, -1);
}

TEST_F(ComponentsTest, VisualOrderLinesAreFixedWhenTheLabelGetsOrChangesItsWidth) {
    _strings.SetLanguage("ar");
    Node* const node = Node::Create("Text");
    const Label* const label = node->AddComponent<Label>();
    auto* const field = node->AddComponent<LocalizedRichTextField>("common_no_internet_text");
    // Both flags are set before Start, which is called by hand so that the text is in place before
    // the node gets its width.
    field->needFixLinesOrder = true;
    field->needFixLinesOrderDynamically = true;
    field->Start();
    const std::string unbroken = label->Text();

    node->SetSize({100, 200});
    const std::vector<std::string> lines = Split(label->Text(), '\n');
    ASSERT_GT(lines.size(), 1u);
    // In visual order a line is read from its right end, so the first word of the sentence closes
    // the first line.
    EXPECT_THAT(lines.front(), testing::EndsWith(ArabicFixer::Fix("تحقق")));
    node->SetWidth(1000);
    EXPECT_EQ(label->Text(), unbroken);

    // A change of a twentieth of a point is none; one of a fifth breaks the unbroken text anew.
    node->SetWidth(100);
    const std::string broken = label->Text();
    // A marker: as long as it stays, the field has not written to the label. Its disappearance at
    // 100.25 also shows that the field breaks its own stored text and not what the label holds.
    node->GetComponent<Label>()->SetText("set elsewhere");
    node->SetWidth(100.05f);
    EXPECT_EQ(label->Text(), "set elsewhere");
    node->SetWidth(100.25f);
    EXPECT_EQ(label->Text(), broken);
}

TEST_F(ComponentsTest, TheReadingOrderFieldRunsRightToLeftAndShapesWithOrWithoutItsMirror) {
    _strings.SetLanguage("ar");
    for (const bool needScaleInverse : {true, false}) {
        SCOPED_TRACE(needScaleInverse);
        const Label& label = Show(ui::Text("")
                                      .With<LocalizedRichTextFieldV2>("common_ok")
                                      .Set<LocalizedRichTextFieldV2>([&](LocalizedRichTextFieldV2& field) {
                                          field.needScaleInverse = needScaleInverse;
                                      }));
        EXPECT_TRUE(label.Style().rightToLeft);
        // The text is shaped but left in reading order, because the label itself runs right to
        // left. Reversing the string as well would turn it round twice.
        EXPECT_EQ(label.Text(), ArabicFixer::Fix(_strings.controller->GetValueByKey("common_ok"), false, false, false));
        EXPECT_EQ(label.GetNode()->LocalScale().x, needScaleInverse ? -1 : 1);
    }
}

TEST_F(ComponentsTest, AFieldTakesItsStyleAndTellsOfEachChangeOnce) {
    Label& label = Show(ui::Text("").With<LocalizedRichTextField>("common_yes", ProjectFontStyle::Title1Bold));
    auto& field = *label.GetNode()->GetComponent<LocalizedRichTextField>();
    EXPECT_EQ(label.FontSize(), 28);
    int changes = 0;
    field.Changed.Subscribe(this, [&] { ++changes; });

    // Neither a second Start nor setting the style already in use counts as a change.
    field.Start();
    field.SetFontStyle(ProjectFontStyle::Title1Bold);
    EXPECT_EQ(changes, 0);
    field.SetFontStyle(ProjectFontStyle::Caption2Default);
    field.SetKeyProperty("common_no");
    _strings.controller->UpdateTextComponents();
    // One each for the new style, the new key and the explicit update, which is reported although
    // the text stays the same.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(label.FontSize(), 12);
    EXPECT_EQ(label.Text(), "No");
}

TEST_F(ComponentsTest, OnlyThePlainFieldForcesEasternDigits) {
    _strings.Add(R"({"number": "12"})");
    _strings.SetLanguage("ar");
    EXPECT_EQ(Show(ui::Text("").With<LocalizedTextField>("number")).Text(), "١٢");
    EXPECT_EQ(Show(ui::Text("").With<LocalizedRichTextField>("number")).Text(), "12");
}

}  // namespace

}  // namespace veltrix::localization
