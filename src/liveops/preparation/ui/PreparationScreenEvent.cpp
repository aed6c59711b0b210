/*
 * Adapts a live event to the interface that the event screen uses. Most calls read or change the
 * event's own record at the moment of the call, while the start items and reward steps are copied
 * once at construction. State changes are passed on as the screen's own enum, and each setter
 * saves the record after changing it.
 */
#include "liveops/preparation/ui/PreparationScreenEvent.h"

#include "liveops/preparation/PreparationStrategies.h"

namespace veltrix::preparation {

PreparationScreenEvent::PreparationScreenEvent(PreparationEvent& event) : _event(event) {
    // Without a segment balance both lists stay empty.
    if (const SegmentBalance* segment = event.GetSegmentBalance()) {
        _startItemIds = segment->preparedStartItemIds;
        _steps = segment->rewardsInfo;
    }
    event.StateChanged.Subscribe(this, &PreparationScreenEvent::OnStateChanged);
}

PreparationScreenEvent::~PreparationScreenEvent() {
    // Unsubscribing keeps the event from calling a destroyed object; when Get() gives null there
    // is nothing left to leave.
    if (PreparationEvent* event = _event.Get()) {
        event->StateChanged.Unsubscribe(this, &PreparationScreenEvent::OnStateChanged);
    }
}

// Both enums list the states in one order, as the records store them.
PreparationScreenEventState PreparationScreenEvent::State() const {
    return static_cast<PreparationScreenEventState>(_event->EventData().State());
}

PreparationScreenLevelsMode PreparationScreenEvent::LevelsMode() const {
    // A cast by number, as for the state: a mode added to one enum needs the same value in the
    // other.
    return static_cast<PreparationScreenLevelsMode>(_event->EventData().GetLevelsMode());
}

void PreparationScreenEvent::SetLastAwardedEventProgress(int32_t progress) {
    EventDataController& data = _event->EventData();
    data.SetLastAwardedEventProgress(progress);
    data.Save();
}

void PreparationScreenEvent::SetNeedSkipFinishPopup() {
    EventDataController& data = _event->EventData();
    data.Fields().needSkipFinishPopup = true;
    data.Save();
}

bool PreparationScreenEvent::IsParallelAnimation() const {
    const EventBalance* balance = _event->GetBalance();
    // Any value but 0 turns it on; no balance means off.
    return balance && balance->parallelAnimations != 0;
}

uint32_t PreparationScreenEvent::CurrencyStartValue() const {
    const SegmentBalance* segment = _event->GetSegmentBalance();
    // A result of 0 can mean a missing segment as well as a configured 0.
    return segment ? segment->meta.currencyStartValue : 0;
}

void PreparationScreenEvent::OnEventScreenOpened() {
    _event->Onboarding().OpenEventScreen();
    EventDataController& data = _event->EventData();
    data.Fields().isEventScreenShown = true;
    data.SetNeedBadgeOnWidget(false);
    // One save covers both the shown mark and the cleared badge.
    data.Save();
}

void PreparationScreenEvent::RequestLevel(Node* playButton) {
    _event->ProgressStrategy().RequestLevel(Ref<Node>(playButton));
}

void PreparationScreenEvent::OnStateChanged(PreparationEventState state) {
    _stateChanged.Raise(static_cast<PreparationScreenEventState>(state));
}

void PreparationScreenModuleData::SetPlayButtonPressed() {
    _module.SetPlayButtonPressed();
    _module.Save();
}

void PreparationScreenModuleData::SetTutorialPopUpShown() {
    _module.SetTutorialPopUpShown();
    _module.Save();
}

}  // namespace veltrix::preparation
