#pragma once

#include <optional>
#include <string>
#include <utility>

namespace veltrix::soak {

class Monkey;

/// Takes a kills child to a won step of one event and watches the screen play it back, a frame at a time, so that a
/// kill can land within it; then hands over to the monkey.
class StepWatch {
public:
    virtual ~StepWatch() = default;

    /// The next line to run.
    virtual std::string Next(Monkey& monkey) = 0;
    /// What the step being watched holds, in words, for the kills' summary.
    virtual std::string Holds() const { return {}; }
    /// A fault seen at the end of the watch.
    std::optional<std::string> Look() { return std::exchange(_fault, std::nullopt); }

    /// Watching a step that a kill should land in; a step passed on the way to another is watched quietly.
    bool IsWatching() const { return _phase == Phase::Watching && !_isQuiet; }
    /// The frames watched so far.
    int Frames() const { return _frames; }
    /// Whether the watch ended since the last call.
    bool TakeEnded() { return std::exchange(_hasEnded, false); }

protected:
    enum class Phase { Reaching, Watching, Done };

    Phase _phase = Phase::Reaching;
    bool _isQuiet = false;
    int _frames = 0;
    bool _hasSeenScreen = false;
    bool _hasEnded = false;
    std::optional<std::string> _fault;
};

}  // namespace veltrix::soak
