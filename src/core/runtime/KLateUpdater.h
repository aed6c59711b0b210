#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace veltrix::core {

/// Something that `KLateUpdater` calls in every frame. The implementation must be an `Object`.
class IKLateUpdate {
public:
    virtual ~IKLateUpdate() = default;
    virtual void KLateUpdate() = 0;
};

/// Calls services in every frame, after all updates.
class KLateUpdater final : public Component {
public:
    /// Made on first use. Null when the game is not running.
    static KLateUpdater* Instance();

    /// One that is added during the walk is first called in the next frame.
    void Add(Ref<IKLateUpdate> update) { _lateUpdates.push_back(std::move(update)); }
    /// Takes effect at once.
    void Remove(const IKLateUpdate* update);

private:
    void LateUpdate() override;

    std::vector<Ref<IKLateUpdate>> _lateUpdates;
};

}  // namespace veltrix::core
