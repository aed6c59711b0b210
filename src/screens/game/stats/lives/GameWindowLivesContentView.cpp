/*
 * Draws a row of slots, each with an empty and a full heart on top of each other, and shows lives
 * by switching between the two. _livesCount changes at once, while the hearts catch up by tween,
 * so the controller can ask for several steps in a row. Entrance tweens act on the slots, and gain
 * and loss tweens on the full hearts inside them, so the two can overlap. A tween on a heart is
 * killed before that heart is used again.
 */
#include "screens/game/stats/lives/GameWindowLivesContentView.h"

#include "board/GameController.h"
#include "engine/tween/Tweens.h"
#include "game_data/theme/GameColorsKey.h"
#include "game_services/AnimationConstants.h"
#include "themes/Themed.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {
namespace {

using enum game_data::GameColorsKey;

constexpr float kHeartSize = 26;
constexpr float kAppearStagger = 0.1f;
constexpr float kAppearDuration = 0.3f;
constexpr float kAppearScale = 1.75f;
constexpr float kFlightDuration = 1;
constexpr float kShakeDuration = 0.6f;
constexpr float kShakeStrength = 10;

}  // namespace

ui::Element GameWindowLivesContentView::Compose() {
    const auto slot = [this](int index) {
        // The full heart comes second, so it lies over the empty one. Each Into adds to its list
        // in slot order, which lets one index address all three lists.
        return ui::Box(Heart(false).Name("Empty").Into(_inactive), Heart(true).Name("Full").Into(_active))
            .Name("Life" + std::to_string(index))
            .Size(kHeartSize)
            .Into(_slots);
    };
    return ui::Row({.spacing = 5}, ui::Repeated(board::GameController::kLivesCount, slot));
}

ui::Element GameWindowLivesContentView::Heart(bool isFull) const {
    return ui::Picture(kit::art::kHeartShape,
                       ui::Themed(isFull ? game_gamescreen_heart_active_body : game_gamescreen_heart_inactive_body));
}

ui::Element GameWindowColoredLivesContentView::Heart(bool isFull) const {
    const auto shadow = isFull ? game_gamescreen_heart_active_shadow : game_gamescreen_heart_inactive_shadow;
    // The full body is a picture with its own colours and takes no theme ink. The qualified call
    // picks the base version; a plain Heart(false) would call this override again without end.
    const ui::Element body = isFull ? ui::Picture(kit::art::kHeart) : GameWindowLivesContentView::Heart(false);
    // The shadow is the same shape, placed first and shifted by 1.5, so that its edge shows past
    // the body.
    return ui::Box(ui::Picture(kit::art::kHeartShape, ui::Themed(shadow)).Offset(0, -1.5f), body);
}

void GameWindowLivesContentView::SetLivesCount(int count) {
    _livesCount = count;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // Ends a flight or a shake still under way. A killed flight puts its heart back in place
        // through OnKill.
        tween::Kill(_active[slot]);
        // With a count of 2, slots 0 and 1 show full hearts and the rest empty ones. A count above
        // the number of slots fills them all.
        _active[slot]->SetActive(slot < count);
        _inactive[slot]->SetActive(slot >= count);
    }
}

// The slots hide and appear, not the hearts in them: the count may change while they appear, and each slot must
// then show the heart of the new count, at its full size.
void GameWindowLivesContentView::Prepare() {
    for (const Ref<Node>& slot : _slots) slot->SetActive(false);
}

Tween GameWindowLivesContentView::GetAppearTween() {
    const Sequence sequence = Sequence::Create(this);
    // Slots start 0.1 seconds apart and take 0.3 each, so the third starts at 0.2 and ends at 0.5.
    for (int slot = 0; slot < SlotCount(); ++slot) sequence.Insert(slot * kAppearStagger, AnimateHeartAppear(slot));
    return sequence;
}

Tween GameWindowLivesContentView::AnimateHeartAppear(int slot) {
    Node* node = _slots[slot];
    // The group fades the slot as a whole, whichever of its two hearts is active.
    CanvasGroup* group = node->GetOrAddComponent<CanvasGroup>();
    const Curve& curve = game_services::curves::DefaultCurve();
    // Cut short, it still leaves the slot as it would have ended.
    const auto settle = [node, group] {
        node->SetActive(true);
        node->SetLocalScale(1);
        group->SetAlpha(1);
    };
    // The slot is switched on by the first callback and not here, so that it stays hidden until
    // its turn in the stagger.
    return Sequence::Create(this)
        .AppendCallback({node, [node] { node->SetActive(true); }})
        .Append(tween::Scale(node, 1, kAppearDuration).From(kAppearScale).SetEase(curve))
        .Join(tween::Fade(group, 1, kAppearDuration).From(0).SetEase(curve))
        .OnKill({node, settle});
}

void GameWindowLivesContentView::AnimateAddingHeart() {
    // The old count is the index of the first empty slot: with 2 lives, slot 2 is filled and the
    // count becomes 3.
    const int slot = _livesCount++;
    // Lives beyond the row are counted but not drawn. The count has already moved, which the loop
    // in the controller relies on.
    if (slot >= SlotCount()) return;
    Node* heart = _active[slot];
    // A shake from a loss may still be running on this heart, and would fight the flight over its
    // position.
    tween::Kill(heart);
    // It flies in from the middle of the screen, where the popup that granted it was.
    heart->SetPosition(GetNode()->Root()->WorldRect().Center());
    heart->SetActive(true);
    // The anchored position {0, 0} is the heart's own place in the slot. OnKill sets it too, so a
    // flight cut short does not leave the heart out on the screen. The empty heart stays visible
    // until the flight is complete.
    tween::AnchorPos(heart, {0, 0}, kFlightDuration)
        .SetEase(Ease::OutCubic)
        .OnKill({heart, [heart] { heart->SetAnchoredPosition({0, 0}); }})
        .OnComplete({this, [this, slot] { _inactive[slot]->SetActive(false); }});
}

void GameWindowLivesContentView::AnimateLosingHeart() {
    if (_livesCount == 0) return;
    // The new count is the index of the last full slot: with 3 lives, slot 2 is emptied and the
    // count becomes 2.
    const int slot = --_livesCount;
    if (slot >= SlotCount()) return;
    // If this heart is still flying in, the kill puts it in its slot first, and it shakes there.
    tween::Kill(_active[slot]);
    const auto showEmpty = [this, slot] {
        _active[slot]->SetActive(false);
        _inactive[slot]->SetActive(true);
    };
    // The full heart stays through the shake, and the empty one replaces it when the shake
    // completes.
    tween::ShakePosition(_active[slot], Vec2(kShakeStrength), kShakeDuration, {.vibrato = 10, .randomness = 0})
        .OnComplete({this, showEmpty});
}

}  // namespace veltrix::screens
