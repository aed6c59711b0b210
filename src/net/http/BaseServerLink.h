#pragma once

#include <string>
#include <vector>

namespace veltrix::net {

/// Where a module finds its server.
class BaseServerLink {
public:
    virtual ~BaseServerLink() = default;

    /// The key under which `ServerSettings` finds the link.
    virtual std::string ModuleName() const = 0;
    virtual std::string GetLink() const = 0;
    /// In seconds.
    virtual int GetTimeout() const = 0;
    /// In seconds, before each retry.
    virtual std::vector<int> GetRequestDelays() const = 0;
};

}  // namespace veltrix::net
