#include "engine/ui/Ui.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::map {
namespace {

class MapLookTest : public test::RenderTest {};

TEST_F(MapLookTest, TheMapDrawsItsDoneAndCurrentLevelsOnPhoneAndTablet) {
    for (const auto [width, height] : {std::pair{390, 844}, std::pair{820, 1180}}) {
        SetScreen(width, height);
        const MapBuilderPooledSettings settings = MapDefaultLook::Settings();
        Node* screen = test::Show(*this, ui::Box());
        MapScrollContentPooled* map = MapScrollContentPooled::Create(screen);
        RunFrames();
        map->Show({.builderSettings = &settings}, false, {2, 6, 11, 17, 24}, {3, 4, 5, 6, 7}, 2, 1,
                  MapLevelStateType::Current, 0.6f);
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

}  // namespace
}  // namespace veltrix::map
