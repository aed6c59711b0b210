#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace veltrix::platform {

/// Custom ticket fields: field id to value.
using TicketFields = OrderedMap<std::string, std::string>;

/// The help desk. All but `SetCustomParameter` and `MessagesCount` throw until it is initialised.
class IQuilZendesk {
public:
    // The ids of the custom ticket fields in the help-desk account.
    static constexpr const char* kAbGroupsKey = "1001";
    static constexpr const char* kTournamentKey = "1002";
    static constexpr const char* kNoAdsInAppKey = "1003";
    static constexpr const char* kKuidKey = "1004";
    static constexpr const char* kGameplayLanguage = "1005";
    static constexpr const char* kInstallDate = "1006";
    static constexpr const char* kFreeStorageBytes = "1007";
    static constexpr const char* kRateUsFeedbackKey = "1008";

    virtual ~IQuilZendesk() = default;

    /// Unread messages from support.
    virtual int32_t MessagesCount() const = 0;
    /// Asks for the count, unless it was asked for lately or no answer from support is likely.
    virtual void RequestUnreadMessagesCount() = 0;
    /// A field that goes with every later ticket.
    virtual void SetCustomParameter(const std::string& fieldId, const std::string& value) = 0;

    virtual void ShowUserTickets(int32_t themeId) = 0;
    virtual void ShowHelpCenter(int32_t themeId) = 0;
    virtual void StartNewRequest(int32_t themeId) = 0;
    virtual void StartNewRequestWithAdditionalKeys(int32_t themeId, const TicketFields& fields) = 0;
    virtual void SendTicketWithoutUI(int32_t themeId, const std::string& description, const TicketFields& fields) = 0;

    Event<int32_t> UpdateMessagesCount;
    Event<> ZendeskClosed;
};

}  // namespace veltrix::platform
