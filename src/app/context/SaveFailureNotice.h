#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace veltrix::storage {
class IO;
struct WriteResult;
}  // namespace veltrix::storage

namespace veltrix::app {

/// Tells the player that the device has stopped keeping the game: without it a full disk or a read-only folder goes
/// unnoticed until a restart takes back everything won since. The notice comes over the main screen, once a level has
/// been played since the failure; it is told once an outage, and again after a save has got through.
class SaveFailureNotice final : public Object {
public:
    explicit SaveFailureNotice(storage::IO& io);

private:
    void OnWriteFailed(const storage::WriteResult& result);
    void OnWriteSucceeded();
    Routine ShowOnceSeen();

    bool _isNoticed = false;
    RoutineHandle _showing;
};

}  // namespace veltrix::app
