#include "server/Faults.h"

#include "engine/base/Strings.h"

namespace veltrix::server {

std::optional<Fault> Fault::Named(std::string_view name) {
    if (name == "status") return Status(500);
    if (name == "corrupt") return Corrupt();
    if (name == "empty") return Empty();
    if (name == "cut") return Cut();
    if (name == "stall") return Stall();
    if (name == "stall_mid_body") return StallMidBody();
    const std::optional<int32_t> code = name.size() == 3 ? ParseInt(name) : std::nullopt;
    if (code && *code >= 100 && *code <= 599) return Status(*code);
    return std::nullopt;
}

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
    _cleared.wait(lock, [&] { return !_heldPorts.contains(clientPort); });
}

}  // namespace veltrix::server
