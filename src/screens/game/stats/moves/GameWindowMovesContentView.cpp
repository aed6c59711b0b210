/*
 * Draws the remaining moves as a captioned number in a chip and animates its changes. The stored
 * count jumps to its target at once, while the label is written separately as the running sequence
 * gets there. One sequence serves both count animations, so each new count kills the previous one
 * before it starts. The last-moves state recolours the graphics that were registered while the
 * layout was built.
 */
#include "screens/game/stats/moves/GameWindowMovesContentView.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/game/appear/GameWindowBoosterAnimator.h"
#include "screens/game/stats/CountPulse.h"
#include "screens/game/stats/StatsStyle.h"
#include "themes/Palette.h"
#include "ui/kit/builders/Texts.h"

namespace veltrix::screens {
namespace {

constexpr float kCountUpDuration = 0.4f;
constexpr float kCountUpSwellDuration = 0.05f;

}  // namespace

ui::Element GameWindowMovesContentView::Compose() {
    // The returned setter only records the graphic with its warning colour; the number turns white
    // and the chip red when SetLastMovesState asks for it.
    const auto warnsIn = [this](Color color) {
        return [this, color](Graphic& graphic) { _lastMovesTargets.push_back({&graphic, color, {}}); };
    };
    const ui::Element count =
        ui::Text("", StatsTextStyle()).Name("Count").Into(_label).Set<Graphic>(warnsIn(palette::kWhite));
    return ui::Column({.spacing = 2}, kit::Caption("game_screen_moves", {.wrap = false}),
                      ui::Panel(StatsChipLook(), count)
                          .Name("Counter")
                          .Size(kWidthPadding, kStatsChipHeight)
                          .Into(_counterRoot)
                          .Set<Graphic>(warnsIn(palette::kRed)));
}

// The width follows from the number of digits alone, so it is set at once: no text has to be laid out first.
void GameWindowMovesContentView::InitCount(int widthReferenceCount, int count) {
    SetCount(count);
    // With a reference of 25 and a count of 8 the larger has 2 digits, giving 2 * 10 + 20 = 40.
    // The count may exceed the reference, hence the maximum.
    const size_t digits = std::to_string(std::max(widthReferenceCount, count)).size();
    _counterRoot->SetWidth(digits * kDigitWidth + kWidthPadding);
}

void GameWindowMovesContentView::SetCount(int count) {
    _sequence.Kill();
    _count = count;
    Write(count);
}

void GameWindowMovesContentView::AnimateCountChange(int to) {
    _sequence.Kill();
    _count = to;
    _sequence = PlayCountChange(this, *_label->GetNode(), {this, [this, to] { Write(to); }});
}

void GameWindowMovesContentView::AnimateMovesAdded(int from, int to) {
    _sequence.Kill();
    _count = to;
    const auto write = [this](int shown) { Write(shown); };
    _sequence = Sequence::Create(this).Append(tween::ToInt(
                                                  this, [from] { return from; }, write, to, kCountUpDuration)
                                                  .SetEase(game_services::curves::Custom8()));
    InsertCountPulse(_sequence, *_label->GetNode(), kCountUpSwellDuration);
    // Ends on the exact target, whatever value the easing produced last.
    _sequence.OnComplete({this, [this, to] { Write(to); }});
}

void GameWindowMovesContentView::SetLastMovesState(bool isLastMoves) {
    for (LastMovesHighlightTarget& each : _lastMovesTargets) {
        // Captured once, before the first recolouring; reading it again later could take the
        // warning colour for the normal one.
        if (!each.normalColor) each.normalColor = each.target->GetColor();
        each.target->SetColor(isLastMoves ? each.lastMovesColor : *each.normalColor);
    }
}

void GameWindowMovesContentView::Prepare() {
    if (GetNode()->IsActiveInHierarchy()) GameWindowBoosterAnimator(GetNode()).Conceal();
}

Tween GameWindowMovesContentView::AnimateAppear() {
    // An inactive node gets an empty sequence instead of the booster animation, just as Prepare
    // conceals nothing for it.
    if (!GetNode()->IsActiveInHierarchy()) return Sequence::Create(this);
    return GameWindowBoosterAnimator(GetNode()).AnimateAppear();
}

void GameWindowMovesContentView::Write(int count) {
    _label->SetText(std::to_string(count));
}

}  // namespace veltrix::screens
