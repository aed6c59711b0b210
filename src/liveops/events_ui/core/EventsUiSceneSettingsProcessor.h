#pragma once

#include <map>
#include <memory>
#include <vector>

#include "liveops/events/EventsSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::events_ui {

/// Which window templates the events use: the current event's own, then its type's, and for view controllers the
/// framework's common ones last. Type and event 0 mean none is current. Settings that are removed or replaced are
/// withdrawn from the asset's windows managers, which drop the windows made from them.
class EventsUiSceneSettingsProcessor final : public events::IEventCoreSceneProcessor {
public:
    struct EventTypeSettings {
        /// The type's own templates; may be absent.
        ui::UiSceneSettingsPtr selfSettings;
        std::map<uint32_t, ui::UiSceneSettingsPtr> eventsSettings;
    };
    struct Current {
        ui::UiSceneSettingsPtr typeSettings;
        ui::UiSceneSettingsPtr eventSettings;
    };

    EventsUiSceneSettingsProcessor() = default;
    EventsUiSceneSettingsProcessor(const EventsUiSceneSettingsProcessor&) = delete;
    EventsUiSceneSettingsProcessor& operator=(const EventsUiSceneSettingsProcessor&) = delete;
    /// The asset must not ask a processor that is gone.
    ~EventsUiSceneSettingsProcessor() override;

    /// Keeps the asset and binds this processor into it.
    void Initialize(std::shared_ptr<events::EventCoreSettingsScene> settings);
    const std::shared_ptr<events::EventCoreSettingsScene>& Settings() const { return _settings; }

    void SetCurrent(uint32_t eventType, uint32_t eventId);
    /// These set or replace.
    void AddSettingsSub(uint32_t eventType, ui::UiSceneSettingsPtr settings);
    void AddSettingsEvent(uint32_t eventType, uint32_t eventId, ui::UiSceneSettingsPtr settings);
    void RemoveSettingsEvent(uint32_t eventType, uint32_t eventId);

    Current GetCurrent() const;
    ui::UiTemplate GetViewController(TypeKey type, bool isTablet) const override;
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) const override;
    ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) const override;

private:
    void Withdraw(const ui::UiSceneSettingsPtr& settings) const;

    std::map<uint32_t, EventTypeSettings> _subsSettings;
    std::shared_ptr<events::EventCoreSettingsScene> _settings;
    uint32_t _currentEventType = 0;
    uint32_t _currentEventId = 0;
};

}  // namespace veltrix::events_ui
