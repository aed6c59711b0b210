/*
 * Checks the parts that draw an award icon, with no server or picture involved: the colour table
 * of the theme, the pool that lends layouts, the rank ribbon, the icon view and the placeholders
 * over it. The layouts come from settings that the fixture builds, either through a pool or
 * straight from `MakeLayout`. A view takes such a layout under its own node and hides it while its
 * placeholders are in the loading state. The later tests drive the placeholder controller directly
 * and let time pass between two looks, as a sweep shows only in a changed position.
 */
#include <gmock/gmock.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/builder/Containers.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "liveops/awards/ui/AwardIconView.h"
#include "liveops/awards/ui/Palette.h"
#include "support/platform/PlatformFixture.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::awards {
namespace {

using namespace testing;

/// The icons without an awards manager: no picture is ever asked for, so the placeholders stay as they are set.
class AwardIconsTest : public test::PlatformFixture {
protected:
    // Builds new settings at each call, with two entries. The first names no parameter and so
    // answers a null parameter list; the second answers `kRankKey` with the value 1. The pool test
    // relies on this split to get plain layouts and a medal out of one pool.
    static AwardIconSettingsPtr Settings() {
        auto settings = std::make_shared<AwardIconSettings>();
        settings->layouts = {
            {.layout = MakeIconTemplate(AwardIconPictureLayout::Template({100, 100}))},
            {.type = AwardIconLayoutWithAdditional::kRankKey,
             .subType = 1,
             .layout = MakeIconTemplate(AwardIconLayoutWithAdditional::Template({100, 100}))},
        };
        return settings;
    }
};

// The game's theme names every colour key of the awards' setting, in their order, and no sprite.
TEST(AwardsThemeTest, TheGamesAwardsSettingHoldsEveryColourKey) {
    const themes::ThemeTable table =
        themes::ParseThemeTable("awards", engine::BuiltInAssets::ReadText("themes/light/awards.json").value());
    EXPECT_EQ(table.settingName, ThemeSettingAwards::kSettingName);
    EXPECT_THAT(engine::EnumValues<ThemeSettingAwards::SpritesKey>(), IsEmpty());
    EXPECT_THAT(table.sprites, IsEmpty());
    const auto colors = engine::EnumValues<ThemeSettingAwards::ColorsKey>();
    // Stops the test on a wrong count, since `front()` below needs a list that is not empty. A key
    // put in before the last one changes both numbers here: the 24 and the 23.
    ASSERT_EQ(colors.size(), 24u);
    EXPECT_EQ(engine::EnumName(colors.front()), "awards_dc_background_row_top");
    EXPECT_EQ(static_cast<int>(AwardsThemeColorsKey::awards_shield_shadow), 23);
    for (const auto key : colors) EXPECT_TRUE(table.colors.contains(engine::EnumName(key))) << engine::EnumName(key);
    // Each key was found above, so equal sizes leave no room for a colour in the file that the
    // enum does not know.
    EXPECT_EQ(table.colors.size(), colors.size());
}

TEST_F(AwardIconsTest, APoolLendsItsVariantsOldestFreeLayoutAndKeepsTheFreeOnesAcrossScenes) {
    AwardIconLayoutPool pool(Settings());
    Node* cell = Node::Create("cell");
    const AwardParams first{{AwardIconLayoutWithAdditional::kRankKey, 1}};
    // Held as `Ref`, because the scene load below destroys one of the three: a `Ref` then tests
    // false, while a plain pointer would dangle.
    const Ref<AwardIconLayout> a = pool.Get(nullptr);
    const Ref<AwardIconLayout> b = pool.Get(nullptr);
    const Ref<AwardIconLayout> medal = pool.Get(&first);
    ASSERT_TRUE(a && b && medal);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_NE(dynamic_cast<AwardIconLayoutWithAdditional*>(medal.Get()), nullptr);
    // Takes all three from under the holder, as a view would. Only then do the later parent checks
    // show what `Release` and the scene load did.
    for (AwardIconLayout* layout : {a.Get(), b.Get(), medal.Get()}) layout->GetNode()->SetParent(cell);

    // The order of these two calls is the order in which the pool lends them again further down.
    pool.Release(a);
    pool.Release(b);
    Node* holder = AwardIconLayoutPool::Holder();
    EXPECT_EQ(holder->Name(), "[AwardIconLayoutPool]");
    EXPECT_FALSE(holder->IsActiveSelf());
    EXPECT_EQ(a->GetNode()->Parent(), holder);
    EXPECT_FALSE(a->GetNode()->IsActiveSelf()) << "a released layout is switched off, not only hidden by its holder";

    // A layout that this pool did not lend is left where it is.
    AwardIconLayout* stranger = Settings()->MakeLayout(nullptr, cell);
    pool.Release(stranger);
    EXPECT_EQ(stranger->GetNode()->Parent(), cell);
    EXPECT_TRUE(stranger->GetNode()->IsActiveSelf());

    // The empty scene serves only to push out the current one. The cell goes with that scene and
    // takes the medal along, while `a` and `b` hang under the holder, which stays.
    Scenes::Register("Menu", [] {});
    Scenes::Load("Menu");
    RunFrames();
    EXPECT_TRUE(a && b) << "free layouts outlive a scene load";
    EXPECT_FALSE(medal) << "a lent one dies with its cell";

    EXPECT_EQ(pool.Get(nullptr), a.Get()) << "the one released first comes back first";
    EXPECT_EQ(pool.Get(nullptr), b.Get());
    // Both free layouts are out again, so this third call finds none and has one made. It starts
    // under the switched-off holder and is not seen until its borrower moves it.
    AwardIconLayout* fresh = pool.Get(nullptr);
    EXPECT_TRUE(fresh && fresh != a.Get() && fresh != b.Get()) << "none free: a new one";
    EXPECT_EQ(fresh->GetNode()->Parent(), holder);
}

TEST_F(AwardIconsTest, TheRankReadsInTheDefaultStyleBelowAHundredAndInTheBigOneFromThere) {
    auto* layout =
        ui::Build<AwardIconLayoutWithAdditional>(nullptr, AwardIconLayoutWithAdditional::Template({100, 100}));
    Label* rank = layout->GetNode()->GetComponentInChildren<Label>(true);
    ASSERT_NE(rank, nullptr);
    // The ribbon is the label's parent, so switching it off hides the number too.
    Node* ribbon = rank->GetNode()->Parent();
    const float defaultSize = rank->FontSize();

    const AwardParams seventh{{AwardIconLayoutWithAdditional::kRankKey, 7}};
    layout->ProceedAdditionalParams(&seventh);
    EXPECT_TRUE(ribbon->IsActiveSelf());
    EXPECT_EQ(rank->Text(), "7");
    EXPECT_EQ(rank->FontSize(), defaultSize);

    const AwardParams hundredAndFiftieth{{AwardIconLayoutWithAdditional::kRankKey, 150}};
    layout->ProceedAdditionalParams(&hundredAndFiftieth);
    EXPECT_EQ(rank->Text(), "150");
    const float bigSize = rank->FontSize();
    EXPECT_LT(bigSize, defaultSize) << "three digits take the smaller text to fit the ribbon";
    // The scale multiplies the size of the style in use. That is the big style here, so 2 doubles
    // `bigSize` and not `defaultSize`.
    layout->SetScale(2);
    EXPECT_EQ(rank->FontSize(), bigSize * 2);

    // The value is 150 as before and only the key differs, so it is the key alone that hides the
    // ribbon.
    const AwardParams other{{1, 150}};
    layout->ProceedAdditionalParams(&other);
    EXPECT_FALSE(ribbon->IsActiveSelf()) << "no place under the rank key: no ribbon";
}

TEST_F(AwardIconsTest, TheViewTakesTheLayoutAndScalesItAndItsPlaceholdersToTheAskedHeight) {
    const AwardIconSettingsPtr settings = Settings();
    // A height of 130 makes view and layout 130 wide and high; a height of 0 asks for none and
    // leaves the 100 of the template.
    for (const auto& [height, size] : {std::pair{130.0f, 130.0f}, {0.0f, 100.0f}}) {
        auto* view = ui::Build<AwardIconView>(nullptr, AwardIconView::Template({100, 100}));
        AwardIconLayout* layout = settings->MakeLayout(nullptr, AwardIconLayoutPool::Holder());
        view->SetData({.awardId = 5, .awardType = AwardType::Event, .layout = layout, .height = height});
        EXPECT_EQ(view->ActiveView(), layout);
        EXPECT_EQ(layout->GetNode()->Parent(), view->GetNode());
        EXPECT_FALSE(layout->GetNode()->IsActiveSelf()) << "hidden under the placeholders while its picture loads";
        EXPECT_EQ(view->GetNode()->SizeDelta(), Vec2(size, size)) << height;
        EXPECT_EQ(layout->GetNode()->SizeDelta(), Vec2(size, size)) << height;
        const auto* skeleton = view->GetNode()->GetComponentInChildren<AwardSkeleton>(true);
        // At 130 the bowl is 72 * 130 / 100 = 93.6 wide, at 100 it is 72.
        EXPECT_FLOAT_EQ(skeleton->GetNode()->SizeDelta().x, 72 * size / 100) << "the bowl is 0.72 of the cup";
        EXPECT_EQ(view->SkeletonState(), StubCellState::Loading);

        // Deactivating keeps the layout and drops the placeholders.
        view->Deactivate();
        EXPECT_EQ(view->SkeletonState(), StubCellState::None);
        EXPECT_EQ(view->ActiveView(), layout);
        EXPECT_TRUE(layout->GetNode()->IsActiveSelf());
    }

    // No award, or no layout: nothing is shown and nothing loads.
    auto* empty = ui::Build<AwardIconView>(nullptr, AwardIconView::Template({100, 100}));
    empty->SetData({.awardId = 5, .awardType = AwardType::Event, .layout = nullptr});
    EXPECT_EQ(empty->SkeletonState(), StubCellState::None);
}

// A stopped light goes back to where its sweep began, which a new scale has moved.
TEST_F(AwardIconsTest, AStoppedLightRestsWhereTheLastScalePutItsStart) {
    auto* controller =
        ui::Build<SkeletonsController>(nullptr, SkeletonsController::Template({100, 100}, {AwardSkeleton::Shape{}}));
    controller->SetData(nullptr, {});
    Node* light = controller->GetNode()->GetComponentInChildren<AwardSkeleton>(true)->GetNode()->Child(0);
    for (const float factor : {1.0f, 1.3f}) {
        SCOPED_TRACE(factor);
        controller->SetScale(factor);
        // Read after `SetScale` and before the sweep begins, the one moment when the light rests
        // at its start for this factor.
        const Vec2 start = light->AnchoredPosition();
        EXPECT_FLOAT_EQ(start.x, AwardSkeleton::Shape{}.from * factor);
        controller->SetState(StubCellState::Loading);
        RunFor(0.6);
        EXPECT_NE(light->AnchoredPosition(), start) << "sweeping";
        controller->SetState(StubCellState::Off);
        EXPECT_EQ(light->AnchoredPosition(), start);
    }
}

// What the placeholders show in each state, and how they get there: the light sweeps only while loading, the
// no-connection mark shows only after a failure, and the layout under them is hidden while they cover it.
TEST_F(AwardIconsTest, ThePlaceholdersMoveThroughTheirStatesFromWhereverTheyAre) {
    auto* controller =
        ui::Build<SkeletonsController>(nullptr, SkeletonsController::Template({100, 100}, {AwardSkeleton::Shape{}}));
    Node* covered = Node::Create("layout");
    controller->SetData(nullptr, {Ref<Node>(covered)});
    Node* skeleton = controller->GetNode()->GetComponentInChildren<AwardSkeleton>(true)->GetNode();
    Node* light = skeleton->Child(0);
    // Found by its place among the children, so a new order in the controller's template must be
    // followed here.
    Node* noWifi = controller->GetNode()->Child(1);

    struct Look {
        bool skeletons;
        bool lightMoves;
        bool noWifi;
        bool layout;
        bool operator==(const Look&) const = default;
    };
    // Notes where the light is, waits 0.4 seconds and compares. The wait comes before the other
    // three answers are read, so they show the state after it has had time to settle.
    const auto look = [&] {
        const float before = light->AnchoredPosition().x;
        RunFor(0.4);
        return Look{skeleton->IsActiveSelf(), light->AnchoredPosition().x != before, noWifi->IsActiveSelf(),
                    covered->IsActiveSelf()};
    };
    using enum StubCellState;
    // The steps run on one controller, each from the state that the one before left, so their
    // order is part of the test. It covers a failure out of loading and out of rest, a retry, and
    // setting `Loading` twice, after which the light must still move.
    const std::pair<StubCellState, Look> steps[] = {
        {Loading, {true, true, false, false}}, {NoWifi, {true, false, true, false}},
        {Loading, {true, true, false, false}}, {Off, {false, false, false, true}},
        {NoWifi, {true, false, true, false}},  {Off, {false, false, false, true}},
        {NoWifi, {true, false, true, false}},  {None, {false, false, false, true}},
        {Off, {false, false, false, true}},    {Loading, {true, true, false, false}},
        {Loading, {true, true, false, false}}, {None, {false, false, false, true}},
    };
    // Serves the failure message only: it names the state that a step came from, at first `None`,
    // as none has been set yet.
    StubCellState from = None;
    for (const auto& [state, expected] : steps) {
        controller->SetState(state);
        const Look seen = look();
        EXPECT_EQ(seen, expected) << static_cast<int>(from) << " to " << static_cast<int>(state) << ": skeletons "
                                  << seen.skeletons << ", light " << seen.lightMoves << ", no wifi " << seen.noWifi
                                  << ", layout " << seen.layout;
        from = state;
    }
}

}  // namespace
}  // namespace veltrix::awards
