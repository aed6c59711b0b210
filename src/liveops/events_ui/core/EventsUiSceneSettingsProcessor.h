#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::events_ui {

class EventsUiSceneSettingsProcessor;

/// The framework's scene settings: the common windows' templates for phones and tablets. A windows manager asks it
/// for templates, which it answers through the processor bound to it, for the current event first; it answers none
/// while no processor is bound, and replaces nothing.
class EventCoreSettingsSceneScriptable final : public ui::UiSceneSettingsBase {
public:
    explicit EventCoreSettingsSceneScriptable(std::vector<ui::UiTemplate> vcsPhone = {},
                                              std::vector<ui::UiTemplate> vcsTablet = {})
        : _vcsPhone(std::move(vcsPhone)), _vcsTablet(std::move(vcsTablet)) {}

    const std::vector<ui::UiTemplate>& VcsPhone() const { return _vcsPhone; }
    const std::vector<ui::UiTemplate>& VcsTablet() const { return _vcsTablet; }
    void SetProcessor(const EventsUiSceneSettingsProcessor* processor) { _processor = processor; }

    ui::UiTemplate GetViewController(TypeKey type, bool isTablet) override;
    ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) override;
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) override;
    bool ReplaceTemplate(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    bool ReplaceViewController(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    bool ReplaceView(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    std::vector<ui::UiTemplate> GetAllVc(bool) override { return {}; }
    std::vector<ui::UiTemplate> GetAllView(bool) override { return {}; }
    std::vector<ui::UiTemplate> GetAllTemplates(bool) override { return {}; }

private:
    std::vector<ui::UiTemplate> _vcsPhone;
    std::vector<ui::UiTemplate> _vcsTablet;
    const EventsUiSceneSettingsProcessor* _processor = nullptr;
};

/// Which window templates the events use: the current event's own, then its type's, and for view controllers the
/// framework's common ones last. Type and event 0 mean none is current.
class EventsUiSceneSettingsProcessor final {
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
    ~EventsUiSceneSettingsProcessor();

    /// Keeps the asset and binds this processor into it.
    void Initialize(std::shared_ptr<EventCoreSettingsSceneScriptable> settings);
    const std::shared_ptr<EventCoreSettingsSceneScriptable>& Settings() const { return _settings; }

    void SetCurrent(uint32_t eventType, uint32_t eventId);
    /// These set or replace.
    void AddSettingsSub(uint32_t eventType, ui::UiSceneSettingsPtr settings);
    void AddSettingsEvent(uint32_t eventType, uint32_t eventId, ui::UiSceneSettingsPtr settings);
    void RemoveSettingsEvent(uint32_t eventType, uint32_t eventId);

    Current GetCurrent() const;
    ui::UiTemplate GetViewController(TypeKey type, bool isTablet) const;
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) const;
    ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) const;

private:
    std::map<uint32_t, EventTypeSettings> _subsSettings;
    std::shared_ptr<EventCoreSettingsSceneScriptable> _settings;
    uint32_t _currentEventType = 0;
    uint32_t _currentEventId = 0;
};

}  // namespace veltrix::events_ui
