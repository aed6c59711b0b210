#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/builder/Element.h"

namespace veltrix::kit {

/// The handle of one input lock. Copy it freely: only `Unlock` releases the lock, and doing so twice is harmless.
class InputLock {
public:
    InputLock() = default;
    InputLock(uint64_t id, std::string placement) : _id(id), _placement(std::move(placement)) {}

    void Unlock() const;
    void Dispose() const { Unlock(); }
    bool IsActiveLock() const;
    std::string ToString() const;

    bool operator==(const InputLock&) const = default;
    size_t Hash() const { return std::hash<uint64_t>()(_id) * 31 + std::hash<std::string>()(_placement); }

private:
    uint64_t _id = 0;
    std::string _placement;
};

/// Blocks every touch on the interface while any lock is held. Without a locker, nothing is ever locked.
class InputLocker final : public Component {
public:
    static constexpr const char* kNotDefined = "undefined";
    static constexpr int kSortingOrder = 29000;

    static ui::Element Template();
    static InputLocker* Instance();

    /// The placement only says who took the lock; several may share one.
    static InputLock Lock(std::string placement = kNotDefined);
    static bool IsLocked();
    static bool HasLock(const InputLock& lock);
    static void UnlockAll();
    /// Oldest first, for diagnostics.
    static std::vector<InputLock> HeldLocks();

private:
    friend class InputLock;

    void Awake() override;
    InputLock AddLock(std::string placement);
    void RemoveLock(const InputLock& lock);

    Ref<Node> _lockView;
    std::vector<InputLock> _inputLocks;
    uint64_t _lockId = 0;
};

}  // namespace veltrix::kit

template <>
struct std::hash<veltrix::kit::InputLock> {
    size_t operator()(const veltrix::kit::InputLock& lock) const { return lock.Hash(); }
};
