#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "localization/Localize.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"

namespace veltrix::driver {
namespace {

using map::MapDefaultLook;

/// A pooled map of five stages, the player on the second level of the third: done levels, the current one with its
/// progress ring, padlocked bridges ahead, a medal at each stage's end, the backdrop and the goal at the top.
template <MapDefaultLook::Theme kTheme>
class MapSamplePage : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<MapSamplePage>(&MapSamplePage::Compose); }

    std::string ScreenId() const override { return "map_pooled"; }

private:
    ui::Element Compose() {
        _settings = MapDefaultLook::Settings(kTheme);
        return ui::Box().Into(_holder);
    }

    void Start() override {
        _map = map::MapScrollContentPooled::Create(_holder);
        const std::vector<uint32_t> stages{3, 4, 5, 6, 7};
        std::vector<uint32_t> medals;
        uint32_t end = 0;
        for (const uint32_t levels : stages) medals.push_back((end += levels) - 1);
        _map->Show({.builderSettings = &_settings}, false, medals, stages, 2, 1, map::MapLevelStateType::Current, 0.6f);
        _map->GoToLevel(8, 2, false, nullptr);
    }

    map::MapBuilderPooledSettings _settings;
    Ref<Node> _holder;
    Ref<map::MapScrollContentPooled> _map;
};

const Sample kMapPooled("map_pooled", [](Driver& driver) {
    Windows(driver).Open<MapSamplePage<MapDefaultLook::Theme::Meadow>>();
    WaitForScreen(driver, "map_pooled");
});

const Sample kMapPooledWinter("map_pooled_winter", [](Driver& driver) {
    Windows(driver).Open<MapSamplePage<MapDefaultLook::Theme::Winter>>();
    WaitForScreen(driver, "map_pooled");
});

/// The event screen on sample progress: stages of the given sizes, the player at `global`.
map::MapSimpleScreenProgress Progress(std::vector<uint32_t> stages, uint32_t global, float ring = 0) {
    map::MapSimpleScreenProgress progress;
    uint32_t end = 0;
    for (const uint32_t levels : stages) progress.medalsByLevels.push_back((end += levels) - 1);
    uint32_t left = global;
    for (uint32_t stage = 0; stage < stages.size(); ++stage) {
        if (left < stages[stage] || stage + 1 == stages.size()) {
            progress.stage = stage;
            progress.local = left;
            break;
        }
        left -= stages[stage];
    }
    progress.global = global;
    progress.levelsByStage = std::move(stages);
    progress.currentLevelProgress = ring;
    return progress;
}

map::MapSimpleEventScreenVc& OpenEventScreen(Driver& driver, MapDefaultLook::Theme theme,
                                             map::MapSimpleScreenProgress progress) {
    map::MapSimpleEventScreenSettings settings(
        nullptr, {std::make_shared<const map::MapBuilderPooledSettings>(MapDefaultLook::Settings(theme)), 30}, "sample",
        true, false);
    settings.Preview = std::move(progress);
    settings.PreviewTitle = localization::Localize(theme == MapDefaultLook::Theme::Winter ? "um_sample_map_title_winter"
                                                                                          : "um_sample_map_title");
    auto* screen = Windows(driver).Open<map::MapSimpleEventScreenVc>(std::move(settings));
    WaitForScreen(driver, std::string(map::MapSimpleEventScreenVc::kScreenId));
    return *screen;
}

/// The third stage of five, its second level a little more than half played.
const Sample kEventScreen("map_simple_event_screen", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress({3, 4, 5, 6, 7}, 8, 0.6f));
});

const Sample kEventScreenWinter("map_simple_event_screen_winter", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Winter, Progress({4, 4, 6, 6}, 5, 0.99f));
});

/// The first stage just won: its medal flies off, the padlock "2/2" opens and the map scrolls up.
const Sample kEventScreenStage("map_simple_event_screen_stage", [](Driver& driver) {
    map::MapSimpleScreenProgress progress = Progress({3, 4}, 2);
    progress.isUnwatchedStageChange = progress.isUnwatchedAward = true;
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, std::move(progress));
});

/// Every level done: the map opens on its goal.
const Sample kEventScreenComplete("map_simple_event_screen_complete", [](Driver& driver) {
    map::MapSimpleScreenProgress progress = Progress({3, 4, 5}, 11);
    progress.isComplete = true;
    OpenEventScreen(driver, MapDefaultLook::Theme::Winter, std::move(progress));
});

/// A 300-level map of 30 stages, the player in the middle.
const Sample kEventScreenLong("map_simple_event_screen_long", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress(std::vector<uint32_t>(30, 10), 152, 0.3f));
});

/// The developer panel at the screen's trailing edge.
const Sample kEventScreenDebug("map_simple_debug_panel", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress({3, 4, 5}, 4)).CreateDebugPanel();
});

}  // namespace
}  // namespace veltrix::driver
