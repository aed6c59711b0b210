#pragma once

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veltrix::server {

/// A way for a route to misbehave.
struct Fault {
    enum class Kind { Status, Corrupt, Empty, Cut, Stall, StallMidBody, Untagged };

    Kind kind = Kind::Status;
    int status = 500;
    int times = std::numeric_limits<int>::max();
    /// Above 0: a status answer names, in "X-Quil-Update-Time", the unix time that many minutes on.
    int updateAfterMinutes = 0;

    /// Answers this status; the route does not run.
    static Fault Status(int status) { return {Kind::Status, status}; }
    /// Answers 503 as a live-ops server in maintenance does: with the time to come back.
    static Fault Maintenance(int minutes) { return {Kind::Status, 503, std::numeric_limits<int>::max(), minutes}; }
    /// Inverts every byte of the body.
    static Fault Corrupt() { return {Kind::Corrupt}; }
    /// Answers without a body.
    static Fault Empty() { return {Kind::Empty}; }
    /// Drops the connection halfway through the body.
    static Fault Cut() { return {Kind::Cut}; }
    /// Says nothing until the faults are cleared, then answers as usual.
    static Fault Stall() { return {Kind::Stall}; }
    /// Sends half of the body, and the rest when the faults are cleared.
    static Fault StallMidBody() { return {Kind::StallMidBody}; }
    /// Answers as usual, without the headers that tag the answer ("ETag" and the clients' own forms of it).
    static Fault Untagged() { return {Kind::Untagged}; }

    /// Only the next `count` requests meet it.
    Fault Times(int count) const { return {kind, status, count, updateAfterMinutes}; }
};

/// The faults that a test has laid, and the connections that they hold. Any thread may call it.
class Faults {
public:
    /// Hits every request whose path starts with the prefix. The earliest added comes first.
    void Add(std::string pathPrefix, Fault fault);
    /// Removes every fault and lets stalled answers go.
    void Clear();
    bool IsHolding(int clientPort) const;

    /// For the server: the fault that a request meets, which uses one of its times.
    std::optional<Fault> Take(const std::string& path);
    /// For the server: blocks until the faults are cleared.
    void Hold(int clientPort);

private:
    mutable std::mutex _mutex;
    std::condition_variable _cleared;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::set<int> _heldPorts;
};

}  // namespace veltrix::server
