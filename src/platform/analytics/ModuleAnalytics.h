#pragma once

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::platform {

/// The reporter of a module whose events all begin with its "module_ver".
struct ModuleAnalytics {
    std::string_view module;
    std::string_view version;

    TolvaneAnalytics& CreateWithDefaultParameters(std::string_view eventId) const;

    /// Sends "game_handled_exception"; an empty object or message is left out.
    void SendGameHandledException(std::string_view source, const ReasonText& reason, std::string_view object = {},
                                  std::string_view message = {}) const;
};

}  // namespace veltrix::platform
