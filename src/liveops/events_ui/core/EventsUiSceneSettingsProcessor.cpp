#include "liveops/events_ui/core/EventsUiSceneSettingsProcessor.h"

namespace veltrix::events_ui {

namespace {

/// The event's answer, else the type's.
template <class Ask>
ui::UiTemplate AskCurrent(const EventsUiSceneSettingsProcessor::Current& current, const Ask& ask) {
    for (const ui::UiSceneSettingsPtr& settings : {current.eventSettings, current.typeSettings}) {
        if (!settings) continue;
        if (ui::UiTemplate found = ask(*settings)) return found;
    }
    return {};
}

ui::UiTemplate FirstOfType(const std::vector<ui::UiTemplate>& templates, TypeKey type) {
    const auto found =
        std::ranges::find_if(templates, [type](const ui::UiTemplate& each) { return each.Matches(type); });
    return found == templates.end() ? ui::UiTemplate() : *found;
}

}  // namespace

ui::UiTemplate EventCoreSettingsSceneScriptable::GetViewController(TypeKey type, bool isTablet) {
    return _processor ? _processor->GetViewController(type, isTablet) : ui::UiTemplate();
}

ui::UiTemplate EventCoreSettingsSceneScriptable::GetTemplate(TypeKey type, bool isTablet) {
    return _processor ? _processor->GetTemplate(type, isTablet) : ui::UiTemplate();
}

ui::UiTemplate EventCoreSettingsSceneScriptable::GetView(TypeKey type, bool isTablet,
                                                         ui::QuilScreenOrientation orientation) {
    return _processor ? _processor->GetView(type, isTablet, orientation) : ui::UiTemplate();
}

EventsUiSceneSettingsProcessor::~EventsUiSceneSettingsProcessor() {
    if (_settings) _settings->SetProcessor(nullptr);
}

void EventsUiSceneSettingsProcessor::Initialize(std::shared_ptr<EventCoreSettingsSceneScriptable> settings) {
    if (_settings) _settings->SetProcessor(nullptr);
    _settings = std::move(settings);
    if (_settings) _settings->SetProcessor(this);
}

void EventsUiSceneSettingsProcessor::SetCurrent(uint32_t eventType, uint32_t eventId) {
    _currentEventType = eventType;
    _currentEventId = eventId;
}

void EventsUiSceneSettingsProcessor::AddSettingsSub(uint32_t eventType, ui::UiSceneSettingsPtr settings) {
    _subsSettings[eventType].selfSettings = std::move(settings);
}

void EventsUiSceneSettingsProcessor::AddSettingsEvent(uint32_t eventType, uint32_t eventId,
                                                      ui::UiSceneSettingsPtr settings) {
    _subsSettings[eventType].eventsSettings[eventId] = std::move(settings);
}

void EventsUiSceneSettingsProcessor::RemoveSettingsEvent(uint32_t eventType, uint32_t eventId) {
    if (const auto found = _subsSettings.find(eventType); found != _subsSettings.end()) {
        found->second.eventsSettings.erase(eventId);
    }
}

EventsUiSceneSettingsProcessor::Current EventsUiSceneSettingsProcessor::GetCurrent() const {
    const auto type = _currentEventType == 0 ? _subsSettings.end() : _subsSettings.find(_currentEventType);
    if (type == _subsSettings.end()) return {};
    Current current{.typeSettings = type->second.selfSettings};
    if (_currentEventId == 0) return current;
    if (const auto event = type->second.eventsSettings.find(_currentEventId);
        event != type->second.eventsSettings.end()) {
        current.eventSettings = event->second;
    }
    return current;
}

ui::UiTemplate EventsUiSceneSettingsProcessor::GetViewController(TypeKey type, bool isTablet) const {
    if (ui::UiTemplate found = AskCurrent(GetCurrent(), [&](ui::UiSceneSettingsBase& settings) {
            return settings.GetViewController(type, isTablet);
        })) {
        return found;
    }
    if (!_settings) return {};
    // A tablet takes a phone's window when there is no tablet one.
    if (isTablet) {
        if (ui::UiTemplate found = FirstOfType(_settings->VcsTablet(), type)) return found;
    }
    return FirstOfType(_settings->VcsPhone(), type);
}

ui::UiTemplate EventsUiSceneSettingsProcessor::GetView(TypeKey type, bool isTablet,
                                                       ui::QuilScreenOrientation orientation) const {
    return AskCurrent(GetCurrent(),
                      [&](ui::UiSceneSettingsBase& settings) { return settings.GetView(type, isTablet, orientation); });
}

ui::UiTemplate EventsUiSceneSettingsProcessor::GetTemplate(TypeKey type, bool isTablet) const {
    return AskCurrent(GetCurrent(),
                      [&](ui::UiSceneSettingsBase& settings) { return settings.GetTemplate(type, isTablet); });
}

}  // namespace veltrix::events_ui
