/*
 * Checks the feedback window from four sides: the popup's measurements, the letters its text box
 * takes, the link between scroll bar and caret, and the placeholder per language. The first two
 * call the scaler and the character filter directly. The other two build the input field from its
 * template, show it and then work on the components found under its root. In the scroll check the
 * order of selection, frames and pointer presses matters, because the caret is expected to move
 * only after the text is focused again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/EventSystem.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/files/LocalizationTextFile.h"
#include "screens/win/rate_us/texts/RateUsLocalizationConfig.h"
#include "screens/win/rate_us/windows/FeedbackWindowInputField.h"
#include "screens/win/rate_us/windows/FeedbackWindowScaler.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::screens {
namespace {

class FeedbackWindowTest : public test::EngineTest {};

TEST_F(FeedbackWindowTest, ThePopupFitsTheWindowAndTightensOnSmallOnes) {
    constexpr float kTitleHeight = 30;
    constexpr float kButtonsHeight = 48;
    // The cases sit on both sides of the limit of 328. At 1000 the height stops at 395, at 328 it
    // is 328 - 32 = 296 and still has the wide margins, and at 327 it is 295 with the tight ones.
    struct Case {
        float windowHeight;
        float height;
        float titleY;
        float bottomOffset;
    };
    // Below 296 + 2 * 16 a window is small.
    for (const Case& each : {Case{1000, 395, -44, 24}, {328, 296, -44, 24}, {327, 295, -32, 16}, {300, 268, -32, 16}}) {
        Node* const window = Node::Create("Window");
        window->SetWidth(320);
        FeedbackWindowScaler scaler{.popup = Node::Create("Popup", window),
                                    .title = Node::Create("Title"),
                                    .inputField = Node::Create("Input"),
                                    .buttons = Node::Create("Buttons")};
        scaler.buttons->SetHeight(kButtonsHeight);

        // The popup takes the window's width less 32, here 320 - 32 = 288.
        scaler.ConfigureWidth(window);
        scaler.ConfigureHeight(each.windowHeight, kTitleHeight);
        const std::string name = fmt::format("window {}", each.windowHeight);
        EXPECT_EQ(scaler.width, 288) << name;
        EXPECT_EQ(scaler.popup->Width(), 288) << name;
        EXPECT_EQ(scaler.height, each.height) << name;
        EXPECT_EQ(scaler.popup->Height(), each.height) << name;
        EXPECT_EQ(scaler.title->AnchoredPosition().y, each.titleY) << name;
        EXPECT_EQ(scaler.buttons->AnchoredPosition().y, each.bottomOffset) << name;
        // The input field fills what the title and the buttons leave. With a bottom offset of 24
        // it starts at 2 * 24 + 48 = 96 and ends at -44 - 30 - 16 = -90; in a small window these
        // are 80 and -78.
        EXPECT_EQ(scaler.inputField->OffsetMin(), (Vec2{0, 2 * each.bottomOffset + kButtonsHeight})) << name;
        EXPECT_EQ(scaler.inputField->OffsetMax(), (Vec2{0, each.titleY - kTitleHeight - 16})) << name;
    }

    FeedbackWindowScaler wide{.popup = Node::Create("Popup")};
    wide.popup->SetWidth(100);
    // Without a window to measure, the width is 327. That is also the cap: a window of 1024 does
    // not widen the popup past it.
    wide.ConfigureWidth(nullptr);
    EXPECT_EQ(wide.width, 327);
    EXPECT_EQ(wide.popup->Width(), 100) << "without a parent nothing is resized";
    Node* const tablet = Node::Create("Tablet");
    tablet->SetWidth(1024);
    wide.ConfigureWidth(tablet);
    EXPECT_EQ(wide.popup->Width(), 327);
}

TEST_F(FeedbackWindowTest, TheTextBoxRefusesArabicAndThaiLettersOnly) {
    // Each refused range is tested at its first and last code point, so an edge that is off by one
    // shows up. The last entry needs more than 16 bits, hence char32_t.
    const std::pair<char32_t, bool> cases[] = {
        {U'a', true},    {U'ж', true},    {U'中', true},   {0x05FF, true}, {0x0600, false}, {0x06FF, false},
        {0x0700, true},  {0x0750, false}, {0x077F, false}, {0x0780, true}, {0x08A0, false}, {0x08FF, false},
        {0x0E00, false}, {0x0E7F, false}, {0x0E80, true},  {0xFB4F, true}, {0xFB50, false}, {0xFDFF, false},
        {0xFE6F, true},  {0xFE70, false}, {0xFEFF, false}, {0xFF00, true}, {0x1F600, true},
    };
    for (const auto& [character, allowed] : cases) {
        EXPECT_EQ(FeedbackWindowInputField::IsCharacterAllowed(character), allowed)
            << "U+" << std::hex << static_cast<uint32_t>(character);
    }
}

// A drag of the scroll bar leaves the caret where it was; it goes to the line shown once the text is selected again.
TEST_F(FeedbackWindowTest, TheScrollBarMovesTheCaretToTheLineItShows) {
    Node* const root = test::Show(*this, FeedbackWindowInputField::Template().Size(300, 400));
    auto& box = *root->GetComponent<FeedbackWindowInputField>();
    auto& input = *root->GetComponentInChildren<InputField>();
    auto& scroller = *root->GetComponentInChildren<ScrollView>();
    box.Init();
    box.Subscribe({this, [](const std::string&) {}});

    std::string text;
    for (int line = 0; line < 20; ++line) text += fmt::format("{}line {}", line ? "\n" : "", line);
    input.Focus();
    input.SetText(text);
    const Label& label = *input.TextLabel();
    ASSERT_EQ(label.LineCount(), 20);
    // Room for 6.5 lines besides the box's padding of 12 above and below shows 5 whole ones.
    root->SetHeight(24 + 6.5f * label.PreferredHeight() / 20);
    RunFrames(1);
    box.ResizeInput();

    const int caret = input.CaretPosition();
    // The pointer stays down while the bar is selected, which stands for a drag in progress.
    test::Press(*this, {-100, -100});
    EventSystem::Current().SetSelected(scroller.GetScrollbar(Axis::Vertical)->GetNode());
    scroller.SetVerticalNormalizedPosition(0.4f);
    RunFrames(1);
    test::Lift(*this, {-100, -100});
    EXPECT_EQ(input.CaretPosition(), caret) << "moved while the bar was dragged";

    test::Press(*this, {-100, -100});
    input.Focus();
    RunFrames(1);
    // The bar travels over the lines that do not fit: (1 - 0.4) * (20 - 5) = 9.
    EXPECT_EQ(input.CaretPosition(), static_cast<int>(text.find("line 9")));
    EXPECT_NEAR(scroller.VerticalNormalizedPosition(), 1 - 9.0f / 15, 1e-5f) << "the scroller follows the caret's line";
}

TEST_F(FeedbackWindowTest, ThePlaceholderSaysNothingInThai) {
    test::FixedLanguages device({{"en"}});
    const auto file = [](const char* code, const char* hint) {
        const std::string table =
            fmt::format(R"({{"LocalizationList": [{{"Key": "rate_us_feedback_placeholder", "Value": "{}"}}]}})", hint);
        // Wrapping the code in a string_view compares its letters; two char pointers would compare
        // addresses.
        return std::make_shared<localization::LocalizationTextFile>(
            code, localization::TextAsset::FromText(code, table), false, std::string_view(code) == "en",
            localization::LanguageList{{code}});
    };
    const auto files = std::make_shared<localization::SimpleLocalizationFiles>(
        false, false, localization::LocalizationFileList{file("en", "Tell us"), file("th", "บอกเรา")});
    localization::LocalizationControllerBase strings(
        std::make_shared<RateUsLocalizationTextFileProvider>(&device, files, localization::CultureInfoConfig{}));
    strings.Initialize();

    Node* const root = test::Show(*this, FeedbackWindowInputField::Template().Size(300, 200));
    auto& box = *root->GetComponent<FeedbackWindowInputField>();
    const Label& placeholder = *root->GetComponentInChildren<InputField>()->Placeholder();
    // The Thai file has a hint of its own, so the empty placeholder is not due to a missing text.
    // English goes first, so there is a hint to take away.
    for (const auto& [code, hint] : {std::pair("en", "Tell us"), {"th", ""}}) {
        strings.SetLanguage(code);
        ASSERT_EQ(strings.GetActual(), code);
        box.SetLocalization(strings);
        EXPECT_EQ(placeholder.Text(), hint) << code;
    }
}

}  // namespace
}  // namespace veltrix::screens
