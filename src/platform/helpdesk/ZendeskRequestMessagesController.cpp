#include "platform/helpdesk/ZendeskRequestMessagesController.h"

namespace veltrix::platform {

namespace {

constexpr const char* kLastOpenedKey = "LastZendeskOpened";

}  // namespace

void ZendeskRequestMessagesController::Follow(IConfigController& config) {
    _config = config;
    config.ConfigUpdated.Subscribe(this, &ZendeskRequestMessagesController::ReadConfig);
    ReadConfig();
}

void ZendeskRequestMessagesController::ReadConfig() {
    _intervalSeconds = _config->GetConfigValue("zendesk_requests_interval_sec", _intervalSeconds);
    _daysAfterTicket = _config->GetConfigValue("zendesk_days_after_ticket", _daysAfterTicket);
}

void ZendeskRequestMessagesController::RequestUnreadMessagesCount() {
    if (_isInFlight || _isBlocked) return;
    const DateTime now = DateTime::UtcNow();
    // A last request ahead of now tells of a clock moved back, not of a recent request.
    if (_lastRequest <= now && _lastRequest.AddSeconds(_intervalSeconds) >= now) return;
    if (LastZendeskOpened().AddDays(_daysAfterTicket) <= now) return;

    _lastRequest = now;
    _isInFlight = true;
    _implementation.RequestUnreadMessagesCount();
}

void ZendeskRequestMessagesController::OnCountReceived(int32_t count) {
    _isInFlight = false;
    if (count != -1) _messagesCount = count;
    if (count > 0) _isBlocked = true;
    _onCount(_messagesCount);
}

void ZendeskRequestMessagesController::OnZendeskOpened() {
    _lastOpened = DateTime::UtcNow();
    _isBlocked = false;
    _store.Save(kLastOpenedKey, StoredDate{_lastOpened, DateKind::Utc});
}

void ZendeskRequestMessagesController::OnZendeskClosed() {
    _lastRequest = {};
    RequestUnreadMessagesCount();
}

DateTime ZendeskRequestMessagesController::LastZendeskOpened() {
    if (_lastOpened == DateTime()) {
        StoredDate stored;
        if (!_store.TryToRead(kLastOpenedKey, stored)) {
            _lastOpened = DateTime::UtcNow().AddSeconds(-(_intervalSeconds + 1.0));
        } else {
            // Zero means not yet read, so a stored zero is moved off it rather than read again at every ask.
            _lastOpened = stored.ToUtc() == DateTime() ? DateTime().AddSeconds(1) : stored.ToUtc();
        }
    }
    return _lastOpened;
}

}  // namespace veltrix::platform
