/*
 * Keeps small badges in step with the counts of unwatched awards and help-desk messages. The base
 * class pairs enabling and disabling with Subscribe and Unsubscribe and draws the number, while
 * the subclasses choose the sources. Two of them push a first count from Subscribe through
 * ApplyCount, which drops repeats; the help-desk one redraws on every enable through ShowCount.
 */
#include "screens/menu/me/MeBadgeCounters.h"

#include "core/container/ProjectContext.h"
#include "game_services/features/IAwardsInitializer.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "ui/kit/badges/SmallBadges.h"

namespace veltrix::screens {

using core::ProjectContext;

void BadgeCounter::Awake() {
    // A badge given to the constructor wins; next comes one on this node, then one among its
    // children.
    if (!_badge) _badge = GetNode()->GetComponent<kit::BadgeSmallBase>();
    if (!_badge) _badge = GetNode()->GetComponentInChildren<kit::BadgeSmallBase>();
}

void BadgeCounter::OnEnable() {
    if (!_isSubscribed) {
        Subscribe();
        _isSubscribed = true;
    }
    OnEnabled();
}

void BadgeCounter::OnDisable() {
    // OnDestroy comes through here too, so the flag keeps a counter that is already disabled from
    // unsubscribing twice.
    if (!_isSubscribed) return;
    Unsubscribe();
    _isSubscribed = false;
}

void BadgeCounter::OnDestroy() {
    OnDisable();
}

void BadgeCounter::ApplyCount(int32_t count) {
    // _lastValue starts at -1, so a first count of 0 still gets through and hides the badge.
    if (count == _lastValue) return;
    _lastValue = count;
    ShowCount(count);
}

void BadgeCounter::ShowCount(int32_t count) {
    if (!_badge) return;
    _badge->SetText(std::to_string(count));
    count >= 1 ? _badge->Show() : _badge->Hide();
}

void AwardsCounterController::Subscribe() {
    _awardsInitializer = ProjectContext::GetInstance<game_services::IAwardsInitializer>();
    if (_awardsInitializer) _awardsInitializer->Subscribe({this, &AwardsCounterController::UpdateCount});
    UpdateCount();
}

void AwardsCounterController::Unsubscribe() {
    if (_awardsInitializer) _awardsInitializer->Unsubscribe({this, &AwardsCounterController::UpdateCount});
}

void AwardsCounterController::UpdateCount() {
    if (!_awardsInitializer) {
        if (_badge) _badge->Hide();
        return;
    }
    ApplyCount(_awardsInitializer->GetTotalUnwatched());
}

void MeCounterController::Subscribe() {
    _awardsInitializer = ProjectContext::GetInstance<game_services::IAwardsInitializer>();
    _helpDesk = ProjectContext::GetInstance<platform::IQuilZendesk>();
    if (_helpDesk) _helpDesk->UpdateMessagesCount.Subscribe(this, [this](int32_t) { UpdateCount(); });
    if (_awardsInitializer) _awardsInitializer->Subscribe({this, &MeCounterController::UpdateCount});
    UpdateCount();
}

void MeCounterController::Unsubscribe() {
    if (_helpDesk) _helpDesk->UpdateMessagesCount.UnsubscribeAll(this);
    if (_awardsInitializer) _awardsInitializer->Unsubscribe({this, &MeCounterController::UpdateCount});
}

void MeCounterController::UpdateCount() {
    // A service that is absent adds 0: with 2 messages and no awards service the badge shows 2.
    const int32_t messages = _helpDesk ? _helpDesk->MessagesCount() : 0;
    ApplyCount(messages + (_awardsInitializer ? _awardsInitializer->GetTotalUnwatched() : 0));
}

void ZendeskCounterController::Subscribe() {
    ProjectContext::Require<platform::IQuilZendesk>().UpdateMessagesCount.Subscribe(
        this, [this](int32_t count) { ShowCount(count); });
}

void ZendeskCounterController::Unsubscribe() {
    // Unlike Subscribe, this looks the help desk up without requiring it, so a counter can still
    // be torn down when the service is gone.
    if (auto* helpDesk = ProjectContext::GetInstance<platform::IQuilZendesk>())
        helpDesk->UpdateMessagesCount.UnsubscribeAll(this);
}

void ZendeskCounterController::OnEnabled() {
    ShowCount(ProjectContext::Require<platform::IQuilZendesk>().MessagesCount());
}

}  // namespace veltrix::screens
