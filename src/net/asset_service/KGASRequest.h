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
    /// Set whenever the request is marked finished, never by a failure.
    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool isFinished) { _isFinished = isFinished; }

    void OnFinished() {
        SetIsFinished(true);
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
