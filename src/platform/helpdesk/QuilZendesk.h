#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/helpdesk/ZendeskRequestMessagesController.h"

namespace veltrix::platform {

class IQuilAbController;
class IQuilUtils;

/// The wrapper of the native help-desk module, which has one theme and so ignores the theme ids.
class QuilZendesk : public core::KInitializeBase, public IQuilZendesk {
public:
    QuilZendesk();

    int32_t MessagesCount() const override { return _requests.MessagesCount(); }
    void RequestUnreadMessagesCount() override;
    void SetCustomParameter(const std::string& fieldId, const std::string& value) override;

    void ShowUserTickets(int32_t) override { Open("ShowUserTickets"); }
    void ShowHelpCenter(int32_t) override { Open("ShowHelpCenter"); }
    void StartNewRequest(int32_t) override { Open("StartNewRequest"); }
    void StartNewRequestWithAdditionalKeys(int32_t, const TicketFields& fields) override;
    void SendTicketWithoutUI(int32_t, const std::string& description, const TicketFields& fields) override;

protected:
    void OnInitialize() override;

private:
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnFocusChanged(bool hasFocus);
    void OnAbReady(IQuilAbController& ab);
    void SetGroups(const std::vector<std::string>& groups);

    void RequireInitialized() const;
    void Open(std::string_view method, const TicketFields& additionalFields = {});
    std::string BuildPayload(const TicketFields& additionalFields);

    TicketFields _customFields;
    ZendeskRequestMessagesController _requests;
    Ref<IQuilUtils> _utils;
    bool _isScreenOpen = false;
};

}  // namespace veltrix::platform
