#pragma once

#include <string>
#include <vector>

#include "net/transport/BackendAddress.h"
#include "server/ContentFolder.h"
#include "server/Router.h"

namespace veltrix::server {

/// What routes are added to and work with. It outlives them, so handlers may capture it by reference.
struct Backend {
    Router router;
    ContentFolder content;
    /// Where routes keep what must survive a restart; empty when nothing is to be kept.
    std::string dataFolder;

    /// The CDN base addresses, without a closing "/". Each serves all of `content`.
    static std::vector<std::string> Cdns() { return {net::BackendUrl("/cdn/a"), net::BackendUrl("/cdn/b")}; }
};

}  // namespace veltrix::server
