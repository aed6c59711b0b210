#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace veltrix::core {

/// Something that `KUpdater` calls in every frame. The implementation must be an `Object`.
class IKUpdate {
public:
    virtual ~IKUpdate() = default;
    virtual void KUpdate() = 0;
};

/// Calls services in every frame that runs, in the order added. A destroyed one drops out by itself. A still game runs
/// no frames, so one that must run at a time asks for its frame with `Engine::RequestFrame`.
class KUpdater final : public Component {
public:
    /// Made on first use. Null when the game is not running.
    static KUpdater* Instance();

    /// One that is added during the walk is called in the same frame; one added twice is called twice.
    void Add(Ref<IKUpdate> update) { _updates.push_back(std::move(update)); }
    /// Takes effect at the start of the next update.
    void Remove(Ref<IKUpdate> update) { _toRemove.push_back(std::move(update)); }

private:
    void Update() override;
    bool NeedsEveryFrame() const override { return false; }

    std::vector<Ref<IKUpdate>> _updates;
    std::vector<Ref<IKUpdate>> _toRemove;
};

}  // namespace veltrix::core
