/*
 * Builds a tap ripple from two circles and plays it. Create makes the node and both sprites,
 * Initialize colours them, and Animate fades them out and hands the view back through its
 * callback, so the calls must come in that order.
 */
#include "board/input/GameTapView.h"

#include "board_view/BoardArt.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::board {
namespace {

/// In points.
constexpr float kDiameter = 20;

SpriteRenderer* AddCircle(Node& parent, std::string name) {
    // At order 0 it is drawn in its place among the canvas's graphics.
    SpriteRenderer* circle = board_view::AddSprite(parent, std::move(name), board_view::BoardSprite("tap_circle"), 0);
    circle->SetSize(Vec2(kDiameter));
    return circle;
}

}  // namespace

kit::TapViewBase* GameTapView::Create(Node* parent) {
    Node& root = *Node::Create("TapView", parent);
    auto* view = root.AddComponent<GameTapView>();
    view->_outerCircle = AddCircle(root, "Outer");
    view->_innerCircle = AddCircle(root, "Inner");
    return view;
}

void GameTapView::Initialize() {
    const Color color = board_view::GameScreenColorsProvider::Data().tapViewColor;
    _innerCircle->SetColor(color);
    _outerCircle->SetColor(color);
}

void GameTapView::Animate(Callback<kit::TapViewBase*> onComplete) {
    const Easing ease = game_services::curves::DefaultCurve();
    // The three tweens run together and the callback waits for the longest, 0.3 s. The outer
    // circle grows from 20 to 66 points meanwhile. Each tween sets its own start value, so the
    // view can be played again.
    Sequence::Create(this)
        .Append(tween::Fade(_innerCircle, 0, 0.2f).From(0.35f).SetEase(ease))
        .Join(tween::Fade(_outerCircle, 0, 0.3f).From(0.1f).SetEase(ease))
        .Join(tween::Scale(_outerCircle->GetNode(), 3.3f, 0.3f).From(1).SetEase(ease))
        .OnComplete({this, [this, onComplete] { onComplete(this); }});
}

}  // namespace veltrix::board
