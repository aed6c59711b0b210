/*
 * Builds and drives one level button of a map that reuses its views. Create assembles the nodes,
 * Initialize takes the look once, and PooledActivate and PooledDeactivate tie the view to a data
 * record and let it go. SetState is where it comes together: it chooses the look, has Configure
 * apply it, and settles the ring, the pulse and the medal badge. Badge and ring are separate
 * components, which Bind must give their nodes before Initialize. A state change reports its end
 * through a callback, at once or after the badge's flight.
 */
#include "liveops/map/common/MapLevelPooledVc.h"

#include <cmath>

#include "engine/assets/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RoundedImage.h"

namespace veltrix::map {

namespace tween = engine::tween;

namespace {

/// Tells the level of presses, which the button itself takes first.
class MapLevelButton : public engine::Button {
public:
    void OnPointerDown(engine::PointerEvent& event) override {
        const bool interactable = IsInteractable();
        Button::OnPointerDown(event);
        if (interactable) pressed();
    }
    void OnPointerUp(engine::PointerEvent& event) override {
        const bool interactable = IsInteractable();
        Button::OnPointerUp(event);
        if (interactable) released();
    }

    Action pressed;
    Action released;
};

Node* Child(const char* name, Node* parent, Vec2 size) {
    Node* node = Node::Create(name, parent);
    node->SetSizeDelta(size);
    return node;
}

// These must be the states for which SetState calls LaunchPulse. It asks this about the state
// being left, before _state changes; one missing here would keep a scale caught in mid-pulse.
bool IsPulsingState(MapLevelStateType state) {
    return state == MapLevelStateType::Current || state == MapLevelStateType::NotPurchasedAndEnough ||
           state == MapLevelStateType::NotPurchasedAndNotEnough;
}

}  // namespace

// Badge

void MapLevelPooledBadgeController::Bind(Node* badgeObject, Node* iconObject, Node* shadowObject) {
    _badgeObject = badgeObject;
    _badgeIconObject = iconObject;
    _badgeShadowObject = shadowObject;
}

void MapLevelPooledBadgeController::Initialize(const MapLevelPooledBadgeSettings& settings) {
    _settings = settings;
    _badgeObject->SetAnchoredPosition({_badgeObject->AnchoredPosition().x, _settings.upPositionStart});
}

// A null sprite hides the badge whatever isShow says; the picture of the record before stays on
// the image, unseen.
void MapLevelPooledBadgeController::PooledActivate(const SpritePtr& sprite, bool isShow) {
    if (sprite) {
        // Made with the first real sprite. This one check covers the shadow too, whose look comes
        // from _settings, so Initialize has to come first.
        if (!_badgeImage) {
            _badgeImage = _badgeIconObject->AddComponent<engine::Image>();
            _badgeImage->SetPreserveAspect(true);
            _badgeImage->SetRaycastTarget(false);
            auto* shadow = _badgeShadowObject->AddComponent<engine::Image>(_settings.medalsBadgeShadow);
            shadow->SetPreserveAspect(true);
            shadow->SetRaycastTarget(false);
            shadow->SetColor(_settings.medalsBadgeShadowColor);
        }
        _badgeImage->SetSprite(sprite);
    }
    SetState(isShow && sprite, false, nullptr);
}

void MapLevelPooledBadgeController::SetState(bool isShow, bool isAnimated, Action onDone) {
    _sequence.Kill();
    // IsShown turns false as the flight starts, not as it ends, so a second Done meanwhile hides
    // the badge at once instead of flying it again.
    _isShow = isShow;
    if (!isAnimated || isShow) {
        _badgeObject->SetActive(isShow);
        onDone();
        return;
    }
    // The medal rises off the level, shrinks away, and the badge is reset for its next record.
    Node* badge = _badgeObject;
    _sequence =
        engine::Sequence::Create(this)
            .Append(
                tween::AnchorPosY(badge, _settings.upPositionFinish, _settings.upDuration).SetEase(_settings.upEase))
            .Append(tween::Scale(badge, 0.0f, _settings.scaleDuration).SetEase(_settings.scaleEase))
            .AppendCallback({this, [this, badge] {
                                 badge->SetActive(false);
                                 badge->SetAnchoredPosition({badge->AnchoredPosition().x, _settings.upPositionStart});
                                 badge->SetLocalScale(1.0f);
                             }});
    _sequence.SetRealTime().OnComplete({this, [this, onDone] {
                                            // Cleared before onDone, which may set a new state:
                                            // clearing afterwards would drop the handle of a
                                            // flight started there.
                                            _sequence = {};
                                            onDone();
                                        }});
}

// A flight cut short can leave the badge raised and half shrunk, so height and scale are put back
// here by hand, or the next record would start from them.
void MapLevelPooledBadgeController::PooledDeactivate() {
    _sequence.Kill();
    _badgeObject->SetActive(false);
    _badgeObject->SetAnchoredPosition({_badgeObject->AnchoredPosition().x, _settings.upPositionStart});
    _badgeObject->SetLocalScale(1.0f);
}

// Progress ring

void MapLevelPooledProgressBar::Bind(engine::Image* background, engine::Image* loadingBar, Node* dotStatic,
                                     Node* dotDynamic) {
    _background = background;
    _loadingBar = loadingBar;
    _dotStatic = dotStatic;
    _dotDynamic = dotDynamic;
}

void MapLevelPooledProgressBar::Initialize() {
    const engine::ImageFill& fill = _loadingBar->Fill();
    _isClockwise = fill.clockwise;
    _origin = int(fill.origin);
    // An origin step is a quarter turn: an enum value of 2 gives 2 * 90 + 180 = 360 degrees, a
    // whole turn, which leaves a dot where it was built.
    _startAngle = float(_origin) * 90 + 180;
    _dotStatic->SetLocalRotation(_startAngle);
    _dotDynamic->SetLocalRotation(_startAngle);
}

void MapLevelPooledProgressBar::SetActive(bool active) {
    GetNode()->SetActive(active);
}

void MapLevelPooledProgressBar::SetProgress(float value) {
    // Progress short of 1 is held at the limit so the ring does not look closed: 0.5 stays, 0.99
    // becomes 0.975, and 1 passes. The small tolerance lets a rounded 1 count as full.
    if (std::abs(value - 1) > 0.0001f && value > kVisualProgressLimit) value = kVisualProgressLimit;
    _loadingBar->SetFillAmount(value);
    _dotDynamic->SetLocalRotation(GetAngle(value));
}

// From a start of 360 degrees, an amount of 0.25 gives 270 clockwise and 450 the other way; 0
// gives the start angle itself.
float MapLevelPooledProgressBar::GetAngle(float amount) const {
    return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
}

void MapLevelPooledProgressBar::SetColor(Color color, bool isFront) {
    if (!isFront) {
        _background->SetColor(color);
        return;
    }
    _loadingBar->SetColor(color);
    for (Node* dot : {_dotStatic.Get(), _dotDynamic.Get()}) {
        if (auto* image = dot->GetComponent<engine::Image>()) image->SetColor(color);
    }
}

float MapLevelPooledProgressBar::FillAmount() const {
    return _loadingBar->Fill().amount;
}

// Level

MapLevelPooledVc* MapLevelPooledVc::Create(Node* parent) {
    constexpr Vec2 kSize{96, 96};
    Node* root = Node::Create("MapLevel", parent, false);
    root->SetSizeDelta(kSize);
    auto* view = root->AddComponent<MapLevelPooledVc>();

    // The pulse scales this node, so what should pulse goes under it; ring and badge hang from the
    // root and keep their size.
    Node* states = Child("States", root, kSize);
    view->_statesParent = states;
    // The pictures on top let pointers through, so this transparent image is what catches a press
    // anywhere in the 96 by 96 square.
    auto* hit = states->AddComponent<engine::Image>();
    hit->SetColor(Color::White().WithAlpha(0));
    auto* button = states->AddComponent<MapLevelButton>();
    button->pressed = {view, &MapLevelPooledVc::OnPointerDown};
    button->released = {view, &MapLevelPooledVc::OnPointerUp};
    view->_button = button;

    Node* content = Child("Content", states, {88, 88});
    view->_contentImage = content->AddComponent<engine::Image>();
    view->_contentImage->SetRaycastTarget(false);
    // A tick or a padlock reads the same way in a mirrored window.
    view->_contentImage->SetNeverMirrored(true);
    view->_innerImageHolder = Child("Inner", states, {0, 0});
    view->_innerSubImageHolder = Child("InnerSub", states, {0, 0});
    Node* text = Child("Text", states, {0, 0});
    text->Stretch();
    view->_textParent = text;

    Node* ring = Child("Progress", root, {112, 112});
    // Made once and shared by all levels, for back ring and bar alike. Radius 51 with a stroke of
    // 9 runs from 46.5 to 55.5, inside the half size of 56.
    static const SpritePtr ringSprite = engine::Sprites::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112">)"
        R"(<circle cx="56" cy="56" r="51" stroke="#FFFFFF" stroke-width="9" fill="none"/></svg>)",
        {.name = "map_level_ring"});
    auto* ringBack = ring->AddComponent<engine::Image>(ringSprite);
    ringBack->SetRaycastTarget(false);
    ringBack->SetColor(Color::Hex(0xFFFFFF, 0.33f));
    Node* barNode = Child("Bar", ring, {0, 0});
    barNode->Stretch();
    auto* bar = barNode->AddComponent<engine::Image>(ringSprite);
    bar->SetColor(Color::Hex(0x3DBB5E));
    bar->SetRaycastTarget(false);
    bar->SetFill({.method = engine::FillMethod::Radial, .amount = 0, .origin = engine::FillOrigin::Top});
    const auto dot = [ring](const char* name) {
        // A dot rides the ring: its image sits at the rim of a pivot that turns.
        Node* pivot = Child(name, ring, {0, 0});
        Node* mark = Child("Mark", pivot, {12, 12});
        mark->SetAnchoredPosition({0, 52});
        auto* image = mark->AddComponent<engine::RoundedImage>(engine::Corners(6));
        image->SetRaycastTarget(false);
        image->SetColor(Color::Hex(0x3DBB5E));
        return pivot;
    };
    auto* progress = ring->AddComponent<MapLevelPooledProgressBar>();
    progress->Bind(ringBack, bar, dot("DotStatic"), dot("DotDynamic"));
    view->_progressBar = progress;

    // The badge rests at its start height and rises from there as its medal is won: its holder lifts that height
    // back above the level, so a fresh view and one the pool hands on show it in one place, clear of the number.
    Node* badgeHolder = Child("BadgeHolder", root, {0, 0});
    badgeHolder->SetAnchors({0.5f, 1}, {0.5f, 1});
    Node* badge = Child("Badge", badgeHolder, {56, 56});
    Node* shadow = Child("Shadow", badge, {0, 0});
    shadow->Stretch();
    // Award pictures are square tiles: a disc clips each to the round medal that sits on the level's ring.
    Node* clip = Child("Clip", badge, {0, 0});
    clip->Stretch();
    clip->AddComponent<engine::RoundedImage>(engine::Corners(engine::Corners::kFull))->SetRaycastTarget(false);
    clip->AddComponent<engine::Mask>(false);
    Node* icon = Child("Icon", clip, {0, 0});
    icon->Stretch();
    view->_badge = badge->AddComponent<MapLevelPooledBadgeController>();
    view->_badge->Bind(badge, icon, shadow);

    root->SetActive(true);
    return view;
}

void MapLevelPooledVc::Initialize(std::shared_ptr<const MapLevelPooledSettingsCommon> settings) {
    if (_isInitialized || !settings) return;
    _settings = std::move(settings);
    // With a start height of -40 the holder goes to 40 and the badge to -40 inside it, which puts
    // it on the top edge; a finish height of 10 then ends 50 above.
    _badge->GetNode()->Parent()->SetAnchoredPosition({0, -_settings->badgeSettings.upPositionStart});
    _badge->Initialize(_settings->badgeSettings);
    _progressBar->Initialize();
    _isInitialized = true;
}

// The view keeps the pointer, so the record must stay alive until PooledDeactivate. The badge is
// set before the state because SetState hides it again for a Done level; the other way round a won
// medal would reappear.
void MapLevelPooledVc::PooledActivate(MapLevelPooledData* data) {
    _data = data;
    _badge->PooledActivate(data->badgeSprite, true);
    SetPosition();
    SetState(data->state, false, nullptr);
    _button->Clicked.Subscribe(this, &MapLevelPooledVc::OnClick);
}

// The state and a scale left by the pulse stay as they are: the next SetState looks at the old
// state and resets the scale.
void MapLevelPooledVc::PooledDeactivate() {
    _data = nullptr;
    _pulseTween.Kill();
    _badge->PooledDeactivate();
    _button->Clicked.Unsubscribe(this, &MapLevelPooledVc::OnClick);
}

void MapLevelPooledVc::OnDestroy() {
    _data = nullptr;
    _pulseTween.Kill();
}

void MapLevelPooledVc::SetPosition() {
    // One fraction serves as anchor and pivot: on the right, x = 1 puts the view's right edge on
    // the parent's, and a position of -20 leaves a gap of 20.
    const float x = _data->positioning == MapLevelAnchor::Left    ? 0
                    : _data->positioning == MapLevelAnchor::Right ? 1
                                                                  : 0.5f;
    Node* rt = Rt();
    rt->SetAnchors({x, 0}, {x, 0});
    rt->SetPivot({x, 0});
    rt->SetAnchoredPosition(_data->position);
}

void MapLevelPooledVc::SetState(MapLevelStateType state, bool isAnimated, Action onAnimationCallback) {
    _pulseTween.Kill();
    if (IsPulsingState(_state)) _statesParent->SetLocalScale(1.0f);
    _state = state;
    const bool clickable = _data && _data->HasClick();
    // Configure receives _text here, so a state that changes the number does so before calling
    // this. The ring goes off by default, and Current turns it back on afterwards.
    const auto show = [this](const MapLevelPooledStateConfiguratorSettings& look, bool interactable) {
        GetNode()->SetActive(true);
        Configure(look, _text);
        _progressBar->SetActive(false);
        _button->SetInteractable(interactable);
    };
    switch (state) {
        case MapLevelStateType::Hidden:
            GetNode()->SetActive(false);
            _button->SetInteractable(false);
            onAnimationCallback();
            return;
        case MapLevelStateType::Locked: show(_settings->stateLocked, false); break;
        case MapLevelStateType::Current: {
            _text = std::to_string((_data ? _data->indexGlobal : 0) + 1);
            show(_settings->stateCurrent, clickable);
            const float progress = _data ? _data->progress : 0;
            _progressBar->SetActive(progress != 0);
            if (progress != 0) _progressBar->SetProgress(progress);
            LaunchPulse();
            break;
        }
        case MapLevelStateType::Done:
            // Without a shown medal the badge is not animated, so the callback comes at once
            // instead of after an empty flight.
            show(_settings->stateDone, false);
            // The medal is won: the badge goes, and the caller waits for it.
            _badge->SetState(false, isAnimated && _badge->IsShown(), std::move(onAnimationCallback));
            return;
        case MapLevelStateType::NotPurchasedAndEnough:
            show(_settings->stateNotPurchasedEnough, false);
            LaunchPulse();
            break;
        case MapLevelStateType::NotPurchasedAndNotEnough:
            show(_settings->stateNotPurchasedNotEnough, false);
            LaunchPulse();
            break;
    }
    onAnimationCallback();
}

// Callers change the record first and then have the view follow it; without a record the present
// state is applied again.
void MapLevelPooledVc::ApplyState(bool animated, Action onDone) {
    SetState(_data ? _data->state : _state, animated, std::move(onDone));
}

void MapLevelPooledVc::LaunchPulse() {
    _pulseTween = tween::Scale(_statesParent, Vec2(_settings->animationScaleValue), _settings->animationScaleDuration)
                      .SetEase(_settings->animationScaleEase)
                      .SetRealTime()
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetLink(GetNode());
}

void MapLevelPooledVc::OnPointerDown() {
    // The button rests at full size while held; OnPointerUp applies the same state again, which
    // restarts the pulse.
    _pulseTween.Kill();
    if (_state == MapLevelStateType::Current) _statesParent->SetLocalScale(1.0f);
}

void MapLevelPooledVc::OnPointerUp() {
    SetState(_state, false, nullptr);
}

void MapLevelPooledVc::OnClick() {
    if (!_data || !_data->HasClick()) return;
    _data->onClickCallback(_data->indexGlobal, _data->indexStage, _data->indexLocal, _statesParent);
}

// Sets the parts anew, since the view may come from another state or record: parts the look lacks
// are switched off and kept for later.
void MapLevelPooledVc::Configure(const MapLevelPooledStateConfiguratorSettings& look, const std::string& text) {
    Node* content = _contentImage->GetNode();
    // With stretched anchors the size delta is added to the parent's size, so -8 in a parent 96
    // wide gives 88; with centred ones it is the size itself.
    if (look.contentIsFitInParent) {
        content->SetAnchors({0, 0}, {1, 1});
    } else {
        content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    content->SetSizeDelta(look.contentSize);
    _contentImage->SetSprite(look.contentSprite);
    _contentImage->SetColor(look.contentColor);

    const auto inner = [this](bool has, Ref<engine::Image>& image, Node* holder, const SpritePtr& sprite, Vec2 size,
                              Color color) {
        if (!has) return DisableInner(image);
        engine::Image* shown = GetOrCreateInner(image, holder);
        holder->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        holder->SetSizeDelta(size);
        shown->SetSprite(sprite);
        shown->SetColor(color);
    };
    inner(look.hasInner, _innerImage, _innerImageHolder, look.innerSprite, look.innerSize, look.innerColor);
    inner(look.hasInnerSub, _innerSubImage, _innerSubImageHolder, look.innerSubSprite, look.innerSubSize,
          look.innerSubColor);

    if (!look.hasText) return DisableText();
    GetOrCreateText()->SetText(text);
}

// The label is made at first need, from the template if the look has one, and later just switched
// on.
engine::Label* MapLevelPooledVc::GetOrCreateText() {
    if (_textInstance) {
        _textInstance->GetNode()->SetActive(true);
        return _textInstance;
    }
    if (_settings->textTemplate) {
        _textInstance = _settings->textTemplate(_textParent);
    } else {
        Node* node = Node::Create("Label", _textParent);
        _textInstance = node->AddComponent<engine::Label>();
    }
    Node* node = _textInstance->GetNode();
    node->Stretch();
    node->SetSizeDelta({0, 0});
    return _textInstance;
}

void MapLevelPooledVc::DisableText() {
    if (_textInstance) _textInstance->GetNode()->SetActive(false);
}

// The member comes by reference so the image made here is kept for later looks. It sits on the
// holder itself, so hiding the holder hides it.
engine::Image* MapLevelPooledVc::GetOrCreateInner(Ref<engine::Image>& image, Node* holder) {
    if (!image) {
        image = holder->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
    }
    holder->SetActive(true);
    return image;
}

void MapLevelPooledVc::DisableInner(const Ref<engine::Image>& image) {
    if (image) image->GetNode()->SetActive(false);
}

}  // namespace veltrix::map
