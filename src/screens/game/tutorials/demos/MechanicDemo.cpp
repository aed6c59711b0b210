/*
 * Wraps the time into the loop before posing it; at speed 0 a frame poses nothing.
 */
#include "screens/game/tutorials/demos/MechanicDemo.h"

#include "engine/scene/Time.h"

namespace veltrix::screens {

void MechanicDemo::Seek(float time) {
    _time = Repeat(time, _loopLength);
    _pose(_time);
}

void MechanicDemo::Update() {
    if (_speed != 0) Seek(_time + engine::Time::RealDelta() * _speed);
}

}  // namespace veltrix::screens
