/*
 * Makes the in-process server misbehave on request: `server break` adds a fault for a path,
 * optionally for a number of times, and `server mend` clears all faults. Arguments are checked
 * before a fault is added, so a mistyped command leaves the server's faults as they were. Both
 * actions set the transport's hold probe, which asks the server whether a port is being held.
 */
#include <fmt/format.h>

#include "driver/Command.h"
#include "engine/base/Strings.h"
#include "net/transport/HttpTransport.h"
#include "server/LocalServer.h"

namespace veltrix::driver {
namespace {

using server::Fault;

// The server is absent when the game was set up to talk to another one, and then there is nothing
// to break or mend.
server::LocalServer& InProcessServer(Driver& driver) {
    server::LocalServer* server = driver.GetGame().Server();
    if (!server) throw std::invalid_argument("the game talks to another server");
    return *server;
}

/// "status" answers 500, "status:503" that status.
Fault FaultNamed(const std::string& name) {
    constexpr int kLowestStatus = 100;
    constexpr int kHighestStatus = 599;
    if (name == "empty") return Fault::Empty();
    if (name == "cut") return Fault::Cut();
    if (name == "corrupt") return Fault::Corrupt();
    if (name == "stall") return Fault::Stall();
    if (name == "status") return Fault::Status(500);
    if (name == "maintenance") return Fault::Maintenance(30);
    if (name.starts_with("maintenance:")) {
        const auto minutes = ParseInt64(name.substr(name.find(':') + 1));
        // The range is checked before narrowing to int. "maintenance:45" gives 45 minutes, while
        // "maintenance:0" or a value that is no number falls through to the error at the end.
        if (minutes && *minutes > 0 && *minutes <= 100'000) return Fault::Maintenance(int(*minutes));
    }
    if (name.starts_with("status:")) {
        const auto status = ParseInt64(name.substr(name.find(':') + 1));
        if (status && *status >= kLowestStatus && *status <= kHighestStatus) return Fault::Status(int(*status));
    }
    throw std::invalid_argument("no fault " + name +
                                "; there are status[:CODE], maintenance[:MINUTES], empty, cut, corrupt and stall");
}

// A stalled answer must not count as work that the driver waits for, or time could not run into its time-out.
// Setting the probe again also makes answers just let go count until they have arrived.
void WatchHolds(server::LocalServer& server) {
    // The probe keeps a reference to the server, so the server has to live for as long as the
    // probe may be called.
    net::HttpTransport::Shared().SetHoldProbe([&server](int port) { return server.Faults().IsHolding(port); });
}

void Break(Driver& driver, Arguments& arguments) {
    server::LocalServer& server = InProcessServer(driver);
    const std::string path = arguments.Word("path");
    if (!path.starts_with('/')) throw std::invalid_argument("a path starts with /: " + path);
    Fault fault = FaultNamed(arguments.Word("fault"));
    if (arguments.HasMore()) {
        const double times = arguments.Number("times");
        // Comparing with the floor turns away fractions: 2.5 differs from 2, while 3 passes.
        if (times < 1 || times != std::floor(times)) throw std::invalid_argument("times must be a whole number from 1");
        fault = fault.Times(int(times));
    }
    WatchHolds(server);
    server.Faults().Add(path, fault);
}

void Mend(Driver& driver) {
    server::LocalServer& server = InProcessServer(driver);
    // Faults are cleared before the probe is set again, so that the answers this lets go are the
    // ones counted.
    server.Faults().Clear();
    WatchHolds(server);
}

void Server(Driver& driver, Arguments& arguments, Json&) {
    const std::string action = arguments.Word("break or mend");
    if (action == "break") return Break(driver, arguments);
    if (action == "mend") return Mend(driver);
    throw std::invalid_argument("neither break nor mend: " + action);
}

const Command kServer("server", Server);

}  // namespace
}  // namespace veltrix::driver
