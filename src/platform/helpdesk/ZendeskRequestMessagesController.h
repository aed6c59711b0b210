#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/QuilZendeskAndroid.h"
#include "platform/store/WrapperSaveHelper.h"

namespace veltrix::platform {

/// Polls for unread support messages, sparingly: only for some days after the help desk was opened, at most once in
/// an interval, and not while a message is known to be waiting.
class ZendeskRequestMessagesController : public Object {
public:
    ZendeskRequestMessagesController(IQuilZendeskImplementation& implementation, Callback<int32_t> onCount)
        : _implementation(implementation), _onCount(std::move(onCount)) {}

    int32_t MessagesCount() const { return _messagesCount; }

    /// Reads the limits now and at every update.
    void Follow(IConfigController& config);

    void RequestUnreadMessagesCount();
    /// -1 when the module could not tell.
    void OnCountReceived(int32_t count);
    void OnZendeskOpened();
    void OnZendeskClosed();

private:
    void ReadConfig();
    DateTime LastZendeskOpened();

    IQuilZendeskImplementation& _implementation;
    Callback<int32_t> _onCount;
    WrapperSaveHelper _store{1};
    Ref<IConfigController> _config;
    /// Zero until read.
    DateTime _lastOpened;
    DateTime _lastRequest;
    int32_t _daysAfterTicket = 10;
    int32_t _intervalSeconds = 60;
    bool _isInFlight = false;
    bool _isBlocked = false;
    int32_t _messagesCount = 0;
};

}  // namespace veltrix::platform
