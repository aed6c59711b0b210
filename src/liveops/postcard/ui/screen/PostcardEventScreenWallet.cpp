/*
 * Shows the key balance and animates its changes, with keys flying in as income or out to the
 * tiles they unlock. Awake finds the nodes that Template names, and Init then supplies the
 * settings, sprites and sorting order that the animations read. Income takes two calls,
 * PrepareAnimation for the starting pose and LaunchAnimationLogic for the flight, while a spend is
 * one DoSpendAnimation call for a single tile or for several. Both kinds write the number through
 * UpdateCurrencyValue and keep their sequence in a member, so that TryStopAnimation can jump it to
 * its end.
 */
#include "liveops/postcard/ui/screen/PostcardEventScreenWallet.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/PostcardLabelFont.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/screen/PostcardLevelView.h"

namespace veltrix::postcard {

namespace {

using Utils = PostcardAnimationUtils;

constexpr Color kKey = Color::Hex(0xFFC93C);
/// Straight pieces a segment of a fly's path is measured with; the eased time maps to the travelled length.
constexpr int kPathSubdivisions = 10;

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
// where std::round would give 3 and 4.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

}  // namespace

// Income flies.

Sequence PostcardMovesIncomeAnimation::ShowFlies(const Flies& flies) {
    // Builds one fly per fragment, all leaving from the stack and landing on the wallet's icon,
    // and returns the sequence for the caller to nest. Nothing is created when there are no
    // fragments, yet the completion action is still attached.
    const PostcardWalletAnimationSettings& s = *flies.settings;
    Sequence sequence = Sequence::Create(flies.start);
    sequence.SetLink(flies.start);
    if (flies.counterGroup) {
        // The previous income left the counter faded out, so it is made opaque again before its
        // new fade is queued.
        flies.counterGroup->SetAlpha(1);
        sequence.Insert(s.CounterHideDelay,
                        tween::Fade(flies.counterGroup, 0, s.CounterHideDuration).SetEase(Utils::DefaultCurve()));
    }
    const Vec2 start = flies.start->Position();
    const Vec2 end = flies.end->Position();
    // The bend of the path grows with the height to climb. From (0, 0) to (100, 200) it is 70,
    // which puts the control points at (-70, 70) and (30, 130), so the fly swings left before it
    // rises to the icon.
    const float a = 0.35f * (end.y - start.y);
    // A negative horizontal scale mirrors the picture for Arabic. The icon's pulse below carries
    // the same sign, or the tween would flip the icon.
    const float sign = flies.isArabic ? -1.0f : 1.0f;
    // Shared with the completion callback, which outlives this call. The references let it tell
    // flies that already destroyed themselves from those still there.
    auto made = std::make_shared<std::vector<Ref<Node>>>();
    for (int k = 0; k < int(flies.fragments.size()); ++k) {
        Node* fly = Node::Create("Fly", flies.parent);
        auto* image = fly->AddComponent<Image>();
        image->SetSprite(flies.flySprite);
        // All flies are created at once on top of the stack, so each stays transparent until its
        // own turn begins.
        image->SetColor(Color::White().WithAlpha(0));
        image->SetRaycastTarget(false);
        fly->SetLocalScale({sign, 1});
        fly->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        fly->SetPivot({0.5f, 0.5f});
        fly->SetSize(flies.start->Size());
        fly->SetPosition(start);
        made->emplace_back(fly);
        const uint32_t fragment = flies.fragments[size_t(k)];
        Sequence own = Sequence::Create(fly);
        own.SetLink(fly);
        own.AppendCallback({fly, [image, fragment, k, onStart = flies.onStartSpent] {
                                image->SetAlpha(1);
                                onStart(fragment, k);
                            }});
        // The path lists the end point first and its two control points after it; the start is
        // wherever the fly stands.
        own.Append(tween::Path(fly, {end, start + Vec2(-a, a), end + Vec2(-a, -a)}, s.FlyStepDuration,
                               tween::PathType::CubicBezier, kPathSubdivisions)
                       .SetEase(s.FlyStepEase()));
        own.Join(tween::SizeDelta(fly, flies.end->Size(), s.FlyStepDuration).SetEase(s.FlyStepEase()));
        own.AppendCallback({fly, [fly, fragment, k, onFinish = flies.onFinishSpent] {
                                // The arrival is reported before the fly is destroyed, since this
                                // callback is tied to the fly.
                                onFinish(fragment, k);
                                Destroy(fly);
                            }});
        // Fly k leaves k step delays after the first, so with k = 2 it waits for the stack's
        // showing and two more steps.
        sequence.Insert(s.StackShowDuration + float(k) * s.FlyStepDelay, own);
        // Each fly gives the icon one pulse made of two slots, up in slot 2k and down in slot 2k +
        // 1. Fly 1 thus uses slots 2 and 3, and the pulses follow one another without overlapping.
        sequence.Insert(
            s.BlanceIconScaleDelay + float(2 * k) * s.BlanceIconScaleDuration,
            tween::Scale(flies.end, {sign * s.BlanceIconScale, s.BlanceIconScale}, s.BlanceIconScaleDuration)
                .SetEase(Utils::DefaultCurve()));
        sequence.Insert(s.BlanceIconScaleDelay + float(2 * k + 1) * s.BlanceIconScaleDuration,
                        tween::Scale(flies.end, {sign, 1}, s.BlanceIconScaleDuration).SetEase(Utils::DefaultCurve()));
    }
    sequence.OnComplete({flies.start, [made, onComplete = flies.onComplete] {
                             // Removes whatever flies are left before the caller's action runs.
                             for (const Ref<Node>& fly : *made) {
                                 if (fly) Destroy(fly.Get());
                             }
                             onComplete();
                         }});
    return sequence;
}

// Wallet.

ui::Element PostcardEventScreenWallet::Template(const PostcardEventScreenWalletSettings& settings) {
    // Awake finds these nodes by their names and nesting, such as "Income/Content/Stack". A
    // renamed or moved node is simply not found, and the part that depends on it drops out without
    // an error.
    return ui::Box(
               // The key stands in the room that the wallet adds to its label: 24 points before it, 6 after.
               ui::Row({.padding = {24, 0, 6, 0}},
                       ui::Icon("vpn_key", 22, kKey).Name("Icon").Size(22).NeverMirrored().At(Align::Left, {1, 0}),
                       ui::Text("", {.size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false})
                           .Name("Value"))
                   .Name("Root")
                   .Size(60, settings.Height)
                   .Background({.color = Color::Hex(0x051242, 0.35f), .radius = ui::kRound}),
               ui::Element("Animation").Inset().IgnoreInput(),
               // The income's keys show under the wallet, clear of the countdown beside it.
               ui::Element("IncomeTarget").Size(0, 0).Offset(0, -90).IgnoreInput(),
               ui::Element("Income").Size(0, 0).IgnoreInput().Hidden().Add(ui::Element("Content").Size(120, 120).Add(
                   ui::Picture(ui::Art()).Name("Shadow").Size(96).Offset(0, -6),
                   ui::Picture(ui::Art()).Name("Large").Size(96), ui::Element("Stack").Size(48),
                   ui::Element("Counter")
                       .Size(48, 30)
                       .At(Align::Bottom, {0, -8})
                       .Background({.color = Color::Hex(0x34C759), .radius = ui::kRound})
                       .Add(ui::Text("",
                                     {.size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false})
                                .Name("Text")))),
               ui::Element("Flies").Inset().IgnoreInput())
        .Name("PostcardEventScreenWallet")
        .Size(120, settings.Height)
        .With<PostcardEventScreenWallet>(settings);
}

// Collects the nodes once. Optional parts may stay null, and the methods below test for them
// before use.
void PostcardEventScreenWallet::Awake() {
    Node* node = GetNode();
    _rootRectTransform = node->Find("Root");
    _walletCurrencyIcon = node->Find("Root/Icon");
    if (Node* value = node->Find("Root/Value")) _valueText = value->GetComponent<Label>();
    _valueFont = PostcardLabelFont(_valueText, localization::ProjectFontStyle::BodyBlack);
    _animationRoot = node->Find("Animation");
    _currencyAnimatedContentParent = node->Find("Income");
    _currencyAnimatedContentParentPositionTarget = node->Find("IncomeTarget");
    if (_currencyAnimatedContentParent) {
        _currencyContentCanvasGroup = _currencyAnimatedContentParent->GetOrAddComponent<CanvasGroup>();
    }
    _currencyRectTransform = node->Find("Income/Content/Stack");
    // Income lands on the wallet's own key icon, the same node from which the spent keys set out.
    _currencyTargetRectTransform = _walletCurrencyIcon;
    _currencyAnimatedParent = node->Find("Flies");
    if (Node* large = node->Find("Income/Content/Large")) _currencyAnimationImage = large->GetComponent<Image>();
    if (Node* shadow = node->Find("Income/Content/Shadow"))
        _currencyAnimationImageShadow = shadow->GetComponent<Image>();
    _currencyCounterRect = node->Find("Income/Content/Counter");
    if (_currencyCounterRect) {
        _currencyCounterCanvasGroup = _currencyCounterRect->GetOrAddComponent<CanvasGroup>();
        if (Node* text = _currencyCounterRect->Find("Text")) _currencyCounterText = text->GetComponent<Label>();
        _currencyCounterFont = PostcardLabelFont(_currencyCounterText, localization::ProjectFontStyle::BodyBlack);
    }
}

// The settings and sprites are kept as pointers, not copied, so the caller must keep both alive
// for as long as the wallet animates.
void PostcardEventScreenWallet::Init(int sortingOrder, const PostcardWalletAnimationSettings* settings,
                                     const PostcardWalletAnimationSprites* sprites, uint32_t eventId) {
    _sortingOrder = sortingOrder;
    // Without settings the animations read the defaults: each of them reads the settings and would crash on none.
    _settings = settings ? settings : &_defaults;
    _sprites = sprites;
    _eventId = eventId;
    // The layer for spent keys gets its own canvas order, counted from the screen's, so that the
    // keys can be drawn apart from the wallet's other content.
    if (settings && _animationRoot) {
        Canvas* canvas = _animationRoot->GetOrAddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SortAt(sortingOrder + settings->AdditionalSortingOrder);
    }
}

// Hiding leaves the last number in place; the value passed along is used only when the wallet is
// active.
void PostcardEventScreenWallet::SetState(bool active, uint32_t value) {
    GetNode()->SetActive(active);
    if (active) UpdateCurrencyValue(value);
}

// Without a controller or a localization the answer is false, and the animations use the
// unmirrored layout.
bool PostcardEventScreenWallet::IsArabic() const {
    PostcardController* controller = PostcardController::Instance();
    return controller && controller->Localization() && controller->Localization()->IsArabic();
}

void PostcardEventScreenWallet::UpdateCurrencyValue(uint32_t value) {
    // The countdown reports a value on each step, many of which round to the same number.
    // Returning here saves setting the text and measuring it again.
    if (_currentValue == value) return;
    _currentValue = value;
    if (!_valueText) return;
    _valueText->SetText(std::to_string(value));
    if (_valueFont) _valueFont->Start();
    if (_rootRectTransform) {
        // The pill follows its number: the width is measured after the new text and font are
        // applied, and the fixed extra width leaves room for the key.
        _rootRectTransform->SetSize({_valueText->PreferredWidth() + _layout.AdditionalWidth, _layout.Height});
    }
}

const std::string& PostcardEventScreenWallet::ValueText() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    return _valueText ? _valueText->Text() : kNone;
}

const std::string& PostcardEventScreenWallet::IncomeCounterText() const {
    static const std::string kNone;
    return _currencyCounterText ? _currencyCounterText->Text() : kNone;
}

// Splits an amount into at most `fragmentsLimit` parts that add up to it. With a limit of 5, 17
// gives 3, 3, 3, 3 and 5, the last part taking the remainder, while 3 gives three ones. An amount
// of 0 gives an empty list, and so does a limit of 0, which is caught first because the division
// needs a nonzero limit.
std::vector<uint32_t> PostcardEventScreenWallet::GetFragments(uint32_t totalAmount, uint32_t fragmentsLimit) {
    if (fragmentsLimit == 0) return {};
    if (fragmentsLimit < totalAmount) {
        std::vector<uint32_t> fragments(fragmentsLimit, totalAmount / fragmentsLimit);
        fragments.back() += totalAmount % fragmentsLimit;
        return fragments;
    }
    return std::vector<uint32_t>(totalAmount, 1);
}

// Tells which tile the main fly `i` goes to, for at least one target. With three or more targets,
// flies 0 to 2 go to tile 0, flies 3 and 4 to tile 1, and the rest to tile 2; tiles beyond the
// third get no main fly.
int PostcardEventScreenWallet::GetTargetInd(int targetsCount, int i) {
    if (targetsCount >= 3) return i <= 2 ? 0 : i <= 4 ? 1 : 2;
    if (i == 0) return 0;
    static constexpr std::array<float, 5> kShares{0.18f, 0.36f, 0.55f, 0.73f, 0.81f};
    // Reached with one or two targets. With two, the shares round to 0, 0, 1, 1 and 1, so flies 0
    // to 2 go to the first tile and the later ones to the second; with one, each result is 0.
    if (i <= 5) return int(RoundHalfEven(float(targetsCount - 1) * kShares[size_t(i - 1)]));
    return targetsCount - 1;
}

// Puts the income group into its starting pose: active, transparent, at its target place and at
// 0.6 of its size. LaunchAnimationLogic fades and grows it from there, so this has to be called
// first.
void PostcardEventScreenWallet::PrepareAnimation(uint32_t value) {
    if (!_currencyRectTransform || !_currencyAnimatedContentParent) return;
    // Both nodes are switched on again because the previous income switched them off at its end.
    _currencyRectTransform->SetActive(true);
    _currencyAnimatedContentParent->SetActive(true);
    Canvas* canvas = _currencyAnimatedContentParent->Parent()
                         ? _currencyAnimatedContentParent->Parent()->GetComponent<Canvas>()
                         : nullptr;
    // A canvas already on the parent is reused and only has its order changed; the group gets one
    // of its own when the parent has none.
    if (!canvas) {
        canvas = _currencyAnimatedContentParent->GetOrAddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
    }
    canvas->SortAt(_sortingOrder + _settings->AdditionalSortingOrder);
    if (_sprites && _currencyAnimationImage) _currencyAnimationImage->SetSprite(_sprites->CurrencyIconLarge);
    if (_sprites && _currencyAnimationImageShadow) {
        _currencyAnimationImageShadow->SetSprite(_sprites->CurrencyIconLargeShadow);
    }
    if (_currencyCounterText && _currencyCounterRect) {
        // "+#": no digit for 0.
        _currencyCounterText->SetText(value == 0 ? "+" : "+" + std::to_string(value));
        if (_currencyCounterFont) _currencyCounterFont->Start();
        // Measured after the text and font are set. The counter gets the offset on both sides, so
        // a text 20 wide with an offset of 8 makes a counter 36 wide.
        const float p = _currencyCounterText->PreferredWidth();
        _currencyCounterRect->SetWidth(p + 2 * _layout.CurrencyCounterOffset);
        _currencyCounterText->GetNode()->SetWidth(p);
    }
    if (_currencyContentCanvasGroup) _currencyContentCanvasGroup->SetAlpha(0);
    if (_currencyAnimatedContentParentPositionTarget) {
        _currencyAnimatedContentParent->SetPosition(_currencyAnimatedContentParentPositionTarget->Position());
    }
    _currencyAnimatedContentParent->SetLocalScale(0.6f);
}

// Flies the prepared income into the wallet. The number starts from `startValue`, grows by a
// fragment with each landing, and is set to `endValue` at the close.
void PostcardEventScreenWallet::LaunchAnimationLogic(uint32_t startValue, uint32_t value, uint32_t endValue) {
    if (!_currencyRectTransform || !_currencyTargetRectTransform) return;
    const std::vector<uint32_t> fragments = GetFragments(value, _settings->FragmentsLimit);
    Sequence sequence = Sequence::Create(GetNode());
    sequence.SetLink(GetNode());
    sequence.SetId(GetNode());
    sequence.SetEase(Ease::Linear);
    if (_currencyContentCanvasGroup) {
        sequence.Insert(0, tween::Fade(_currencyContentCanvasGroup, 1, 0.3f).SetEase(Utils::DefaultCurve()));
    }
    sequence.Insert(0, tween::Scale(_currencyAnimatedContentParent, 1, 0.3f).SetEase(Utils::ScaleCurve()));
    // Shared because the running total must survive from one landing to the next. From 10, an
    // income of 17 in five fragments shows 13, 16, 19, 22 and 27.
    auto shown = std::make_shared<uint32_t>(startValue);
    const auto count = int(fragments.size());
    Ref<Node> stack = _currencyRectTransform;
    PostcardMovesIncomeAnimation::Flies flies{
        .start = _currencyRectTransform,
        .end = _currencyTargetRectTransform,
        .counterGroup = _currencyCounterCanvasGroup,
        .fragments = fragments,
        .flySprite = _sprites ? _sprites->CurrencyIconLarge : nullptr,
        .parent = _currencyAnimatedParent,
        .settings = _settings,
        .onStartSpent = {this,
                         [stack, count](uint32_t, int index) {
                             // The stack disappears as the last fly leaves it. The captured
                             // reference is tested because the node may be gone by then.
                             if (index + 1 == count && stack) stack->SetActive(false);
                         }},
        .onFinishSpent = {this,
                          [this, shown](uint32_t fragment, int) {
                              *shown += fragment;
                              // Goes through the running total and not through the label, so the
                              // steps do not depend on what the wallet showed before.
                              UpdateCurrencyValue(*shown);
                              PostcardController* controller = PostcardController::Instance();
                              if (controller && controller->Sounds()) {
                                  controller->Sounds()->PlaySound(_eventId,
                                                                  PostcardCommonSoundPlacement::event_postcard_coin);
                              }
                          }},
        .onComplete = {this, [this, endValue] { UpdateCurrencyValue(endValue); }},
        .isArabic = IsArabic()};
    sequence.Insert(0, PostcardMovesIncomeAnimation::ShowFlies(flies));
    // Switches the group off for the next PrepareAnimation. It also runs when the animation is
    // jumped to its end.
    sequence.OnComplete({this, [this] {
                             if (_currencyRectTransform) _currencyRectTransform->SetActive(false);
                             if (_currencyAnimatedContentParent) _currencyAnimatedContentParent->SetActive(false);
                         }});
    _getRewardAnimationSequence = sequence;
}

// Makes a bare fly for the spend animations. The caller still has to give it a size, scale and
// position, and the tween it is handed to destroys it at the end of the flight.
std::pair<Node*, Image*> PostcardEventScreenWallet::CreateFlyObject() {
    Node* fly = Node::Create("Fly", _animationRoot);
    fly->SetLocalPosition({0, 0});
    fly->SetLocalRotation(0);
    auto* image = fly->AddComponent<Image>();
    image->SetSprite(_sprites ? _sprites->CurrencyIcon : nullptr);
    image->SetRaycastTarget(false);
    if (_walletCurrencyIcon) {
        // Sharing the icon's anchors and pivot makes a fly that is placed at the icon's position
        // sit exactly over it.
        fly->SetAnchors(_walletCurrencyIcon->AnchorMin(), _walletCurrencyIcon->AnchorMax());
        fly->SetPivot(_walletCurrencyIcon->Pivot());
    }
    return {fly, image};
}

Vec2 PostcardEventScreenWallet::GetCorner(const Rect& startRt, bool isArabic) {
    // The top-right corner, or the top-left one in a mirrored layout.
    return {isArabic ? startRt.x : startRt.x + startRt.width, startRt.y + startRt.height};
}

std::array<Vec2, 6> PostcardEventScreenWallet::CreatePoints(Vec2 point1, Vec2 point2, Vec2 point3) const {
    // Describes two curves, from `point1` to `point2` and on to `point3`, each as an end point and
    // two control points. `point1` is not in the list, so the fly must stand there when the path
    // starts. For (0, 0), (10, 10) and (50, -30), the controls are (5, 5) and (5, 10), then (30,
    // 10) and (30, -10). The controls on either side of `point2` share its height, so the path
    // passes it level.
    const Vec2 middle1 = (point1 + point2) * 0.5f;
    const Vec2 middle2 = (point2 + point3) * 0.5f;
    return {point2,
            middle1,
            Vec2(middle1.x, point2.y),
            point3,
            Vec2(point2.x + std::abs(point2.x - point3.x) / 2, point2.y),
            middle2};
}

// Queues the flight of a main key, which shrinks and fades on the way and destroys itself at the
// end. The scale is read here and not when the flight begins, so the caller must set it
// beforehand.
void PostcardEventScreenWallet::InsertFlyTween(Sequence& sequence, Node* fly, Image* image, float delay,
                                               const std::array<Vec2, 6>& points, bool isArabic) const {
    const PostcardWalletAnimationSettings& s = *_settings;
    const Vec2 s0 = fly->LocalScale();
    const Curve scaleCurve = Utils::CreateCurve(s.FlyEaseParams);
    const Vec2 target(isArabic ? -0.3f : 0.3f, 0.3f);
    Sequence inner = Sequence::Create(fly);
    inner.SetLink(fly);
    inner.InsertCallback(0, {fly, [image] { image->SetColor(Color::White()); }});
    inner.Append(tween::Path(fly, std::vector<Vec2>(points.begin(), points.end()), s.FlyDuration,
                             tween::PathType::CubicBezier, kPathSubdivisions)
                     .SetEase(Utils::CreateCurve(s.FlyStepEaseParams)));
    // The linear ease leaves the shaping to the curve. From scale 1, a curve value of 0.5 gives 1
    // + (0.3 - 1) * 0.5 = 0.65; mirrored, the horizontal part runs to -0.3 and gives -0.65.
    inner.Insert(s.FlyScaleDelay, tween::Float(fly, 0, 1, s.FlyScaleDuration, [fly, s0, target, scaleCurve](float a) {
                                      fly->SetLocalScale(s0 + (target - s0) * scaleCurve.Evaluate(a));
                                  }).SetEase(Ease::Linear));
    inner.Insert(s.FlyFadeDelay, tween::Fade(image, 0, s.FlyFadeDuration).SetEase(Utils::DefaultCurve()));
    inner.AppendCallback({fly, [fly] { Destroy(fly); }});
    sequence.Insert(delay, inner);
}

// Queues the flight of an extra key. It differs from a main key in fading in as it leaves, and in
// scaling from full size to the configured one whatever its current scale.
void PostcardEventScreenWallet::InsertAdditionalFlyTween(Sequence& sequence, Node* fly, Image* image, float delay,
                                                         const std::array<Vec2, 6>& points, bool isArabic) const {
    const PostcardWalletAnimationSettings& s = *_settings;
    const float sign = isArabic ? -1.0f : 1.0f;
    const float targetScale = s.FlyTargetScale;
    Sequence inner = Sequence::Create(fly);
    inner.SetLink(fly);
    inner.InsertCallback(0, {fly, [image] { image->SetColor(Color::White().WithAlpha(0)); }});
    inner.Append(tween::Path(fly, std::vector<Vec2>(points.begin(), points.end()), s.FlyDuration,
                             tween::PathType::CubicBezier, kPathSubdivisions)
                     .SetEase(Utils::CreateCurve(s.FlyStepEaseParams)));
    inner.Join(tween::Fade(image, 1, s.FlyAdditionalFadeDuration).SetEase(Utils::DefaultCurve()));
    inner.Insert(s.FlyScaleDelay, tween::Float(fly, 0, 1, s.FlyScaleDuration, [fly, sign, targetScale](float a) {
                     const float c = Utils::CustomFlyCurve().Evaluate(a);
                     // The sign is kept throughout, so a mirrored key does not flip. With a target
                     // of 0.5 and a curve value of 0.5, the mirrored scale is (-0.75, 0.75).
                     fly->SetLocalScale({sign + (sign * targetScale - sign) * c, 1 + (targetScale - 1) * c});
                 }));
    inner.Insert(s.FlyFadeDelay, tween::Fade(image, 0, s.FlyFadeDuration).SetEase(Utils::DefaultCurve()));
    inner.AppendCallback({fly, [fly] { Destroy(fly); }});
    sequence.Insert(delay, inner);
}

// A mark's place is an offset from the key icon to its centre, while the result holds the lower
// corner. An icon at (100, 50), an offset of (20, -30) and a size of 40 by 40 give the corner
// (100, 0).
Rect PostcardEventScreenWallet::PointRect(const CurrencyFlyPoint& point) const {
    const Vec2 origin = _walletCurrencyIcon ? _walletCurrencyIcon->Position() : GetNode()->Position();
    const Vec2 centre = origin + point.TargetPosition.Position;
    const Vec2 size = point.TargetPosition.Size;
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Takes the balance after the spend and counts down to it. With 4 left after spending 3 the number
// runs from 7 to 4, over the time of one flight and from the very start of the sequence.
void PostcardEventScreenWallet::AddCountdown(Sequence& sequence, uint32_t finalValue, uint32_t spend) {
    sequence.Insert(0, tween::Float(GetNode(), float(finalValue + spend), float(finalValue), _settings->FlyDuration,
                                    [this](float value) { UpdateCurrencyValue(uint32_t(RoundHalfEven(value))); }));
}

// Adds one key to `_spendSequence`, which must have been created already, and returns the time at
// which its flight starts. CreateOrder spaces the growing and FlyOrder the leaving, so the two
// orders may differ.
float PostcardEventScreenWallet::InsertMainFly(const CurrencyFlyPoint& point, float stageDelay, Vec2 target,
                                               bool isArabic) {
    const PostcardWalletAnimationSettings& s = *_settings;
    auto [fly, image] = CreateFlyObject();
    fly->SetSize({0, 0});
    if (_walletCurrencyIcon) fly->SetPosition(_walletCurrencyIcon->Position());
    // Set before InsertFlyTween, which takes the current scale as the start of its shrinking.
    fly->SetLocalScale({isArabic ? -1.0f : 1.0f, 1});
    // It grows into its mark first, then leaves from the mark's corner.
    const Rect rect = PointRect(point);
    const Vec2 centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const float at = s.CreationDelay * float(point.CreateOrder);
    _spendSequence.Insert(
        at, tween::SizeDelta(fly, {rect.width, rect.height}, s.CreationFlyDuration).SetEase(Utils::DefaultCurve()));
    _spendSequence.Insert(at, tween::Move(fly, centre, s.CreationFlyDuration).SetEase(Utils::DefaultCurve()));
    const float start = stageDelay + s.FlyDelay * float(point.FlyOrder);
    // The centre serves as the path's start because the creation move above has brought the key
    // there by then.
    InsertFlyTween(_spendSequence, fly, image, start, CreatePoints(centre, GetCorner(rect, isArabic), target),
                   isArabic);
    return start;
}

void PostcardEventScreenWallet::DoSpendAnimation(uint32_t finalCurrencyValue, uint32_t spendCurrencyValue, Node* target,
                                                 Action tileLockerAnimationAction, Action buttonUnlockAction,
                                                 Action onCompleteAction, Action onKill) {
    const PostcardWalletAnimationSettings& s = *_settings;
    // The amount picks a layout of marks: 1, 2, or the one for three keys, which also serves
    // larger amounts. The countdown still shows the true amount.
    std::vector<CurrencyFlyPoint> points = spendCurrencyValue == 1   ? _layout.OneKeyRtList
                                           : spendCurrencyValue == 2 ? _layout.TwoKeyRtList
                                                                     : _layout.ThreeKeyRtList;
    // Sets the order in which the nodes are made and thus their place among siblings. The timing
    // is not affected, since it is worked out from each mark's own order numbers.
    std::ranges::stable_sort(points, std::greater{}, &CurrencyFlyPoint::CreateOrder);
    const auto n = float(points.size());
    _spendSequence = Sequence::Create(GetNode());
    _spendSequence.SetLink(GetNode());
    // The time at which the marks are done growing, plus a pause. Three marks created one after
    // another add two creation delays, the first one starting at once.
    const float stageDelay = s.FlyStageDelay + s.CreationFlyDuration + s.CreationDelay * (n - 1);
    const bool isArabic = IsArabic();
    float lastStart = 0;
    const Vec2 targetPosition = target ? target->Position() : GetNode()->Position();
    for (const CurrencyFlyPoint& point : points) {
        // Flights need not start in the order of this loop, so the latest start is kept to find
        // when the last key lands.
        lastStart = std::max(lastStart, InsertMainFly(point, stageDelay, targetPosition, isArabic));
    }
    AddCountdown(_spendSequence, finalCurrencyValue, spendCurrencyValue);
    // The locker reacts after the last key has landed, whereas the button's action is timed from
    // the start of the flights, so the two do not wait for each other.
    _spendSequence.InsertCallback(lastStart + s.FlyDuration + s.LockerTopJumpDelay, tileLockerAnimationAction);
    _spendSequence.InsertCallback(stageDelay + s.SelectNextDelay, buttonUnlockAction);
    _spendSequence.OnComplete(onCompleteAction);
    // Set for the one-tile spend alone; the spend for several tiles has no kill action.
    _spendSequence.OnKill(onKill);
}

void PostcardEventScreenWallet::DoSpendAnimation(uint32_t finalCurrencyValue, uint32_t spendCurrencyValue,
                                                 const std::vector<PostcardLevelView*>& targets,
                                                 Action tileLockerAnimationAction, Action sliderAction,
                                                 Action onCompleteAction) {
    // Without targets nothing is created and none of the three actions runs, so a caller cannot
    // count on them for an empty list.
    if (targets.empty()) return;
    const PostcardWalletAnimationSettings& s = *_settings;
    std::vector<CurrencyFlyPoint> points = _layout.MultipleKeyRtList;
    std::ranges::stable_sort(points, std::greater{}, &CurrencyFlyPoint::CreateOrder);
    const auto n = float(points.size());
    _spendSequence = Sequence::Create(GetNode());
    _spendSequence.SetLink(GetNode());
    const float stageDelay = s.FlyStageDelay + s.CreationFlyDuration + s.CreationDelay * (n - 1);
    const bool isArabic = IsArabic();
    // A missing tile or locker sends the key to the origin instead of reading through null.
    const auto lockerOf = [](PostcardLevelView* view) {
        Node* locker = view ? view->LockerRt() : nullptr;
        return locker ? locker->Position() : Vec2(0);
    };
    for (int i = 0; i < int(points.size()); ++i) {
        // The main keys cover at most the first three tiles, as GetTargetInd shares them out.
        InsertMainFly(points[size_t(i)], stageDelay, lockerOf(targets[size_t(GetTargetInd(int(targets.size()), i))]),
                      isArabic);
    }
    // A layout without batch points makes no extra flies: the cursor would index an empty list.
    if (targets.size() >= 4 && !_layout.MultipleKeyRtListBatch.empty()) {
        size_t cursor = 0;
        // Tiles from the fourth on get two extra keys each, so five targets make four. The cursor
        // goes round the batch points: with three of them, those four keys use points 0, 1, 2 and
        // 0.
        for (size_t k = 3; k < targets.size(); ++k) {
            for (int twice = 0; twice < 2; ++twice) {
                const CurrencyFlyPoint& point = _layout.MultipleKeyRtListBatch[cursor];
                auto [fly, image] = CreateFlyObject();
                fly->SetAsFirstSibling();
                // These keys do not grow out of the icon. They stand at their marks at full size
                // from the beginning and must stay unseen until their flight fades them in.
                image->SetColor(Color::White().WithAlpha(0));
                const Rect rect = PointRect(point);
                const Vec2 centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
                fly->SetSize({rect.width, rect.height});
                fly->SetLocalScale({isArabic ? -1.0f : 1.0f, 1});
                fly->SetPosition(centre);
                InsertAdditionalFlyTween(_spendSequence, fly, image,
                                         stageDelay + s.FlyAddtitionalsDelay + s.FlyDelay * float(point.FlyOrder),
                                         CreatePoints(centre, GetCorner(rect, isArabic), lockerOf(targets[k])),
                                         isArabic);
                cursor = (cursor + 1) % _layout.MultipleKeyRtListBatch.size();
            }
        }
    }
    AddCountdown(_spendSequence, finalCurrencyValue, spendCurrencyValue);
    // Here the lockers start with the flights, not after the landing as for one tile, and the
    // slider follows once a flight and one fly delay have passed.
    _spendSequence.InsertCallback(stageDelay, tileLockerAnimationAction);
    _spendSequence.InsertCallback(stageDelay + s.FlyDuration + s.FlyDelay, sliderAction);
    _spendSequence.OnComplete(onCompleteAction);
}

// Settles both animations at once, leaving the number at its final value.
void PostcardEventScreenWallet::TryStopAnimation() {
    // Jumping to the end runs the completion actions, and the one-tile spend's kill action too.
    _getRewardAnimationSequence.Complete();
    // Completing has to come before killing, since killing alone would skip the completion actions
    // and leave the caller's flow unfinished. An income started by such an action would land in
    // this same member and be killed here.
    _getRewardAnimationSequence.Kill();
    _spendSequence.Complete();
    _spendSequence.Kill();
    // The handles are emptied so that a later call does not reach the finished sequences again.
    _getRewardAnimationSequence = nullptr;
    _spendSequence = nullptr;
}

}  // namespace veltrix::postcard
