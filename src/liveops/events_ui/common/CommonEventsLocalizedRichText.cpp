/*
 * Keeps a label's text equal to the translation of its key for one event. `Initialize` binds the
 * event once, and from then on a new key, a language change, newly added texts or a manual call
 * all end in `UpdateLocalization`, which sets the text, corrects Arabic lines if asked and raises
 * `Changed`. Before the binding, that method does nothing.
 */
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"

#include "core/runtime/RoutineManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events/EventsController.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/RichTextExt.h"

namespace veltrix::events_ui {

namespace {

std::string CurrentLanguage() {
    const localization::LocalizationControllerBase* localization = localization::LocalizationControllerBase::Instance();
    return localization ? localization->GetActual() : std::string();
}

bool HasFont(const Label& label) {
    return label.Style().font != nullptr;
}

}  // namespace

void CommonEventsLocalizedRichText::PreInitialize() {
    // Both `Awake` and `Initialize` call this, and whichever comes first does the work.
    if (std::exchange(_isPreInitialized, true)) return;
    if (events::EventsController* controller = events::EventsController::Instance()) {
        _eventsLocalization = &controller->Localization();
    }
    if (!_textField) _textField = GetNode()->GetComponent<Label>();
}

void CommonEventsLocalizedRichText::Initialize(uint32_t eventType, uint32_t eventId) {
    // A second call is ignored even with other ids, so a label stays with its first event.
    if (_isInitialized) return;
    PreInitialize();
    // Has to be set before `UpdateLocalization` below, which returns early without it.
    _isInitialized = true;
    _eventType = eventType;
    _eventId = eventId;
    if (events::SubControllerLocalization* strings = _eventsLocalization.Get()) {
        // Held until `OnDestroy`, unlike the language subscription, so texts that arrive while the
        // label is disabled still reach it.
        strings->TextsAdded.Subscribe(this, &CommonEventsLocalizedRichText::OnTextsAdded);
    }
    UpdateLocalization();
}

void CommonEventsLocalizedRichText::OnTextsAdded(const std::string& providerName) {
    events::SubControllerLocalization* strings = _eventsLocalization.Get();
    // Texts of other events raise the same signal, so only this event's provider leads to an
    // update.
    if (strings && providerName == strings->GetProviderName(_eventType, _eventId)) UpdateLocalization();
}

void CommonEventsLocalizedRichText::OnDestroy() {
    _frameDelayedRoutine.Stop();
    if (events::SubControllerLocalization* strings = _eventsLocalization.Get())
        strings->TextsAdded.UnsubscribeAll(this);
}

void CommonEventsLocalizedRichText::SetNewKey(std::string key) {
    if (key == _key) return;
    _key = std::move(key);
    // A key set before the binding is just stored, and `Initialize` shows it.
    if (_isInitialized) UpdateLocalization();
}

void CommonEventsLocalizedRichText::ManualUpdateLocalization() {
    if (_isInitialized) UpdateLocalization();
}

void CommonEventsLocalizedRichText::OnEnable() {
    if (auto* localization = localization::LocalizationControllerBase::Instance()) {
        localization->OnLanguageChange.Subscribe(this, &CommonEventsLocalizedRichText::UpdateLocalization);
    }
    // The language may have changed while the label was disabled and unsubscribed; comparing it
    // with the last one shown avoids a needless update.
    if (_isInitialized && _lastLanguage != CurrentLanguage()) UpdateLocalization();
}

void CommonEventsLocalizedRichText::OnDisable() {
    if (auto* localization = localization::LocalizationControllerBase::Instance()) {
        localization->OnLanguageChange.Unsubscribe(this, &CommonEventsLocalizedRichText::UpdateLocalization);
    }
}

void CommonEventsLocalizedRichText::UpdateLocalization() {
    Label* label = _textField.Get();
    if (!_isInitialized || !label) return;
    _lastLanguage = CurrentLanguage();
    events::SubControllerLocalization* strings = _eventsLocalization.Get();
    // A key without a translation, or no strings at all, clears the label instead of leaving the
    // old text.
    label->SetText(strings ? strings->GetTranslation(_key, _eventType, _eventId, true, true).value_or("") : "");
    // A line fix still waiting was meant for the text just replaced, so it is stopped before a new
    // one may start.
    _frameDelayedRoutine.Stop();
    _frameDelayedRoutine = {};
    if (strings && strings->IsArabic() && needFixLinesOrder) {
        if (useFrameDelayToFixLinesOrder) {
            _frameDelayedRoutine = core::RoutineManager::StartCor(DelayedFixLinesRoutine());
        } else if (HasFont(*label)) {
            // The label measures itself on demand, so its lines are current here.
            localization::RichTextExt::FixArabicLines(label);
        }
    }
    // Raised at once, so with the frame delay the listeners run before the Arabic lines are
    // turned.
    InvokeChanged();
}

Routine CommonEventsLocalizedRichText::DelayedFixLinesRoutine() {
    // Waits a frame at least, then for as long as the label has no font.
    co_await NextFrame();
    co_await WaitWhile([this] { return _textField && !HasFont(*_textField); });
    _frameDelayedRoutine = {};
    localization::RichTextExt::FixArabicLines(_textField.Get());
}

}  // namespace veltrix::events_ui
