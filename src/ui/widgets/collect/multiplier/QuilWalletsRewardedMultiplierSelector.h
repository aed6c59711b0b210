#pragma once

#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelectorPart.h"
#include "ui/widgets/collect/multiplier/QuilWidgetsRewardedMultipliersSettings.h"

namespace veltrix::widgets {

/// A row of factors, and an arrow that sweeps across them until the player stops it.
class QuilWalletsRewardedMultiplierSelector final : public Component {
public:
    static ui::Element Template();

    /// The settings need at least one cell. The last cell starts selected.
    void Initialize(const QuilWidgetsRewardedMultipliersSettings& settings);
    /// Selects the cell under the arrow.
    void TryUpdateMultiplier();
    float Multiplier() const { return _selectedPart->Multiplier(); }

    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }
    Sequence ShowSequence() { return FadeTo(1, 0.4f); }
    Sequence HideSequence(float duration) { return FadeTo(0, duration); }
    Sequence SelectSequence() { return _selectedPart->SelectSequence(); }

    void StartAnimation();
    /// For good: the choice stands.
    void StopAnimation();
    bool IsStoped() const { return _isStoped; }

    Event<float> OnMultiplierChanged;

private:
    ui::Element Compose();
    Sequence FadeTo(float alpha, float duration);

    Ref<Node> _arrow;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<QuilWalletsRewardedMultiplierSelectorPart>> _parts;
    Ref<QuilWalletsRewardedMultiplierSelectorPart> _selectedPart;
    Sequence _sequence;
    float _minX = 0;
    float _maxX = 0;
    bool _isStoped = false;
};

}  // namespace veltrix::widgets
