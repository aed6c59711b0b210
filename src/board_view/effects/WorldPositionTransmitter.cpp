/*
 * Builds a UI effect under the receiver's node and registers it there together with this node.
 * Disabling undoes the registration and forgets the effect, so that the next start builds a new
 * one.
 */
#include "board_view/effects/WorldPositionTransmitter.h"

#include <fmt/format.h>

#include "board_view/effects/BoardPositionReceiver.h"
#include "engine/base/Log.h"

namespace veltrix::board_view {

void WorldPositionTransmitter::StartTransmitting() {
    BoardPositionReceiver* const receiver = BoardPositionReceiver::Instance();
    if (_spawnedUi || !_uiEffectTemplate || !receiver) return;
    _spawnedUi = _uiEffectTemplate(receiver->GetNode());
    if (!_spawnedUi) {
        return Log::Error(
            fmt::format("[WorldPositionTransmitter] The UI effect template of '{}' built no root node "
                        "to serve as UI effect",
                        GetNode()->Name()));
    }
    receiver->Register(*GetNode(), _spawnedUi);
}

void WorldPositionTransmitter::OnEnable() {
    if (_startOnEnable) StartTransmitting();
}

void WorldPositionTransmitter::OnDisable() {
    // `OnDestroy` comes here too, so this can run with no effect registered or with the receiver
    // already gone.
    if (BoardPositionReceiver* const receiver = BoardPositionReceiver::Instance()) receiver->Unregister(*GetNode());
    // While this is set, `StartTransmitting` returns early.
    _spawnedUi = nullptr;
}

}  // namespace veltrix::board_view
