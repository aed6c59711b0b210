/*
 * Checks the helpers that scale awards UI nodes and replace the colour keys of themed graphics,
 * and the two places where such keys arrive as data: the skeleton placeholders and the award icon.
 * The fixture sets up two themes whose colours are told apart by one key, \"Shade\". A test builds
 * nodes, gives them keys, reads the images' colours, and in two cases switches the theme to see
 * that the replaced key is looked up again.
 */
#include <gmock/gmock.h>

#include "engine/ui/builder/Containers.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "liveops/awards/ui/AwardIconView.h"
#include "liveops/awards/ui/AwardSkeletons.h"
#include "liveops/awards/ui/UiExtensions.h"
#include "support/platform/PlatformFixture.h"
#include "themes/Palette.h"
#include "themes/ThemeManager.h"
#include "themes/catalog/BuiltInThemes.h"
#include "themes/components/ThemedGraphics.h"

namespace veltrix::awards {
namespace {

using namespace testing;
using palette::kBlue, palette::kGreen, palette::kRed;

class AwardsUiExtensionsTest : public test::PlatformFixture {
protected:
    /// Theme 0 and theme 1 give every key another colour.
    void SetUp() override {
        PlatformFixture::SetUp();
        const auto table = [](const char* name, const char* json) { return themes::ParseThemeTable(name, json); };
        // The three awards keys are blue in both themes, and \"Shade\" is green by day and red by
        // night. A green or red image therefore proves that the replacement key is in use, and the
        // step from green to red that it followed the theme.
        const themes::ThemeSettings day{
            .themeName = "day",
            .settings = {table("day", R"({"colors": {"awards_skeleton": "@Blue", "awards_skeleton_light": "@Blue",
                                                     "awards_no_wifi": "@Blue", "Shade": "@Green"}})")}};
        const themes::ThemeSettings night{
            .themeName = "night",
            .settings = {table("night", R"({"colors": {"awards_skeleton": "@Blue", "awards_skeleton_light": "@Blue",
                                                       "awards_no_wifi": "@Blue", "Shade": "@Red"}})")}};
        // The position in the vector is the index that SetTheme takes: day is 0 and night is 1.
        _themes.Init(
            std::make_shared<themes::ThemesCatalog>(std::vector<std::optional<themes::ThemeSettings>>{day, night}));
    }

    themes::ThemeManager _themes;
};

TEST_F(AwardsUiExtensionsTest, ApplyScaleMultipliesWhatIsThereAndGoesDownOnlyWhenAsked) {
    for (const bool includeHierarchy : {false, true}) {
        // A fresh tree for each pass, because scaling changes the nodes for good and a second pass
        // would start from scaled values.
        Node* root = Node::Create("root");
        Node* child = Node::Create("child", root);
        Node* grandchild = Node::Create("grandchild", child);
        for (Node* node : {root, child, grandchild}) {
            node->SetAnchoredPosition({10, -4});
            node->SetSizeDelta({20, 8});
        }
        ApplyScale(root, 2, includeHierarchy);
        // The two calls multiply up to 3: the position (10, -4) becomes (30, -12) and the size
        // (20, 8) becomes (60, 24). A scale that was set instead of multiplied would leave 1.5
        // times the start.
        ApplyScale(root, 1.5f, includeHierarchy);
        EXPECT_EQ(root->AnchoredPosition(), Vec2(30, -12));
        EXPECT_EQ(root->SizeDelta(), Vec2(60, 24));
        const Vec2 below = includeHierarchy ? Vec2(60, 24) : Vec2(20, 8);
        EXPECT_EQ(child->SizeDelta(), below) << includeHierarchy;
        EXPECT_EQ(grandchild->SizeDelta(), below) << includeHierarchy;
        EXPECT_EQ(grandchild->AnchoredPosition(), includeHierarchy ? Vec2(30, -12) : Vec2(10, -4));
    }
    // A missing root has to be accepted without a crash.
    ApplyScale(nullptr, 2, true);
}

TEST_F(AwardsUiExtensionsTest, AnOverriddenKeyShowsAtOnceAndStaysThroughAChangeOfTheme) {
    Image* image = Node::Create("image")->AddComponent<Image>();
    auto* themed = image->GetNode()->AddComponent<themes::ThemedColorCommon>("awards_skeleton");
    ASSERT_EQ(image->GetColor(), kBlue);

    // An empty key means no replacement: the component keeps the key it was built with.
    OverrideKey(themed, "");
    EXPECT_EQ(themed->Key().text, "awards_skeleton");
    EXPECT_EQ(image->GetColor(), kBlue);
    // No theme change happens in between, so the override itself has to recolour the image.
    OverrideKey(themed, "Shade");
    EXPECT_EQ(image->GetColor(), kGreen);
    // The component must look up the replaced key, not the one it was built with, which would turn
    // the image blue again.
    _themes.SetTheme(1);
    EXPECT_EQ(image->GetColor(), kRed);
    OverrideKey(nullptr, "Shade");
}

TEST_F(AwardsUiExtensionsTest, APlaceholdersOtherColoursStayThroughAChangeOfTheme) {
    Node* root = Node::Create("root");
    auto* skeletons = ui::Build<SkeletonsController>(root, SkeletonsController::Template({100, 100}, {{}, {}}));
    const AwardSkeletonData data{.NoWifiColorKey = "Shade", .BackgroundColorKey = "Shade", .LightColorKey = "Shade"};
    skeletons->SetData(&data, {});
    skeletons->SetState(StubCellState::NoWifi);
    // Inactive images are included, so shapes hidden in the no-connection state are checked as
    // well.
    const std::vector<Image*> images = root->GetComponentsInChildren<Image>(true);
    // Two shapes of a background and a light each, and the no-connection mark.
    ASSERT_THAT(images, SizeIs(5));
    for (const Image* image : images) EXPECT_EQ(image->GetColor(), kGreen) << image->GetNode()->Name();
    _themes.SetTheme(1);
    for (const Image* image : images) EXPECT_EQ(image->GetColor(), kRed) << image->GetNode()->Name();
}

// The icon's data carries the placeholders' look; without it they keep their own.
TEST_F(AwardsUiExtensionsTest, AnIconsDataGivesItsPlaceholdersTheirLook) {
    Node* root = Node::Create("root");
    for (const bool withLook : {false, true}) {
        auto* view = ui::Build<AwardIconView>(root, AwardIconView::Template({100, 100}));
        auto* layout = ui::Build<AwardIconPictureLayout>(root, AwardIconPictureLayout::Template({100, 100}));
        AwardIconData data{.awardId = 5, .awardType = AwardType::Event, .layout = layout};
        // Without this look the placeholders fall back to their own keys, which are blue in theme
        // 0.
        if (withLook) data.skeletonData = AwardSkeletonData{.BackgroundColorKey = "Shade", .LightColorKey = "Shade"};
        view->SetData(data);
        auto* skeletons = view->GetNode()->GetComponentInChildren<SkeletonsController>();
        ASSERT_NE(skeletons, nullptr);
        // Inactive images are left out here, so the no-connection mark, the fifth image of a
        // placeholder with two shapes, is not counted while loading.
        const std::vector<Image*> images = skeletons->GetNode()->GetComponentsInChildren<Image>();
        ASSERT_THAT(images, SizeIs(4)) << "two shapes of a background and a light each, while loading";
        for (const Image* image : images) {
            EXPECT_EQ(image->GetColor(), withLook ? kGreen : kBlue) << image->GetNode()->Name();
        }
    }
}

}  // namespace
}  // namespace veltrix::awards
