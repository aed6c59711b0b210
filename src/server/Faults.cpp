/*
 * Keeps the faults laid on path prefixes and blocks the threads of stalled connections until Clear
 * lets them go.
 */
#include "server/Faults.h"

namespace veltrix::server {

void Faults::Add(std::string pathPrefix, Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults.emplace_back(std::move(pathPrefix), fault);
}

void Faults::Clear() {
    const std::lock_guard lock(_mutex);
    _faults.clear();
    _heldPorts.clear();
    _cleared.notify_all();
}

bool Faults::IsHolding(int clientPort) const {
    const std::lock_guard lock(_mutex);
    return _heldPorts.contains(clientPort);
}

std::optional<Fault> Faults::Take(const std::string& path) {
    const std::lock_guard lock(_mutex);
    for (auto& [prefix, fault] : _faults) {
        // A spent fault is skipped but stays listed. Hold relies on that: after a stall laid for
        // one request is taken, the list is still not empty, so the request does block.
        if (fault.times <= 0 || !path.starts_with(prefix)) continue;
        --fault.times;
        return fault;
    }
    return std::nullopt;
}

void Faults::Hold(int clientPort) {
    std::unique_lock lock(_mutex);
    // Cleared since the request met its fault: nobody would let it go again.
    if (_faults.empty()) return;
    _heldPorts.insert(clientPort);
    // Waits for its own port to go, so a spurious wake-up does not release it.
    _cleared.wait(lock, [&] { return !_heldPorts.contains(clientPort); });
}

}  // namespace veltrix::server
