#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "net/http/BaseServerLink.h"

namespace veltrix::net {

/// The server links of all modules.
struct ServerSettingsScrObj {
    std::vector<std::shared_ptr<BaseServerLink>> links;

    /// The first link of exactly that module name, or null.
    BaseServerLink* GetLinkObject(std::string_view moduleName) const;
    std::optional<std::string> GetLink(std::string_view moduleName) const;
    /// -1 for a module without a link.
    int GetTimeout(std::string_view moduleName) const;
    std::optional<std::vector<int>> GetRequestDelays(std::string_view moduleName) const;
};

/// This run's server links, by module name.
class ServerSettings {
public:
    static void Init(ServerSettingsScrObj settings);

    static std::optional<std::string> GetLink(std::string_view moduleName);
    /// -1 for a module without a link.
    static int GetTimeout(std::string_view moduleName);
    static std::optional<std::vector<int>> GetRequestDelays(std::string_view moduleName);

    /// Null for a module without a link; throws `std::bad_cast` when its link is of another type.
    template <class Link = BaseServerLink>
    static Link* GetLinkObject(std::string_view moduleName) {
        BaseServerLink* link = Instance().GetLinkObject(moduleName);
        return link ? &dynamic_cast<Link&>(*link) : nullptr;
    }

private:
    static ServerSettingsScrObj& Instance();
};

}  // namespace veltrix::net
