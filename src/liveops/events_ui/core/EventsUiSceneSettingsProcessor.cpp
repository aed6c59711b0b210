/*
 * Answers the windows framework's requests for templates from the settings registered per event
 * type and per event. SetCurrent picks the pair that counts, GetCurrent looks up its settings at
 * each request, and AskCurrent puts the question to the event first and then to its type.
 * Initialize must come before settings are replaced or removed, because the withdrawal is raised
 * through the bound asset and is skipped without one.
 */
#include "liveops/events_ui/core/EventsUiSceneSettingsProcessor.h"

#include <utility>
#include <vector>

namespace veltrix::events_ui {

namespace {

/// The event's answer, else the type's.
template <class Ask>
ui::UiTemplate AskCurrent(const EventsUiSceneSettingsProcessor::Current& current, const Ask& ask) {
    // The fallback works per question, not per settings object: an event that has settings but no
    // template for this one still leaves the answer to its type.
    for (const ui::UiSceneSettingsPtr& settings : {current.eventSettings, current.typeSettings}) {
        if (!settings) continue;
        if (ui::UiTemplate found = ask(*settings)) return found;
    }
    return {};
}

// The list's order decides when several templates match the type. No match gives an empty
// template, which tests as false.
ui::UiTemplate FirstOfType(const std::vector<ui::UiTemplate>& templates, TypeKey type) {
    const auto found =
        std::ranges::find_if(templates, [type](const ui::UiTemplate& each) { return each.Matches(type); });
    return found == templates.end() ? ui::UiTemplate() : *found;
}

}  // namespace

EventsUiSceneSettingsProcessor::~EventsUiSceneSettingsProcessor() {
    if (_settings) _settings->SetProcessor(nullptr);
}

void EventsUiSceneSettingsProcessor::Initialize(std::shared_ptr<events::EventCoreSettingsScene> settings) {
    // The old asset is released first, so it does not keep pointing at this processor once another
    // one is bound. Passing null only unbinds.
    if (_settings) _settings->SetProcessor(nullptr);
    _settings = std::move(settings);
    if (_settings) _settings->SetProcessor(this);
}

// Nothing is checked here: the ids may be set before their settings are added, since they are
// looked up at each request.
void EventsUiSceneSettingsProcessor::SetCurrent(uint32_t eventType, uint32_t eventId) {
    _currentEventType = eventType;
    _currentEventId = eventId;
}

void EventsUiSceneSettingsProcessor::AddSettingsSub(uint32_t eventType, ui::UiSceneSettingsPtr settings) {
    ui::UiSceneSettingsPtr replaced = std::exchange(_subsSettings[eventType].selfSettings, std::move(settings));
    // Adding the same object again withdraws nothing, so windows made from it are kept. The new
    // settings are already in place when the old ones are withdrawn, so a listener that asks again
    // gets the new ones.
    if (replaced != _subsSettings[eventType].selfSettings) Withdraw(replaced);
}

void EventsUiSceneSettingsProcessor::AddSettingsEvent(uint32_t eventType, uint32_t eventId,
                                                      ui::UiSceneSettingsPtr settings) {
    // Creates the type's entry if need be, so an event can be added before its type has settings
    // of its own; those stay null and are skipped when asked.
    ui::UiSceneSettingsPtr& slot = _subsSettings[eventType].eventsSettings[eventId];
    ui::UiSceneSettingsPtr replaced = std::exchange(slot, std::move(settings));
    if (replaced != slot) Withdraw(replaced);
}

void EventsUiSceneSettingsProcessor::RemoveSettingsEvent(uint32_t eventType, uint32_t eventId) {
    // Uses find rather than the index operator, so removing something unknown does not leave an
    // empty entry behind.
    const auto type = _subsSettings.find(eventType);
    if (type == _subsSettings.end()) return;
    const auto event = type->second.eventsSettings.find(eventId);
    if (event == type->second.eventsSettings.end()) return;
    // Held here past the erase, because the templates still have to be read from it for the
    // withdrawal. The slot is gone by then, so a request made meanwhile falls through to the
    // type's settings.
    const ui::UiSceneSettingsPtr removed = std::move(event->second);
    type->second.eventsSettings.erase(event);
    Withdraw(removed);
}

// The managers cache windows by type, so one built from a closed bundle would be handed to the next event.
void EventsUiSceneSettingsProcessor::Withdraw(const ui::UiSceneSettingsPtr& settings) const {
    if (!settings || !_settings) return;
    std::vector<ui::UiTemplate> withdrawn;
    // Both device classes are gathered, whichever this device is, and go out in a single notice.
    for (const bool isTablet : {false, true}) {
        for (ui::UiTemplate& each : settings->GetAllVc(isTablet)) withdrawn.push_back(std::move(each));
        for (ui::UiTemplate& each : settings->GetAllView(isTablet)) withdrawn.push_back(std::move(each));
    }
    if (!withdrawn.empty()) _settings->TemplatesWithdrawn().Raise(withdrawn);
}

EventsUiSceneSettingsProcessor::Current EventsUiSceneSettingsProcessor::GetCurrent() const {
    // Type 0 is never looked up, so settings stored under it could not become current.
    const auto type = _currentEventType == 0 ? _subsSettings.end() : _subsSettings.find(_currentEventType);
    if (type == _subsSettings.end()) return {};
    Current current{.typeSettings = type->second.selfSettings};
    if (_currentEventId == 0) return current;
    // A current event without settings is no error. With type 5 and event 12 current, removing
    // event 12's settings leaves the type's alone in the result, though the ids stay set.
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
    // Reached only when neither the event nor its type has the window; the common lists belong to
    // the asset, so without one the answer is empty.
    if (!_settings) return {};
    // A tablet takes a phone's window when there is no tablet one.
    if (isTablet) {
        if (ui::UiTemplate found = FirstOfType(_settings->VcsTablet(), type)) return found;
    }
    return FirstOfType(_settings->VcsPhone(), type);
}

ui::UiTemplate EventsUiSceneSettingsProcessor::GetView(TypeKey type, bool isTablet,
                                                       ui::QuilScreenOrientation orientation) const {
    // Has no common list to fall back on: if the event and its type both lack the view, the result
    // is empty.
    return AskCurrent(GetCurrent(),
                      [&](ui::UiSceneSettingsBase& settings) { return settings.GetView(type, isTablet, orientation); });
}

ui::UiTemplate EventsUiSceneSettingsProcessor::GetTemplate(TypeKey type, bool isTablet) const {
    return AskCurrent(GetCurrent(),
                      [&](ui::UiSceneSettingsBase& settings) { return settings.GetTemplate(type, isTablet); });
}

}  // namespace veltrix::events_ui
