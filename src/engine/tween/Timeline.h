#pragma once

#include "engine/tween/Playhead.h"

namespace veltrix::engine {

/// What a `Sequence` handle points to.
class Timeline : public Playhead {
public:
    explicit Timeline(Owner owner) : Playhead(std::move(owner), 0, Ease::Linear) {}

    void Insert(double at, std::shared_ptr<Playhead> child);
    void Insert(double at, Action action);
    void Shift(double seconds);

    /// Where the last append began, which is where a join goes.
    double lastAppendAt = 0;

private:
    /// A child, or else a callback.
    struct Entry {
        double start = 0;
        std::shared_ptr<Playhead> child;
        Action action;
        bool called = false;
    };

    void Show(double time, int64_t loop, bool withCallbacks) override;
    void Reset() override;
    void Release() override;
    /// Quiet when no child moves in it and every callback of the loop has been called.
    bool QuietToLoopEnd() const override;
    void Add(Entry entry, double length);
    void Visit(size_t index, double position, bool withCallbacks);

    /// By start, then by when they were added.
    std::vector<Entry> _entries;
    double _position = kBeforeStart;
    int64_t _shownLoop = 0;
};

}  // namespace veltrix::engine
