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
    /// The sweep's own span, which the initialised cells widen. It must not reach past their outer edges.
    void SetSweepLimits(float minX, float maxX);
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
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
    // Set at composition to the first cell's centre, so that any one initialised cell holds the arrow.
    float _minX = 0;
    float _maxX = 0;
    bool _isStoped = false;
};

}  // namespace veltrix::widgets
