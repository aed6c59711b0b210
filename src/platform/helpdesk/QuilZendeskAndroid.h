#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace veltrix::platform {

/// The platform's side of the help desk. Payloads are JSON objects of ticket fields, or empty.
class IQuilZendeskImplementation {
public:
    virtual ~IQuilZendeskImplementation() = default;

    /// The count comes with -1 when the module could not tell; the closed callback runs when a screen of it closes.
    virtual void Initialize(Callback<int32_t> onCount, Callback<> onClosed) = 0;
    virtual void ShowUserTickets(const std::string& payload, int32_t themeId) = 0;
    virtual void ShowHelpCenter(const std::string& payload, int32_t themeId) = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void StartNewRequest(const std::string& payload, int32_t themeId) = 0;
    virtual void SendTicketWithoutUI(const std::string& payload, int32_t themeId, const std::string& description) = 0;
};

/// The native help-desk module, which has one theme and so is not told the theme ids.
class QuilZendeskAndroid final : public Object, public IQuilZendeskImplementation {
public:
    void Initialize(Callback<int32_t> onCount, Callback<> onClosed) override;
    void ShowUserTickets(const std::string& payload, int32_t) override { Show("ShowUserTickets", payload); }
    void ShowHelpCenter(const std::string& payload, int32_t) override { Show("ShowHelpCenter", payload); }
    void RequestUnreadMessagesCount() override;
    void StartNewRequest(const std::string& payload, int32_t) override { Show("StartNewRequest", payload); }
    void SendTicketWithoutUI(const std::string& payload, int32_t, const std::string& description) override;

private:
    void Show(std::string_view method, const std::string& payload);
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnFocusChanged(bool hasFocus);

    Callback<int32_t> _onCount;
    Callback<> _onClosed;
    bool _isScreenOpen = false;
};

}  // namespace veltrix::platform
