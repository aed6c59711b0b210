#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "liveops/events/EventsController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::engine {
class BundleTemplate;
}

namespace veltrix::ui {
class Element;
}

// What every event type's UI sub-controller does the same way: it reaches the game's windows through the framework's
// UI sub-controller, keeps each event's scene settings, reads the assets of the Resources package an event runs on,
// and looks up the colours that the game asks of an event.
namespace veltrix::events_ui {

class CommonEventUiSubControllerBase : public Object {
public:
    explicit CommonEventUiSubControllerBase(uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}

    void Initialize(SubControllerUi& ui) { _ui = &ui; }
    uint32_t EventTypeId() const { return _eventTypeId; }
    /// The framework's UI, or its single instance before `Initialize`.
    SubControllerUi& FrameworkUi() const { return _ui ? *_ui : SubControllerUi::Instance(); }

    ui::IWindowsManager* GetWindowsManager() const { return FrameworkUi().GetWindowsManager(); }
    static uint32_t GetSystemId();
    /// The framework's popup sorting: (override, index).
    static std::pair<bool, int32_t> GetOverrideSettings();
    static void RequestFrameworkPopup();
    void OpenFrameworkStartScreen() { FrameworkUi().OpenStartScreen(); }
    void ReturnToFrameworkWinScreen() { FrameworkUi().ReturnToWinScreen(); }

    /// The framework's alert of that type for the event; each button plays `click` first.
    bool ShowFrameworkAlert(EventsAlertPopupType type, Action button1, Action button2, const std::string& placement,
                            bool useBack, const events::AnalyticsEventMeta& meta, uint32_t segment,
                            platform::AnalyticsParams additions, const Action& click);
    /// The framework's loading screen for the event; its close plays `click`, then `onClose`.
    bool ShowFrameworkLoading(Action onClose, const events::AnalyticsEventMeta& meta, const Action& click);

    /// An event's scene settings, kept by the framework's processor under this type; none removes them.
    void AddSceneSettings(uint32_t eventId, ui::UiSceneSettingsPtr settings);
    void RemoveSceneSettings(uint32_t eventId);
    /// The event whose scene settings the windows use, through the framework's asset in the present windows manager.
    void SetCurrentScene(uint32_t eventId);

    /// The Resources package among `current`, the packages an event runs on: a newer one of the configuration waits
    /// until it has been checked.
    static std::optional<events::MasterConfigEventPackage> ResourcesPackage(
        const std::vector<events::MasterConfigEventPackage>& current);
    /// The package's open bundle, which the caller unloads; null when it is not there.
    static BundlePtr OpenResources(events::SubControllerPackages* packages,
                                   const std::vector<events::MasterConfigEventPackage>& current, uint32_t eventId);
    /// A template of a package as an element: its builder runs under a node of that name.
    static ui::Element FromTemplate(std::string name, std::shared_ptr<const engine::BundleTemplate> source);
    /// The element of a package's template with its view at the root, where screens and carousels look for it:
    /// `own` builds the type's own builders' (none for another's); another builder's stands under a frame, as above.
    static ui::Element RootElement(std::shared_ptr<const engine::BundleTemplate> source,
                                   const std::function<ui::Element(const engine::BundleTemplate&)>& own);

    /// The event's own colours of those (key, name) pairs, none when any is missing; then `report` gets `prefix`
    /// and the missing names joined by commas.
    template <size_t N>
    static std::optional<std::array<Color, N>> OwnColors(
        const CommonEventThemesController& themes, uint32_t eventId,
        const std::array<std::pair<std::string_view, std::string_view>, N>& keys, std::string_view prefix,
        const std::function<void(const std::string&)>& report) {
        std::array<Color, N> colors{};
        std::string missing;
        for (size_t i = 0; i < N; ++i) {
            const std::optional<Color> color =
                themes.GetColor(eventId, std::string(keys[i].first), ThemeLookup{false, false});
            if (color) {
                colors[i] = *color;
            } else {
                if (!missing.empty()) missing += ',';
                missing += keys[i].second;
            }
        }
        if (missing.empty()) return colors;
        report(std::string(prefix) + missing);
        return std::nullopt;
    }

private:
    uint32_t _eventTypeId;
    SubControllerUi* _ui = nullptr;
};

}  // namespace veltrix::events_ui
