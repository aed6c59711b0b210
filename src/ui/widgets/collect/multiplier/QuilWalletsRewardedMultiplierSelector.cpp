/*
 * Lays out a row of factor cells and sweeps an arrow across them, so that the cell under the arrow
 * is the current choice. Initialize gives the cells their factors, works out the sweep's span and
 * puts the arrow at its right end. StartAnimation loops the arrow and calls TryUpdateMultiplier on
 * each update, which raises OnMultiplierChanged when the factor changes. StopAnimation ends the
 * sweep and blocks later starts, so the selected cell stands.
 */
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelector.h"

#include "engine/tween/Tweens.h"
#include "themes/Themed.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

namespace {

using Cell = QuilWalletsRewardedMultiplierSelectorPart;

constexpr int kCellCount = 5;
// For one direction; there and back takes twice as long.
constexpr float kSweepDuration = 1;

}  // namespace

ui::Element QuilWalletsRewardedMultiplierSelector::Template() {
    return ui::View<QuilWalletsRewardedMultiplierSelector>(&QuilWalletsRewardedMultiplierSelector::Compose);
}

ui::Element QuilWalletsRewardedMultiplierSelector::Compose() {
    const auto cell = [this](int index) {
        // Centres the row on its parent: five cells 54 wide lie at -108, -54, 0, 54 and 108.
        return Cell::Template().Offset((index - (kCellCount - 1) / 2.0f) * Cell::kSize.x, 0).Into(_parts);
    };
    const ui::Ink shadow = ui::Themed(WidgetsThemeColorKey::WidgetsCollectScreenRewardedMultiplierSelectorShadow);
    ui::Element cells = ui::Element("Cells").Add(ui::Panel({.color = shadow, .radius = 14, .softness = 6}).Inset(-4),
                                                 ui::Repeated(kCellCount, cell));
    _minX = _maxX = -(kCellCount - 1) / 2.0f * Cell::kSize.x;
    return ui::Element("Selector")
        .Add(cells.Size(kCellCount * Cell::kSize.x, Cell::kSize.y).Offset(0, 16),
             ui::Icon("navigation", 26, Color::White()).Name("Arrow").Offset(0, -22).Into(_arrow))
        .IgnoreInput()
        .Into(_canvasGroup);
}

void QuilWalletsRewardedMultiplierSelector::Initialize(const QuilWidgetsRewardedMultipliersSettings& settings) {
    // Surplus factors are ignored. Cells left without one keep their empty span, so the arrow
    // never selects them.
    const size_t count = std::min(settings.selectorSequence.size(), _parts.size());
    for (size_t i = 0; i < count; ++i) {
        const float multiplier = settings.selectorSequence[i];
        // A factor with no matching entry keeps the default white gradient.
        MultiplierSettings look;
        for (const MultiplierSettings& each : settings.multipliers) {
            if (Approximately(each.value, multiplier)) look = each;
        }
        _parts[i]->Initialize(multiplier, look.gradientColorTop, look.gradientColorBottom);
        _minX = std::min(_minX, _parts[i]->MinX());
        _maxX = std::max(_maxX, _parts[i]->MaxX());
    }
    // Cell bounds are inclusive, so the right end still lies in the last cell. Five cells span
    // -135 to 135; with three factors the arrow starts at 27.
    _arrow->SetAnchoredPosition({_maxX, _arrow->AnchoredPosition().y});
    // Raises the event for the first selection, so a listener added later has to read Multiplier()
    // itself.
    TryUpdateMultiplier();
}

// Call it after Initialize, which would widen the span again, and before StartAnimation, which
// hands the limits to its tweens.
void QuilWalletsRewardedMultiplierSelector::SetSweepLimits(float minX, float maxX) {
    _minX = minX;
    _maxX = maxX;
}

void QuilWalletsRewardedMultiplierSelector::TryUpdateMultiplier() {
    const float x = _arrow->AnchoredPosition().x;
    // On an edge shared by two cells the left one wins, as it comes first. If no cell holds the
    // arrow, the last selection stays.
    const auto found = std::ranges::find_if(_parts, [x](const auto& part) { return part->IsInside(x); });
    if (found == _parts.end() || (_selectedPart && Approximately(Multiplier(), (*found)->Multiplier()))) return;
    _selectedPart = *found;
    OnMultiplierChanged.Raise(Multiplier());
}

Sequence QuilWalletsRewardedMultiplierSelector::FadeTo(float alpha, float duration) {
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::Fade(_canvasGroup, alpha, duration).SetEase(Animations::DefaultCurve()))
        .OnKill({this, [this, alpha] { SetAlpha(alpha); }});
    return sequence;
}

void QuilWalletsRewardedMultiplierSelector::StartAnimation() {
    // A press during the fade-in stops the sweep before this runs at the fade's end; restarting it then would move
    // the arrow off the cell the player picked and grant another factor than the highlighted one.
    if (_isStoped) return;
    _sequence.Kill();
    _sequence = kit::SequenceOf(*this);
    // Goes left first because the arrow starts at the right end, where the second leg also
    // finishes, so the loop restarts without a jump. Over the full 270 units each cell is under
    // the arrow for 0.2 s per pass.
    _sequence.Append(tween::AnchorPosX(_arrow, _minX, kSweepDuration).SetEase(Ease::Linear))
        .Append(tween::AnchorPosX(_arrow, _maxX, kSweepDuration).SetEase(Ease::Linear))
        .OnUpdate({this, &QuilWalletsRewardedMultiplierSelector::TryUpdateMultiplier})
        .SetLoops(-1);
}

void QuilWalletsRewardedMultiplierSelector::StopAnimation() {
    // Empties the member before the kill, so that no handle to the dead sequence is left behind.
    std::exchange(_sequence, {}).Kill();
    _isStoped = true;
}

}  // namespace veltrix::widgets
