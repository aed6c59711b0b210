#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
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

}  // namespace
}  // namespace veltrix::driver
