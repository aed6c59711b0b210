#pragma once

#include <string>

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
///
/// It also tells, once a run and as soon as the main screen is calm, that a saved record could not be read for a reason
/// other than what it holds: the game then plays on without it and keeps nothing of it until the next start, which the
/// player had better know before playing.
class SaveFailureNotice final : public Object {
public:
    explicit SaveFailureNotice(storage::IO& io);

private:
    void OnWriteFailed(const storage::WriteResult& result);
    void OnWriteSucceeded();
    void OnRecordHeld(const std::string& fullPath);
    Routine ShowOnceSeen();
    /// Opens the popup over the main screen once that has stood for a second.
    static Routine ShowWhenCalm(bool isUnreadable);

    bool _isNoticed = false;
    RoutineHandle _showing;
    bool _isHoldTold = false;
};

}  // namespace veltrix::app
