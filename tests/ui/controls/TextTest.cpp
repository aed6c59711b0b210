/*
 * Checks how the kit turns amounts, durations and translations into text, and how labels get their
 * font material and size. The formatting tests compare plain strings; the right-to-left ones
 * follow a text as its tags and placeholders are swapped for markers, transformed and put back.
 * Language and material settings are reached through shared objects, so a test sets the ones it
 * relies on before it reads a result.
 */
#include "engine/base/Problems.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/Kit.h"
#include "ui/kit/text/LocalizationUtils.h"
#include "ui/kit/text/RichMaterials.h"
#include "ui/kit/text/TextFitter.h"
#include "ui/kit/text/VeltrixArabicFixer.h"

namespace veltrix::kit {
namespace {

using Fixer = VeltrixArabicFixer;
using TextTest = test::WindowTest;

// Reverses bytes, so it suits ASCII input only. A simple reversal lets the expected strings be
// worked out by hand.
std::string Reversed(const std::string& text) {
    return {text.rbegin(), text.rend()};
}

TEST_F(TextTest, AmountsAreCutToOneDecimal) {
    // Digits past the first decimal are dropped and a zero decimal is left out: 1'050 gives 1K,
    // not 1.1K. Cutting also keeps 999'999 at 999.9K instead of rounding it up to 1M.
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},          {999, "999"},      {1'050, "1K"},         {1'999, "1.9K"},
        {999'999, "999.9K"}, {1'000'000, "1M"}, {INT32_MAX, "2147.4M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(AmountFormatter().GetAmountLocalized(amount), text);
    Strings().SetLanguage("de");
    EXPECT_EQ(AmountFormatter().GetAmountLocalized(1'500, true), "+1,5K");

    // A broken translation of the layout shows the count plainly, and says so.
    for (const char* mask : {"{1}{3}", "{1", "}{1}"}) {
        EXPECT_EQ(AmountFormatter().GetCounterFormatted(1'500, mask, "K", "M", true), "+1,5K") << mask;
        EXPECT_THAT(Problems::All(), testing::Contains(testing::HasSubstr("counter mask"))) << mask;
        // Cleared in each round, so that the report for one mask cannot satisfy the check for the
        // next.
        Problems::Clear();
    }
}

TEST_F(TextTest, DurationsChangeUnitAtTheirBounds) {
    // Negative times show as zero. From one day on, only two units remain: 90'061 is 86'400 +
    // 3'661, so 1d 1h, and the last 61 seconds are dropped. Thirty days make 1M.
    const std::pair<int, const char*> cases[] = {{-3, "0:00"},         {61, "1:01"},      {3'600, "1:00:00"},
                                                 {86'399, "23:59:59"}, {90'061, "1d 1h"}, {2'592'000, "1M 0d"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LocalizationUtils::FormatTime_NoAlloc(seconds), text);
}

TEST_F(TextTest, TagsStayAroundTheirWordsInAReversedText) {
    Fixer::Tokens tokens;
    EXPECT_EQ(Fixer::Extract("Get {0:N0} coins", tokens), "Get ~^A^~ coins");
    // Only A was handed out by Extract, so the unknown marker B has to stay as it is.
    EXPECT_EQ(Fixer::Restore("~^B^~ ~^A^~", tokens), "~^B^~ {0:N0}");
    // Reversal alone would put closing tags before opening ones, so matched pairs are swapped
    // back, ignoring case as in <B> and </b>. The single tags <br/> and </i> have no partner and
    // just move with the text.
    EXPECT_EQ(Fixer::TransformPreservingTags("ab <color=red>cd <B>{0}</b></color><br/></i>", Reversed),
              "</i><br/><color=red><B>{0}</b> dc</color> ba");
}

TEST_F(TextTest, EveryOneOfHundredsOfPiecesSurvivesReversal) {
    std::string text;
    std::string expected;
    // With 700 pieces, a marker holding one capital letter, as in ~^A^~, cannot number them all.
    for (int i = 0; i < 700; ++i) {
        text += "{" + std::to_string(i) + "}";
        expected.insert(0, "{" + std::to_string(i) + "}");
    }
    EXPECT_EQ(Fixer::TransformPreservingTags(text, Reversed), expected);
}

TEST_F(TextTest, ArabicKeepsItsSpansAndNumbers) {
    const std::string text = "ب <color=#FF0000>250</color> ت {0}";
    EXPECT_EQ(Fixer::PassthroughArabic(*Strings().controller, text), text);
    Strings().SetLanguage("ar");
    const std::string shaped = Fixer::PassthroughArabic(*Strings().controller, text);
    EXPECT_THAT(shaped,
                testing::AllOf(testing::StartsWith("{0} "), testing::HasSubstr(" <color=#FF0000>250</color> ")));
    // Looks for either character, so even a fragment of a marker left in the text fails the check.
    EXPECT_EQ(shaped.find_first_of("~^"), std::string::npos);
    EXPECT_THAT(Fixer::PassthroughArabic(*Strings().controller, "<b>{0} ت</b> {1}/{2}"),
                testing::AllOf(testing::StartsWith("{1}/{2} <b>"), testing::EndsWith(" {0}</b>")));
}

std::shared_ptr<const localization::FontMaterial> MaterialOf(std::string name, TextEffects effects = {}) {
    return std::make_shared<localization::FontMaterial>(std::move(name), effects);
}

TEST_F(TextTest, MaterialsFollowTheFontAndAreCopiedOnceForADynamicOne) {
    using enum ProjectMaterialStyle;
    // The instance is shared, and the next test installs its own, so this one sets what it needs
    // whatever the order.
    LocalizedRichMaterialSettings::SetInstance(LocalizedRichMaterialSettings::BuiltIn());
    Node* label = test::Show(*this, ui::Text("Sale").With<LocalizedRichFontWithMaterial>(OutlineWhite));
    EXPECT_EQ(label->GetComponent<Label>()->Effects(), EffectsOf(OutlineWhite));

    const FontPtr font = Font::Default()->Renamed("NotoSansJP-Regular SDF");
    const FontPtr dynamic = font->Renamed(font->Name() + " (Dynamic)");
    LocalizedRichMaterialSettings settings(
        {{font, {{OutlineShadow, MaterialOf("Edge")}, {OutlineWhite, MaterialOf("Rim")}}}});
    // The dynamic font has no entry of its own; its material is a renamed copy of the base font's.
    // Asking for another style in between shows that the copy is kept for each style.
    const FontMaterialPtr copy = settings.GetMaterial(dynamic, OutlineShadow);
    EXPECT_EQ(copy->name, "Edge (Dynamic)");
    EXPECT_EQ(settings.GetMaterial(dynamic, OutlineWhite)->name, "Rim (Dynamic)");
    EXPECT_EQ(settings.GetMaterial(dynamic, OutlineShadow), copy);
    EXPECT_EQ(settings.GetMaterial(font, OutBlurred), nullptr);
    EXPECT_TRUE(settings.IsBoldStyle(*dynamic, OutlineFullScreenOffer));
    EXPECT_FALSE(settings.IsBoldStyle(*dynamic, OutlineShadow));
    EXPECT_FALSE(settings.IsBoldStyle(*Font::Default(), OutlineFullScreenOffer));
}

TEST_F(TextTest, ALabelKeepsItsLookWithoutAMaterialAndTurnsBoldForAnOfferInEastAsianType) {
    using enum ProjectMaterialStyle;
    const FontPtr font = Font::Default()->Renamed("NotoSansKR-Regular SDF");
    const TextEffects edge{.outlineWidth = 3};
    LocalizedRichMaterialSettings::SetInstance(std::make_shared<LocalizedRichMaterialSettings>(
        std::vector<FontMaterialEntry>{{font, {{OutlineFullScreenOffer, MaterialOf("Edge", edge)}}}}));
    Label& label = *test::Show(*this, ui::Text("Sale"))->GetComponent<Label>();
    label.SetFont(font);
    label.SetEffects(EffectsOf(OutlineWhite));

    LocalizedRichMaterialSettings::ApplyTo(&label, OutlineShadow);
    EXPECT_EQ(label.Effects(), EffectsOf(OutlineWhite));
    EXPECT_FALSE(label.Style().bold);
    LocalizedRichMaterialSettings::ApplyTo(&label, OutlineFullScreenOffer);
    EXPECT_EQ(label.Effects(), edge);
    EXPECT_TRUE(label.Style().bold);
}

TEST_F(TextTest, AFitterFollowsItsTranslationWithoutRefittingItself) {
    int refits = 0;
    Node* node =
        test::Show(*this, Body("common_no").Size(10, 30).With<TextFitter>().Set<TextFitter>([&](TextFitter& fitter) {
            fitter.targetTransform = fitter.GetNode();
            fitter.text = fitter.GetNode()->GetComponent<Label>();
            fitter.localizedComponent = fitter.GetNode()->GetComponent<localization::LocalizedRichTextFieldV2>();
            fitter.minSize = {50, 0};
            fitter.applyOnDimensionChange = fitter.applyOnTextChange = true;
            fitter.SizeApplied.Subscribe(this, [&](Node&) { ++refits; });
        }));
    auto& fitter = *node->GetComponent<TextFitter>();
    fitter.UpdateLayout();
    EXPECT_EQ(node->Size(), Vec2(50, 30));

    refits = 0;
    // Both triggers are on and the fit itself changes the node's size, so a fitter that reacted to
    // its own change would count more than one refit.
    fitter.localizedComponent->SetKey("common_try_again");
    EXPECT_EQ(node->Width(), fitter.text->PreferredWidth());
    EXPECT_EQ(refits, 1);

    fitter.applyOnDimensionChange = false;
    fitter.localizedComponent = {};
    node->SetWidth(10);
    fitter.UpdateLayout();
    EXPECT_EQ(node->Width(), 10) << "without a localizer there is nothing to fit to";
}

}  // namespace

}  // namespace veltrix::kit
