#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport/BackendAddress.h"
#include "server/ContentFolder.h"
#include "server/Router.h"
#include "server/Schedule.h"
#include "server/Store.h"

namespace veltrix::server {

/// What routes are added to and work with. It outlives them, so handlers may capture it by reference.
struct Backend {
    Router router;
    ContentFolder content;
    /// Where routes keep files that must survive a restart; empty when nothing is to be kept.
    std::string dataFolder;
    /// The players' records, in `dataFolder`, or in memory without one.
    Store store;
    /// When live-ops run. Routes read the present from `DateTime::UtcNow()`.
    Schedule schedule;

    /// The database file in a data folder.
    static constexpr std::string_view kStoreFile = "players.sqlite";

    /// The CDN base paths on the back end, without a closing "/". Each serves all of `content`.
    static constexpr std::array<std::string_view, 2> kCdnPaths = {"/cdn/a", "/cdn/b"};

    /// The CDN base addresses, in the order of `kCdnPaths`.
    static std::vector<std::string> Cdns() {
        std::vector<std::string> addresses;
        for (const std::string_view path : kCdnPaths) addresses.push_back(net::BackendUrl(path));
        return addresses;
    }
};

}  // namespace veltrix::server
