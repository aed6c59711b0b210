#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

/// Keeps a UI effect over its node on the board, through the `BoardPositionReceiver`, until it is disabled.
class WorldPositionTransmitter : public Component {
public:
    /// Builds the effect beneath `parent` and gives its root.
    using UiEffectTemplate = Node* (*)(Node* parent);

    explicit WorldPositionTransmitter(UiEffectTemplate uiEffectTemplate, bool startOnEnable = true)
        : _uiEffectTemplate(uiEffectTemplate), _startOnEnable(startOnEnable) {}

    /// Does nothing while the effect exists, or without a receiver.
    void StartTransmitting();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    UiEffectTemplate _uiEffectTemplate;
    bool _startOnEnable;
    Ref<Node> _spawnedUi;
};

}  // namespace veltrix::board_view
