/*
 * Builds and drives the bridge drawn between two map stages: a road strip, two banks of clouds and
 * a padlock with a caption. The bridge component forwards each call to its two controllers. The
 * padlock plays a tween sequence and reports its steps, which the bridge translates into its own
 * states for the caller. The clouds follow the scroll position between two bounds worked out from
 * the screen and the bridge's own y. A pooled bridge is created once, initialized with settings,
 * then activated with a stage's data, given the scroll measures, fed scroll percents and finally
 * deactivated for reuse.
 */
#include "liveops/map/common/MapStageBridgePooledVc.h"

#include <algorithm>
#include <limits>

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "liveops/map/common/MapBackdropViews.h"

namespace veltrix::map {

namespace tween = engine::tween;
using LockerState = MapStageBridgePooledLocker::LockerState;
using LockerStep = MapStageBridgePooledLocker::LockerAnimationState;
using BridgeStep = MapStageBridgePooledVc::StageBridgeAnimationState;

// Padlock

void MapStageBridgePooledLocker::Bind(engine::Label* text, engine::CanvasGroup* group, Node* arc) {
    _lockerText = text;
    _lockerCG = group;
    _lockerArc = arc;
}

void MapStageBridgePooledLocker::Initialize(const MapStageBridgePooledLockerSettings& settings) {
    _settings = settings;
}

const std::string& MapStageBridgePooledLocker::Caption() const {
    return _lockerText->Text();
}

// The caption is written before the state is chosen, so it changes even when the padlock already
// stands in the wanted state.
void MapStageBridgePooledLocker::PooledActivate(bool isUnlocked, const std::string& caption) {
    _lockerText->SetText(caption);
    SetState(isUnlocked, false, nullptr, nullptr);
}

void MapStageBridgePooledLocker::SetState(bool isUnlocked, bool isAnimated,
                                          std::function<void(LockerAnimationState)> onAnimationStep,
                                          Action onAnimationDone) {
    // A running animation wins: a request made meanwhile is dropped whole, its callbacks included.
    if (_state == LockerState::Animation) return;
    const LockerState target = isUnlocked ? LockerState::Unlocked : LockerState::Locked;
    // Already there: the done callback runs inside this very call, with no step reported before
    // it.
    if (_state == target) {
        onAnimationDone();
        return;
    }
    _onAnimationStep = std::move(onAnimationStep);
    _onAnimationDone = std::move(onAnimationDone);
    if (isAnimated) {
        SetStateAnimated(target);
    } else {
        SetStateSimple(target);
    }
}

// Jumps to the end pose that the matching animation would reach, so both ways must agree: locked
// is alpha 1 with the arc at its start position, unlocked is alpha 0 with the arc at its finish
// position.
void MapStageBridgePooledLocker::SetStateSimple(LockerState target) {
    const bool locked = target == LockerState::Locked;
    _lockerCG->SetAlpha(locked ? 1 : 0);
    _lockerArc->SetAnchoredPosition(locked ? Vec2(_settings.arcStartPosX, _settings.arcStartPosY)
                                           : Vec2(_settings.arcFinishPosX, _settings.arcFinishPosY));
    _state = target;
}

void MapStageBridgePooledLocker::SetStateAnimated(LockerState target) {
    // Held until the sequence completes; this is what makes SetState turn further requests away.
    _state = LockerState::Animation;
    // The steps run long after this method has returned, so the value is captured by copy. The
    // tween helpers below capture by reference, as they are called only while the sequence is
    // being built.
    const auto step = [this](LockerStep value) {
        return Action{this, [this, value] {
                          if (_onAnimationStep) _onAnimationStep(value);
                      }};
    };
    Node* arc = _lockerArc;
    const auto arcY = [&](float y) {
        return tween::AnchorPosY(arc, y, _settings.arcDurationY).SetEase(_settings.easeMove);
    };
    const auto arcX = [&](float x) {
        return tween::AnchorPosX(arc, x, _settings.arcDurationX).SetEase(_settings.easeMove);
    };
    const auto alpha = [&](float value) {
        return tween::Fade(_lockerCG, value, _settings.durationAlpha).SetEase(_settings.easeAlpha);
    };
    engine::Sequence sequence = engine::Sequence::Create(this).AppendCallback(step(LockerStep::Start));
    // Unlocking moves the arc along y, then along x, and fades the whole padlock last. Locking
    // plays the same parts backwards, so the padlock is visible again before its arc closes.
    if (target == LockerState::Unlocked) {
        sequence.Append(arcY(_settings.arcFinishPosY))
            .AppendCallback(step(LockerStep::ArcY))
            .Append(arcX(_settings.arcFinishPosX))
            .AppendCallback(step(LockerStep::ArcX))
            .Append(alpha(0))
            .AppendCallback(step(LockerStep::Alpha));
    } else {
        sequence.Append(alpha(1))
            .AppendCallback(step(LockerStep::Alpha))
            .Append(arcX(_settings.arcStartPosX))
            .AppendCallback(step(LockerStep::ArcX))
            .Append(arcY(_settings.arcStartPosY))
            .AppendCallback(step(LockerStep::ArcY));
    }
    sequence.SetRealTime().OnComplete({this, [this, target] {
                                           // The state and both callbacks are settled before the
                                           // caller is told. The done callback may therefore call
                                           // SetState again: it finds the padlock at rest, and the
                                           // callbacks it sets are not wiped afterwards.
                                           _onAnimationStep = nullptr;
                                           _state = target;
                                           const Action done = std::exchange(_onAnimationDone, nullptr);
                                           done();
                                       }});
    _sequence = sequence;
}

void MapStageBridgePooledLocker::OnDestroy() {
    // The sequence's callbacks use this object, so it must not run on past it.
    _sequence.Kill();
    _sequence = {};
    _onAnimationStep = nullptr;
    _onAnimationDone = nullptr;
}

// Clouds

void MapStageBridgePooledClouds::Bind(Node* left, Node* right, std::vector<engine::Image*> transparent,
                                      std::vector<engine::Image*> solid) {
    _cloudsLeft = left;
    _cloudsRight = right;
    _transparentClouds.assign(transparent.begin(), transparent.end());
    _solidClouds.assign(solid.begin(), solid.end());
}

// Colours the images bound so far, so Bind has to come first; Create sees to that.
void MapStageBridgePooledClouds::Initialize(const MapStageBridgePooledCloudsSettings& settings, bool isTablet) {
    _settings = settings;
    _isTablet = isTablet;
    SetColors();
}

void MapStageBridgePooledClouds::SetColors() {
    for (const auto& image : _transparentClouds) image->SetColor(_settings.transparentColor);
    for (const auto& image : _solidClouds) image->SetColor(_settings.solidColor);
}

// Picks the open position and the two screen fractions for the device. A phone has a single set,
// whatever its orientation; only a tablet tells landscape from portrait.
void MapStageBridgePooledClouds::SelectDeviceStateValues() {
    if (!_isTablet) {
        _unlockedPos = _settings.unlockedPosPhone;
        _percentScreenTop = _settings.percentScreenTopPhone;
        _percentScreenBottom = _settings.percentScreenBottomPhone;
    } else if (_isLandscape) {
        _unlockedPos = _settings.unlockedPosTabletLandscape;
        _percentScreenTop = _settings.percentScreenTopTabletLandscape;
        _percentScreenBottom = _settings.percentScreenBottomTabletLandscape;
    } else {
        _unlockedPos = _settings.unlockedPosTablet;
        _percentScreenTop = _settings.percentScreenTopTablet;
        _percentScreenBottom = _settings.percentScreenBottomTablet;
    }
}

// Turns the screen fractions into scroll percents for this bridge. It moves nothing itself: the
// new bounds count from the next SetPercent.
void MapStageBridgePooledClouds::ApplyScrollRectValues(float viewHeight, float contentHeight, float ownY,
                                                       bool isLandscape) {
    _isLandscape = isLandscape;
    SelectDeviceStateValues();
    const float range = contentHeight - viewHeight;
    // A map that does not scroll stays at position 0, where an unlocked bridge shows its clouds open.
    if (range <= std::numeric_limits<float>::epsilon()) {
        _topPercent = _bottomPercent = 0;
        return;
    }
    // With a view of 1000, content of 3000, the bridge at y 1500 and fractions of 0.2 and 0.8, the
    // range is 2000 and the bounds are (1500 - 1000 + 200) / 2000 = 0.35 and (1500 - 1000 + 800) /
    // 2000 = 0.65.
    _topPercent = (ownY - viewHeight + _percentScreenTop * viewHeight) / range;
    _bottomPercent = (ownY - viewHeight + _percentScreenBottom * viewHeight) / range;
}

void MapStageBridgePooledClouds::SetPercent(float percent, bool animated) {
    // Scrolling does not part the clouds of a locked bridge.
    if (!_isUnlocked) return;
    // Above the bottom bound the clouds are open, below the top bound closed. A percent exactly on
    // a bound goes to the middle state, which gives the same end position there.
    if (percent > _bottomPercent) {
        ShowUnlockFull(animated);
    } else if (percent < _topPercent) {
        ShowLockFull(animated);
    } else {
        ShowMidState(percent, animated);
    }
}

void MapStageBridgePooledClouds::ShowUnlockFull(bool animated) {
    // Scrolling calls this over and over; without the early return each call would start the same
    // move again. The state is noted when the move starts, not when it ends.
    if (_viewState == ViewState::Unlocked) return;
    ShowPosition(_unlockedPos, animated, 0.01f);
    _viewState = ViewState::Unlocked;
}

void MapStageBridgePooledClouds::ShowLockFull(bool animated) {
    if (_viewState == ViewState::Locked) return;
    ShowPosition(_settings.lockedPos, animated, 0.01f);
    _viewState = ViewState::Locked;
}

void MapStageBridgePooledClouds::ShowMidState(float percent, bool animated) {
    const float span = _topPercent - _bottomPercent;
    // The share runs from 0 at the bottom bound, open, to 1 at the top bound, closed. With bounds
    // of 0.35 and 0.65, a percent of 0.5 gives -0.15 / -0.3 = 0.5, halfway between the two
    // positions. Equal bounds would divide by zero, so they count as open.
    const float t = span == 0 ? 0 : std::clamp((percent - _bottomPercent) / span, 0.0f, 1.0f);
    ShowPosition(_unlockedPos + t * (_settings.lockedPos - _unlockedPos), animated, 0.1f);
    // There is no early return for this state, as every new percent asks for another position.
    _viewState = ViewState::Mid;
}

void MapStageBridgePooledClouds::ShowPosition(float x, bool animated, float duration) {
    // The earlier move ends before the banks are placed or moved again, so that two sequences
    // never pull at the same x.
    _moveSequence.Kill(true);
    if (!animated) {
        _cloudsLeft->SetAnchoredPosition({x, _cloudsLeft->AnchoredPosition().y});
        // The right bank mirrors the left one by taking the negated x. Both keep the y that Create
        // gave them.
        _cloudsRight->SetAnchoredPosition({-x, _cloudsRight->AnchoredPosition().y});
        return;
    }
    _moveSequence = engine::Sequence::Create(this)
                        .Append(tween::AnchorPosX(_cloudsLeft, x, duration).SetEase(engine::Ease::Linear))
                        .Join(tween::AnchorPosX(_cloudsRight, -x, duration).SetEase(engine::Ease::Linear));
    _moveSequence.SetRealTime();
}

void MapStageBridgePooledClouds::PooledDeactivate() {
    _moveSequence.Kill();
    // A move cut short stops wherever it was, even one already counted as closed: place the banks closed anew, or a
    // bridge recycled mid-move shows them part-open over the locked stage it is bound to next.
    _viewState = ViewState::None;
    ShowLockFull(false);
}

// Bridge

MapStageBridgePooledVc* MapStageBridgePooledVc::Create(Node* parent) {
    Node* root = Node::Create("MapStageBridge", parent, false);
    // Spans the parent's width from its bottom edge, with the pivot at the bottom middle. The
    // anchored y is thus the bridge's lower edge, the value ApplyScrollRectValues reckons with.
    root->SetAnchors({0, 0}, {1, 0});
    root->SetPivot({0.5f, 0});
    root->SetSizeDelta({0, 180});
    auto* view = root->AddComponent<MapStageBridgePooledVc>();

    // The road runs on under the bridge, so that an opened gate shows the way through; closed, the clouds cover it.
    // Its ends are flat over the nodes' round ones, whose rims would otherwise cross it.
    const auto strip = [root](const char* name, float width) {
        Node* piece = Node::Create(name, root);
        piece->SetAnchors({0.5f, 0}, {0.5f, 1});
        piece->SetSizeDelta({width, 0});
        auto* image = piece->AddComponent<engine::RoundedImage>(engine::Corners(0));
        image->SetRaycastTarget(false);
        return image;
    };
    // The verge is made first and is wider by kVerge, so the road lies over its middle and leaves
    // half of that showing on each side. Only the road is kept, since Initialize recolours it
    // alone.
    strip("PathVerge", road::kWidth + road::kVerge)->SetColor(road::VergeColor());
    view->_road = strip("PathRoad", road::kWidth);
    // The dots run the full height of the root; the 180 has to change together with the root's
    // size.
    road::Dots(root, {0, 0}, {0, 180}, road::kDotSpacing / 2);

    const auto bank = [root](const char* name, float side, std::vector<engine::Image*>& transparent,
                             std::vector<engine::Image*>& solid) {
        // Each bank's x counts from its own edge of the road, so that the open banks stand off it on both sides.
        Node* node = Node::Create(name, root);
        const Vec2 edge{side > 0 ? 0.0f : 1.0f, 0.5f};
        node->SetAnchors(edge, edge);
        node->SetSizeDelta({300, 120});
        node->SetAnchoredPosition({0, 20});
        // Three puffs, each smaller and higher than the last: 150 x 90, 120 x 75 and 90 x 60, with
        // radii of 45, 37 and 29, about half their heights. The first takes the transparent
        // colour, the other two the solid one.
        for (int i = 0; i < 3; ++i) {
            Node* puff = Node::Create("Cloud", node);
            puff->SetSizeDelta({150.0f - 30 * i, 90.0f - 15 * i});
            puff->SetAnchoredPosition({side * (40.0f * i - 40), 10.0f * i - 10});
            auto* image = puff->AddComponent<engine::RoundedImage>();
            image->SetRadius(45.0f - 8 * i);
            image->SetRaycastTarget(false);
            (i == 0 ? transparent : solid).push_back(image);
        }
        return node;
    };
    std::vector<engine::Image*> transparent, solid;
    Node* left = bank("CloudsLeft", 1, transparent, solid);
    Node* right = bank("CloudsRight", -1, transparent, solid);
    right->SetLocalScale(Vec2(-1, 1));
    view->_cloudsController = root->AddComponent<MapStageBridgePooledClouds>();
    view->_cloudsController->Bind(left, right, transparent, solid);

    Node* locker = Node::Create("Locker", root);
    locker->SetSizeDelta({84, 96});
    locker->SetAnchoredPosition({0, 10});
    // The group sits on the padlock's root, so one alpha fades the arc, the body and the caption
    // together.
    auto* group = locker->AddComponent<engine::CanvasGroup>();
    // A steel loop whose foot the body hides: filled, it read as a cap rather than a shackle.
    Node* arc = Node::Create("Arc", locker);
    arc->SetSizeDelta({44, 56});
    auto* shackle = arc->AddComponent<engine::RoundedImage>();
    // Half the arc's width of 44, which rounds its top into a half circle.
    shackle->SetRadius(22);
    shackle->SetStroke(9);
    shackle->SetColor(Color::Hex(0x8C97B0));
    Node* body = Node::Create("Body", locker);
    body->SetSizeDelta({72, 60});
    body->SetAnchoredPosition({0, -14});
    auto* bodyImage = body->AddComponent<engine::RoundedImage>();
    bodyImage->SetRadius(14);
    bodyImage->SetColor(Color::Hex(0xF2B632));
    Node* caption = Node::Create("Caption", body);
    caption->Stretch();
    auto* label = caption->AddComponent<engine::Label>();
    label->SetColor(Color::Hex(0x5A3B0C));
    auto* padlock = locker->AddComponent<MapStageBridgePooledLocker>();
    padlock->Bind(label, group, arc);
    view->_lockerController = padlock;

    // Switched on last, when all parts are bound and the view holds its road, clouds and padlock.
    root->SetActive(true);
    return view;
}

void MapStageBridgePooledVc::Initialize(const MapStageBridgePooledSettings& settings, Color roadColor) {
    _road->SetColor(roadColor);
    _lockerController->Initialize(settings.lockerSettings);
    _cloudsController->Initialize(settings.cloudsSettings, core::ScreenUtils::IsTablet());
}

void MapStageBridgePooledVc::PooledActivate(const MapStageBridgePooledData& data) {
    // The position has to be set before ApplyScrollRectValues is called for this stage, as the
    // cloud bounds are computed from it.
    Rt()->SetAnchoredPosition(data.position);
    _lockerController->PooledActivate(data.isUnlocked, data.GetLocalization());
    // The padlock was set just above; this call brings the clouds' flag up to date and drops the
    // previous stage's callback.
    SetState(data.isUnlocked, false, nullptr);
}

void MapStageBridgePooledVc::SetState(bool isUnlocked, bool animated, StateCallback onAnimationStateChanged) {
    // Stored before anything runs, because a padlock that is already unlocked reports its end from
    // within RunAnimation.
    _onAnimationStateChanged = std::move(onAnimationStateChanged);
    // The clouds learn of the unlocking at once, so scrolling may part them while the padlock is
    // still moving.
    _cloudsController->SetState(isUnlocked);
    if (animated) {
        RunAnimation(isUnlocked);
    } else {
        _lockerController->SetState(isUnlocked, false, nullptr, nullptr);
    }
}

void MapStageBridgePooledVc::RunAnimation(bool isUnlocked) {
    // Locking again is never animated.
    if (!isUnlocked) return;
    // Of the padlock's steps only two are passed on: its start, and the end of the x move as
    // LockerUnlock. An unlocking from the locked state thus reports Start, LockerUnlock,
    // LockerDone, Done; an already unlocked padlock gives just the last two.
    _lockerController->SetState(true, true,
                                [this](LockerStep step) {
                                    if (step == LockerStep::Start) Report(BridgeStep::Start);
                                    if (step == LockerStep::ArcX) Report(BridgeStep::LockerUnlock);
                                },
                                {this, [this] {
                                     Report(BridgeStep::LockerDone);
                                     Report(BridgeStep::Done);
                                 }});
}

void MapStageBridgePooledVc::Report(StageBridgeAnimationState state) const {
    if (_onAnimationStateChanged) _onAnimationStateChanged(state);
}

void MapStageBridgePooledVc::ApplyScrollRectValues(float viewHeight, float contentHeight, bool isLandscape) {
    _cloudsController->ApplyScrollRectValues(viewHeight, contentHeight, Rt()->AnchoredPosition().y, isLandscape);
}

void MapStageBridgePooledVc::SetPercent(float percent, bool animated) {
    _cloudsController->SetPercent(percent, animated);
}

void MapStageBridgePooledVc::PooledDeactivate() {
    // Cleared first, so that a padlock animation still under way reports to nobody.
    _onAnimationStateChanged = nullptr;
    _cloudsController->PooledDeactivate();
}

}  // namespace veltrix::map
