#pragma once

#include "engine/scene/Component.h"

namespace veltrix::engine {

/// Fades, disables or hides from pointers its node and everything under it. Groups above it apply as well.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    /// Even at 0, graphics still catch pointers.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Off, controls catch pointers but do not respond.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Off, pointers pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// Whether no group at or above the node forbids interaction.
    static bool AllowsInteraction(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();

    float _alpha;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace veltrix::engine
