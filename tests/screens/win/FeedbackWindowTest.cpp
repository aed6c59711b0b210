#include <fmt/format.h>
#include <gmock/gmock.h>

#include "screens/win/rate_us/windows/FeedbackWindowInputField.h"
#include "screens/win/rate_us/windows/FeedbackWindowScaler.h"
#include "support/engine/EngineTest.h"

namespace veltrix::screens {
namespace {

class FeedbackWindowTest : public test::EngineTest {};

TEST_F(FeedbackWindowTest, ThePopupFitsTheWindowAndTightensOnSmallOnes) {
    constexpr float kTitleHeight = 30;
    constexpr float kButtonsHeight = 48;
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

        scaler.ConfigureWidth(window);
        scaler.ConfigureHeight(each.windowHeight, kTitleHeight);
        const std::string name = fmt::format("window {}", each.windowHeight);
        EXPECT_EQ(scaler.width, 288) << name;
        EXPECT_EQ(scaler.popup->Width(), 288) << name;
        EXPECT_EQ(scaler.height, each.height) << name;
        EXPECT_EQ(scaler.popup->Height(), each.height) << name;
        EXPECT_EQ(scaler.title->AnchoredPosition().y, each.titleY) << name;
        EXPECT_EQ(scaler.buttons->AnchoredPosition().y, each.bottomOffset) << name;
        EXPECT_EQ(scaler.inputField->OffsetMin(), (Vec2{0, 2 * each.bottomOffset + kButtonsHeight})) << name;
        EXPECT_EQ(scaler.inputField->OffsetMax(), (Vec2{0, each.titleY - kTitleHeight - 16})) << name;
    }

    FeedbackWindowScaler wide{.popup = Node::Create("Popup")};
    wide.popup->SetWidth(100);
    wide.ConfigureWidth(nullptr);
    EXPECT_EQ(wide.width, 327);
    EXPECT_EQ(wide.popup->Width(), 100) << "without a parent nothing is resized";
    Node* const tablet = Node::Create("Tablet");
    tablet->SetWidth(1024);
    wide.ConfigureWidth(tablet);
    EXPECT_EQ(wide.popup->Width(), 327);
}

TEST_F(FeedbackWindowTest, TheTextBoxRefusesArabicAndThaiLettersOnly) {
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

}  // namespace
}  // namespace veltrix::screens
