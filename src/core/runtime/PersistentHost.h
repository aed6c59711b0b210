#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::core {

/// This run's one `T`, on a node of that name that survives scene loads. It is made on first use and again if it was
/// destroyed, but never once the game is quitting.
template <class T>
T* PersistentHost(const char* name) {
    struct Slot {
        Ref<T> host;
    };
    Ref<T>& host = Engine::State<Slot>().host;
    if (host || !Engine::IsRunning()) return host;

    // Asleep until it is recorded, so that its own hooks find it.
    Node* const node = Node::Create(name, nullptr, false);
    node->KeepAcrossScenes();
    host = node->AddComponent<T>();
    node->SetActive(true);
    return host;
}

}  // namespace veltrix::core
