#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Event.h"

namespace veltrix::net {

/// The handle of one request to the asset service. Failures never show here, only in the callbacks.
class KGASRequest {
public:
    explicit KGASRequest(uint64_t id) : _id(id) {}

    uint64_t Id() const { return _id; }
    /// Only `OnFinished` sets it, and nothing clears it, so it has no setter.
    bool IsFinished() const { return _isFinished; }

    void OnFinished() {
        _isFinished = true;
        Finished.Raise();
    }
    void OnCachedStateChanged(bool isCached) { CachedStateChanged.Raise(isCached); }

    /// May be raised more than once.
    Event<> Finished;
    /// After each cache write for this request: whether the file was written.
    Event<bool> CachedStateChanged;

private:
    uint64_t _id;
    bool _isFinished = false;
};

using KGASRequestPtr = std::shared_ptr<KGASRequest>;

}  // namespace veltrix::net
