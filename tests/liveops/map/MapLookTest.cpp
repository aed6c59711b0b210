#include <algorithm>
#include <optional>

#include "engine/assets/Sprites.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::map {
namespace {

class MapLookTest : public test::RenderTest {
protected:
    struct Shown {
        Node* screen;
        MapScrollContentPooled* map;
    };
    /// A phone's screen holding a two-stage map scrolled to its start.
    Shown ShowTheStart(const MapBuilderPooledSettings& settings) {
        SetScreen(390, 844);
        Node* screen = test::Show(*this, ui::Box());
        MapScrollContentPooled* map = MapScrollContentPooled::Create(screen);
        RunFrames();
        map->Show({.builderSettings = std::make_shared<const MapBuilderPooledSettings>(settings)}, false, {2, 6},
                  {3, 4}, 0, 0, MapLevelStateType::Current, 0);
        map->GoToLevel(0, 0, false, nullptr);
        RunFrames(2);
        return {screen, map};
    }
};

TEST_F(MapLookTest, TheMapDrawsItsDoneAndCurrentLevelsOnPhoneAndTablet) {
    for (const auto [width, height] : {std::pair{390, 844}, std::pair{820, 1180}}) {
        SetScreen(width, height);
        const MapBuilderPooledSettings settings = MapDefaultLook::Settings();
        Node* screen = test::Show(*this, ui::Box());
        MapScrollContentPooled* map = MapScrollContentPooled::Create(screen);
        RunFrames();
        map->Show({.builderSettings = std::make_shared<const MapBuilderPooledSettings>(settings)}, false,
                  {2, 6, 11, 17, 24}, {3, 4, 5, 6, 7}, 2, 1, MapLevelStateType::Current, 0.6f);
        map->GoToLevel(8, 2, false, nullptr);
        RunFrames(2);
        const test::Picture picture = RenderFrame();

        // The done level below the current one is green, the current one amber.
        const auto centre = [&](const Node* node) {
            const Rect rect = node->WorldRect();
            return Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2 + 6);
        };
        MapLevelPooledVc* done = map->Controller().TryGetLevelVc(*map->Data().levels[7]);
        MapLevelPooledVc* current = map->Controller().TryGetLevelVc(*map->Data().levels[8]);
        ASSERT_TRUE(done && current);
        EXPECT_THAT(picture.At(centre(done->StatesParent()) + Vec2(-20, 0)), test::IsColor(Color::Hex(0x5CC45A), 12));
        EXPECT_THAT(picture.At(centre(current->StatesParent()) + Vec2(-22, 0)),
                    test::IsColor(Color::Hex(0xFFB938), 12));
        engine::Destroy(screen);
        RunFrames();
    }
}

// The ground before the start is drawn first: over the decorations it would hide the start's flag.
TEST_F(MapLookTest, TheStartsFlagStandsOnTheGroundBeforeTheStart) {
    const MapBuilderPooledSettings settings = MapDefaultLook::Settings();
    Node* screen = ShowTheStart(settings).screen;
    const test::Picture picture = RenderFrame();

    const SpritePtr& flag = settings.eventVisualSettings.backgroundBottomObject;
    const auto images = screen->GetComponentsInChildren<engine::Image>();
    const auto shown = std::ranges::find(images, flag, &engine::Image::GetSprite);
    ASSERT_NE(shown, images.end());
    // The middle of the flag's cloth; world points count up from the bottom.
    const Rect rect = (*shown)->GetNode()->WorldRect();
    EXPECT_THAT(picture.At({rect.x + rect.width * 0.66f, rect.y + rect.height * 0.7f}),
                test::IsColor(Color::Hex(0xF05A4F), 12));
    engine::Destroy(screen);
    RunFrames();
}

// Award pictures come as square tiles; on the map each is a round medal, so the level's ring shows at its corners.
TEST_F(MapLookTest, AMedalsSquarePictureIsClippedToADiscOverItsLevel) {
    MapBuilderPooledSettings settings = MapDefaultLook::Settings();
    const Color tile = Color::Hex(0xFF00FF);
    settings.medalsBadgeIcons = {engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#FF00FF"/></svg>)",
        {.name = "test_square_medal"})};
    const auto [screen, map] = ShowTheStart(settings);
    const test::Picture picture = RenderFrame();

    MapLevelPooledVc* medalled = map->Controller().TryGetLevelVc(*map->Data().levels[2]);
    ASSERT_NE(medalled, nullptr);
    const Node* badge = medalled->Badge().GetNode();
    ASSERT_TRUE(badge->IsActiveInHierarchy());
    const Rect rect = badge->WorldRect();
    EXPECT_THAT(picture.At(rect.Center()), test::IsColor(tile, 12));
    for (const Vec2& corner : {Vec2(rect.x + 4, rect.y + 4), Vec2(rect.Max().x - 4, rect.y + 4),
                               Vec2(rect.x + 4, rect.Max().y - 4), Vec2(rect.Max().x - 4, rect.Max().y - 4)}) {
        EXPECT_THAT(picture.At(corner), testing::Not(test::IsColor(tile, 40))) << corner.x << "," << corner.y;
    }
    engine::Destroy(screen);
    RunFrames();
}

// The map's art lets pointers through, so the scroll view itself must catch a drag that starts on plain ground, as
// most drags on a short first stage do.
TEST_F(MapLookTest, ADragOnTheGroundBetweenTheLevelsScrollsTheMap) {
    const MapBuilderPooledSettings settings = MapDefaultLook::Settings();
    const auto [screen, map] = ShowTheStart(settings);
    auto* scroll = screen->GetComponentInChildren<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr);

    // A point near the left edge, clear of every level.
    const float width = float(engine::Screen::Width());
    const float height = float(engine::Screen::Height());
    std::optional<Vec2> ground;
    for (float y = height * 0.4f; y < height * 0.8f && !ground; y += 8) {
        const Vec2 point{width * 0.04f, y};
        const auto levels = map->Controller().VisibleLevels();
        if (std::ranges::none_of(levels, [&](const MapLevelPooledData* level) {
                const MapLevelPooledVc* view = map->Controller().TryGetLevelVc(*level);
                return view && engine::ScreenRectOf(*view->GetNode()).Contains(point);
            })) {
            ground = point;
        }
    }
    ASSERT_TRUE(ground);

    const float before = scroll->VerticalNormalizedPosition();
    // Down the screen, towards the stages above: screen points count up from the bottom.
    test::Drag(*this, *ground, *ground - Vec2(0, height * 0.3f));
    EXPECT_GT(scroll->VerticalNormalizedPosition(), before + 0.01f);
    engine::Destroy(screen);
    RunFrames();
}

}  // namespace
}  // namespace veltrix::map
