#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "levels/model/ArrowMechanic.h"

namespace veltrix::screens {

/// The clock of a looping demonstration: every frame it poses the parts for its time in the loop. It runs on real time,
/// at a speed that 0 holds.
class MechanicDemo final : public Component {
public:
    /// Sets every part from the time alone, so that any moment can be posed.
    using Pose = std::function<void(float time)>;

    MechanicDemo(float loopLength, Pose pose) : _loopLength(loopLength), _pose(std::move(pose)) {}

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Time() const { return _time; }
    float LoopLength() const { return _loopLength; }
    /// Poses that moment now.
    void Seek(float time);

private:
    void Start() override { Seek(_time); }
    void Update() override;

    float _loopLength;
    Pose _pose;
    float _speed = 1;
    float _time = 0;
};

/// The demonstration of a mechanic, as the tutorial popup shows it: a small board, an arrow and a finger that taps it.
ui::Element MechanicDemoTemplate(levels::ArrowMechanic mechanic);

}  // namespace veltrix::screens
