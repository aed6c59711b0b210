#include "screens/game/boosters/BoosterButtonAnimations.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace veltrix::screens {
namespace {

constexpr float kIconReturnFadeDuration = 0.2f;

}  // namespace

// The shared flight

void BoosterIconFlight::TakeIcon(Image* icon) {
    _icon = icon;
    _iconRect = icon ? icon->GetNode() : nullptr;
    if (_iconRect) _startAnchoredPosition = _iconRect->AnchoredPosition();
}

void BoosterIconFlight::Awake() {
    if (_icon) TakeIcon(_icon);
}

void BoosterIconFlight::PlayReturn(const Sequence& sequence) const {
    const auto reset = [this] {
        Node* icon = _iconRect;
        icon->SetActive(true);
        icon->SetAnchoredPosition(_startAnchoredPosition);
        icon->SetLocalRotation(0);
        icon->SetLocalScale(Vec2(1));
        _icon->SetAlpha(0);
    };
    sequence.AppendCallback({this, reset})
        .Append(tween::Fade(_icon, 1, kIconReturnFadeDuration).SetEase(Ease::InOutSine));
}

// Coming back from the background, the player should not wait for a flight that the board may already have passed.
void BoosterIconFlight::OnApplicationPause(bool paused) {
    if (!paused && _isMoveInProgress) Arrive();
}

// The magic stick

void MagicStickButtonAnimation::Initialize(const board::MagicWandSettings& settings, Image* icon) {
    _settings = settings;
    TakeIcon(icon);
}

bool MagicStickButtonAnimation::FlyToStartPosition(Action onComplete) {
    OnReachedStartPoint.Clear();
    OnReachedStartPoint.Subscribe(std::move(onComplete));
    _isMoveInProgress = true;
    Node* icon = _iconRect;
    // Opaque and untinted. The icon is a glyph that its colour paints, so painting it white would not leave it as drawn
    // but turn it white, and a white wand vanishes over the light board: it keeps its own colour, made opaque.
    _icon->SetColor(_icon->GetColor().WithAlpha(1));
    icon->SetLocalRotation(0);

    // The target is a point of the UI canvas, seen through the main camera. The canvases here are laid out on the
    // screen itself, with no camera of their own, so the point is kept from the screen's centre (where a main camera at
    // the origin would show the canvas's zero) and taken into the icon's parent from there.
    const Node& parent = *icon->Parent();
    const Vec2 screenCentre = Vec2(Screen::Size()) * 0.5f;
    const Vec2 anchored = icon->AnchoredPosition() + (ScreenToLocal(parent, screenCentre) - icon->LocalPosition()) +
                          _settings.wandStartPosWorldCanvas;

    StopFlight();
    const float duration = _settings.wandMoveDuration;
    _sequence = Sequence::Create(this);
    _sequence.SetRealTime();
    _sequence.SetLink(GetNode());
    _sequence.Join(tween::AnchorPos(icon, anchored, duration).SetEase(Ease::InOutSine))
        .Join(tween::Rotate(icon, _settings.wandRotationDeg, duration).SetEase(Ease::InOutSine))
        .Join(tween::Scale(icon, _settings.wandTargetScale, duration).SetEase(Ease::InOutSine))
        .AppendCallback({this, &MagicStickButtonAnimation::Arrive})
        .AppendInterval(duration);
    PlayReturn(_sequence);
    return true;
}

void MagicStickButtonAnimation::Arrive() {
    if (!ConsumeArrival()) return;
    OnReachedStartPoint.Raise();
    _iconRect->SetActive(false);
}

// The eraser

void EraserButtonAnimation::Initialize(const board::EraserSettings& settings, Image* icon) {
    _settings = settings;
    TakeIcon(icon);
}

void EraserButtonAnimation::TakeIcon(Image* icon) {
    BoosterIconFlight::TakeIcon(icon);
    if (!_iconRect) return;
    _defaultSiblingIndex = _iconRect->SiblingIndex();
    _parentRect = _iconRect->Parent();
}

float EraserButtonAnimation::PostLandingDuration(size_t pathPoints) const {
    if (pathPoints <= 1) return 0;
    return _settings.iconPostLandingDelay + _settings.cellMoveDuration * static_cast<float>(pathPoints - 1) +
           _settings.finalGrowDuration + _settings.finalShrinkDuration;
}

Vec2 EraserButtonAnimation::ToIconParent(Vec2 boardPoint) const {
    const float pointsPerUnit = _boardRect->Height() / (2 * _renderCamera->OrthographicSize());
    const Vec2 inRect = (boardPoint - _renderCamera->GetNode()->LocalPosition()) * pointsPerUnit;
    return _parentRect->InverseTransformPoint(_boardRect->TransformPoint(inRect));
}

void EraserButtonAnimation::StartEraserAnimation(Camera* renderCamera, Node* boardRect, ArrowController& arrow,
                                                 const std::vector<Vec2>& iconPath,
                                                 Callback<ArrowController&> onReachedTail) {
    _renderCamera = renderCamera;
    _boardRect = boardRect;
    _arrow = &arrow;
    OnEraserReachedTail.Clear();
    OnEraserReachedTail.Subscribe(std::move(onReachedTail));
    // Without an icon there is nothing to fly, and the erase must still go on.
    if (iconPath.empty() || !_iconRect) {
        OnEraserReachedTail.Raise(arrow);
        return;
    }

    Node* icon = _iconRect;
    icon->SetAsLastSibling();
    _isMoveInProgress = true;
    const Vec2 landing = ToIconParent(iconPath.back());
    // A higher landing point is a longer way from the bar.
    const float screenHeight = static_cast<float>(Screen::Height());
    const float screenY = LocalToScreen(*_parentRect, landing).y;
    const float normalizedY = screenHeight > 0 ? std::clamp(screenY / screenHeight, 0.f, 1.f) : 0;
    const float flight = _settings.GetMoveToArrowStartDuration(normalizedY);

    icon->SetLocalScale(Vec2(_settings.iconScaleDefault));
    icon->SetLocalRotation(0);
    const Vec2 anchored = icon->AnchoredPosition() + (landing - icon->LocalPosition()) + _settings.iconAnchoredOffset;

    StopFlight();
    _sequence = Sequence::Create(this);
    _sequence.SetRealTime();
    _sequence.SetLink(GetNode());
    _sequence.Join(tween::AnchorPos(icon, anchored, flight).SetEase(_settings.flyToTailEase))
        .Join(tween::Scale(icon, _settings.iconScaleUp, _settings.scaleDuration).SetEase(Ease::OutSine))
        .Join(tween::Rotate(icon, -_settings.iconRotationDegree, flight).SetEase(Ease::Linear))
        .Append(
            tween::Scale(icon, _settings.iconScaleDownAtTail, _settings.scaleDownAtTailDuration).SetEase(Ease::InSine))
        .AppendCallback({this, &EraserButtonAnimation::Arrive})
        .AppendInterval(PostLandingDuration(iconPath.size()))
        .AppendCallback({this, [this] { _iconRect->SetSiblingIndex(_defaultSiblingIndex); }});
    PlayReturn(_sequence);
}

void EraserButtonAnimation::Arrive() {
    if (!ConsumeArrival()) return;
    if (ArrowController* arrow = _arrow) OnEraserReachedTail.Raise(*arrow);
    _iconRect->SetActive(false);
}

}  // namespace veltrix::screens
