#include <gtest/gtest.h>

#include "localization/Localized.h"
#include "screens/store/rewarded/content/RewardedPopupContentBase.h"
#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"
#include "screens/store/rewarded/content/RewardedPopupContents.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::test {
namespace {

class RewardedPopupContentsTest : public WindowTest {
protected:
    const BuiltInTheme _theme;
};

// The pill pads its count by 8 each side, and a short count still gets the round pill of 38.
TEST_F(RewardedPopupContentsTest, ACounterIsItsTextAndPaddingWideButNeverUnder38) {
    const struct {
        std::string count;
        bool isMinimum;
    } cases[] = {{"1", true}, {"x1234567890", false}};
    for (const auto& c : cases) {
        Node* counter = Show(*this, screens::RewardCounter(ui::Shaped(c.count)));
        const Label* text = counter->GetComponentInChildren<Label>();
        ASSERT_NE(text, nullptr);
        const float textWidth = Layout::PreferredWidth(*text->GetNode());
        EXPECT_EQ(textWidth < 22, c.isMinimum) << c.count << ": the case's text is of the wrong length";
        EXPECT_NEAR(counter->Width(), std::max(38.0f, textWidth + 16), 0.5f) << c.count;
        EXPECT_NEAR(counter->Height(), 38, 0.5f) << c.count;
    }
}

/// Fills itself from the item that it was set up with.
class ProbeBlock final : public screens::RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<ProbeBlock>(); }

    std::string configuredFor;

private:
    void ConfigureUi() override {
        configuredFor = Item().key;
        Fill(ui::Element("Filler").Height(57));
    }
};

// A block is filled from the item that it is given, not from whatever the manager holds by then, and reports the
// height that its content takes.
TEST_F(RewardedPopupContentsTest, ABlockIsFilledFromTheItemItIsGivenAndReportsItsHeight) {
    screens::RewardedManager manager;
    ProbeBlock* block = Show(*this, ProbeBlock::Template())->GetComponent<ProbeBlock>();
    ASSERT_NE(block, nullptr);
    block->Setup({.key = "second_chance"}, manager);
    EXPECT_EQ(block->configuredFor, "second_chance");
    EXPECT_NEAR(block->GetHeight(), 57, 0.5f);
    block->SetRtHeight(80);
    EXPECT_EQ(block->GetNode()->SizeDelta(), Vec2(0, 80));
}

using screens::RewardedItem;
using screens::RewardedPopupContentComposite;
using screens::RewardedPopupContentPart;

/// The composite of the popup's list for the item, set up and laid out.
RewardedPopupContentComposite& ShowComposite(WindowTest& test, screens::RewardedManager& manager,
                                             const RewardedItem& item) {
    Node* node = Show(test, RewardedPopupContentComposite::Template().Width(327).HugHeight());
    auto& composite = *node->GetComponent<RewardedPopupContentComposite>();
    composite.Setup(item, manager);
    test.RunFrames(2);
    return composite;
}

std::vector<const RewardedPopupContentPart*> Parts(const RewardedPopupContentComposite& composite) {
    std::vector<const RewardedPopupContentPart*> parts;
    for (const Node* child : composite.GetNode()->Children()) {
        if (const auto* part = child->GetComponent<RewardedPopupContentPart>()) parts.push_back(part);
    }
    return parts;
}

// The popup's list: the picture for a graphic popup, the description when asked for or when there is nothing else.
// Each part brings its own offsets and height; the block adds them up with 24 between parts on a card and 16 on a
// sheet, and is laid out exactly that high, each part where the sum puts it.
TEST_F(RewardedPopupContentsTest, ACompositeStacksItsPartsByTheirOffsetsAndHeights) {
    const RewardedItem base{.sprite = kit::art::kHeart, .descriptionLocalizationKey = "common_ok"};
    struct Part {
        float top, height, bottom;
    };
    const struct {
        const char* name;
        RewardedItem item;
        /// Heights of 0 are the icon's or the text's own.
        std::vector<Part> parts;
        float inner;
    } cases[] = {
        {"counted card",
         {.isGraphicPopup = true, .withCounter = true, .withDescription = true},
         {{32, 125, 32}, {24, 0, 32}},
         24},
        {"plain card", {.isGraphicPopup = true, .showGraphicBackground = false}, {{32, 0, 32}}, 24},
        {"card with a disc", {.isGraphicPopup = true}, {{32, 125, 32}}, 24},
        {"text on a sheet", {.isBottomPopup = true}, {{16, 0, 16}}, 16},
        {"sheet",
         {.isBottomPopup = true, .isGraphicPopup = true, .withDescription = true},
         {{8, 0, 8}, {16, 0, 16}},
         16},
        {"counted sheet", {.isBottomPopup = true, .isGraphicPopup = true, .withCounter = true}, {{8, 0, 8}}, 16},
    };
    for (const auto& c : cases) {
        RewardedItem item = c.item;
        item.sprite = base.sprite;
        item.descriptionLocalizationKey = base.descriptionLocalizationKey;
        screens::RewardedManager manager;
        RewardedPopupContentComposite& composite = ShowComposite(*this, manager, item);
        const std::vector<const RewardedPopupContentPart*> parts = Parts(composite);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.name;

        const Node& block = *composite.GetNode();
        const float blockTop = FrameOf(&block).y;
        float sum = parts.front()->GetOffsetTop();
        for (size_t index = 0; index < parts.size(); ++index) {
            const RewardedPopupContentPart& part = *parts[index];
            EXPECT_EQ(part.GetOffsetTop(), c.parts[index].top) << c.name << " " << index;
            EXPECT_EQ(part.GetOffsetBottom(), c.parts[index].bottom) << c.name << " " << index;
            if (c.parts[index].height > 0) EXPECT_EQ(part.GetHeight(), c.parts[index].height) << c.name << " " << index;
            EXPECT_GT(part.GetHeight(), 10) << c.name << " " << index;
            EXPECT_NEAR(FrameOf(part.Rt()).y - blockTop, sum, 0.5f) << c.name << " " << index << " placed";
            EXPECT_NEAR(part.Rt()->Height(), part.GetHeight(), 0.5f) << c.name << " " << index;
            sum += part.GetHeight() + (index + 1 < parts.size() ? c.inner : part.GetOffsetBottom());
        }
        EXPECT_NEAR(composite.GetHeight(), sum, 0.01f) << c.name;
        EXPECT_NEAR(block.Height(), sum, 0.5f) << c.name << " laid out";
    }
}

// The look is the one chosen before setup: a card shows the crossed-out video alone, 134 high in any language; a sheet
// says it in words too, 38 over the icon, 24 between and under.
TEST_F(RewardedPopupContentsTest, TheNoAdBlockTakesTheLookChosenBeforeSetup) {
    for (const bool isBottom : {false, true}) {
        screens::RewardedManager manager;
        Node* node = Show(*this, screens::RewardedPopupContentNoAds::Template().Width(327).HugHeight());
        auto& block = *node->GetComponent<screens::RewardedPopupContentNoAds>();
        block.SetIsBottom(isBottom);
        block.Setup({}, manager);
        RunFrames(2);
        const Node* text = nullptr;
        for (const Label* label : node->GetComponentsInChildren<Label>()) {
            if (label->GetNode()->Name() == "Description") text = label->GetNode();
        }
        ASSERT_EQ(text != nullptr, isBottom) << isBottom;
        const float textHeight = text ? std::max(20.0f, text->Height()) : 0;
        EXPECT_NEAR(node->Height(), isBottom ? 70 + 38 + textHeight + 2 * 24 : 134, 0.5f) << isBottom;
    }
}

// A block sets its parts up and then configures them again: each shows its content once.
TEST_F(RewardedPopupContentsTest, ConfiguringAPartAgainReplacesWhatItShowed) {
    screens::RewardedManager manager;
    RewardedPopupContentComposite& composite =
        ShowComposite(*this, manager, {.isGraphicPopup = true, .withCounter = true, .sprite = kit::art::kHeart});
    const auto count = [&](std::string_view name) {
        int found = 0;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            found += node.Name() == name;
            for (const Node* child : node.Children()) walk(*child);
        };
        walk(*composite.GetNode());
        return found;
    };
    EXPECT_EQ(count("Icon"), 1);
    EXPECT_EQ(count("Counter"), 1);
}

}  // namespace
}  // namespace veltrix::test
