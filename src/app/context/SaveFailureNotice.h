#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace veltrix::storage {
class IO;
struct WriteResult;
}  // namespace veltrix::storage

namespace veltrix::app {

/// Tells the player, once a run, that the device has stopped keeping the game: without it a full disk or a
/// read-only folder goes unnoticed until a restart takes back everything won since. The notice comes over the main
/// screen, once a level has been played since the failure.
class SaveFailureNotice final : public Object {
public:
    explicit SaveFailureNotice(storage::IO& io);

private:
    void OnWriteFailed(const storage::WriteResult& result);
    Routine ShowOnceSeen();

    bool _isNoticed = false;
    RoutineHandle _showing;
};

}  // namespace veltrix::app
