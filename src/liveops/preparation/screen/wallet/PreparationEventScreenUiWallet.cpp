/*
 * Shows a currency balance and animates spending it: units leave the wallet icon, gather at places
 * around it and then fly along curves to one or several targets. The template records the
 * gathering places in lists, one for each number of units. A spend picks and sorts a list, begins
 * a new sequence, adds the units to it, and finally adds the counter and the caller's callbacks.
 * All times are offsets within that one sequence, so the creation delays, the common flight start
 * and the flight orders must agree.
 */
#include "liveops/preparation/screen/wallet/PreparationEventScreenUiWallet.h"

#include <algorithm>
#include <cmath>

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "localization/Localize.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;

constexpr Color kWalletBack = Color::Hex(0x1E2A4D, 0.72f);
constexpr Color kWalletText = Color::Hex(0xFFFFFF);
// The side of a gathering place. Units copy their size from the place, so this is their size as
// well.
constexpr float kPoint = 34;
// Pieces a curve of the flight is measured in, which set the pace along it.
constexpr int kFlyPathResolution = 10;

/// Gathering places around the wallet, as offsets from its centre, with their creation and flight orders.
struct PointPlace {
    Vec2 offset;
    // Orders are multiplied by the settings' delays, so places with equal numbers start together.
    uint32_t create;
    uint32_t fly;
};

// Highest order first, with ties left as listed. Times come from the orders themselves, so sorting
// does not alter them; it decides which unit gets which index, and through GetTargetInd which
// target.
void SortByCreateOrder(std::vector<CurrencyFlyPoint>& points) {
    std::ranges::stable_sort(points, std::greater<>(), &CurrencyFlyPoint::CreateOrder);
}

}  // namespace

ui::Element PreparationEventScreenUiWallet::Template() {
    return ui::View<PreparationEventScreenUiWallet>(&PreparationEventScreenUiWallet::Compose);
}

ui::Element PreparationEventScreenUiWallet::Compose() {
    const auto points = [](std::vector<CurrencyFlyPoint>& list, std::vector<PointPlace> places) {
        std::vector<ui::Element> elements;
        for (const PointPlace& place : places) {
            list.push_back({nullptr, place.create, place.fly});
            // The index is captured, not a pointer to the entry, since a later push_back can move
            // the entries. The node is filled in only when the template is built; until then the
            // entry's TargetPosition is null.
            const size_t index = list.size() - 1;
            elements.push_back(ui::Element("Point")
                                   .Size(kPoint)
                                   .Offset(place.offset.x, place.offset.y)
                                   .Finish([&list, index](Node& node) { list[index].TargetPosition = &node; }));
        }
        return elements;
    };
    ui::Element gather = ui::Box().Name("FlyPoints").IgnoreInput();
    for (ui::Element& point : points(_oneKeyRtList, {{{0, -70}, 0, 0}})) gather.Add(point);
    for (ui::Element& point : points(_twoKeyRtList, {{{-36, -66}, 0, 0}, {{36, -66}, 1, 1}})) gather.Add(point);
    for (ui::Element& point : points(_threeKeyRtList, {{{-52, -58}, 0, 0}, {{0, -76}, 1, 1}, {{52, -58}, 2, 2}})) {
        gather.Add(point);
    }
    for (ui::Element& point : points(_multipleKeyRtList, {{{-78, -48}, 0, 0},
                                                          {{-40, -74}, 1, 1},
                                                          {{0, -84}, 2, 2},
                                                          {{40, -74}, 3, 3},
                                                          {{78, -48}, 4, 4},
                                                          {{0, -40}, 5, 5}})) {
        gather.Add(point);
    }
    for (ui::Element& point :
         points(_multipleKeyRtListTable,
                {{{-110, -30}, 0, 6}, {{110, -30}, 1, 6}, {{-120, -70}, 2, 7}, {{120, -70}, 3, 7}})) {
        gather.Add(point);
    }
    const ui::Element pill =
        ui::Panel({.color = kWalletBack, .radius = ui::kRound},
                  ui::Row({.spacing = 6, .padding = {10, 4}}, ui::Picture().Size(30).Into(_currencyIcon),
                          ui::Text("0", {.size = 20, .weight = FontWeight::Heavy, .color = kWalletText}).Into(_value)))
            .Height(40)
            .HugWidth();
    return ui::Box(pill, gather,
                   ui::Element("FlyLayer")
                       .Size(0)
                       .SortingOrder(0)
                       .IgnoreInput()
                       .Into(_animationRoot)
                       .Finish([this](Node& node) { _animationCanvas = node.GetComponent<Canvas>(); }))
        .Name("Wallet")
        .Hug()
        .Into(_root);
}

void PreparationEventScreenUiWallet::OnDestroy() {
    _sequence.Kill();
}

// A null currency icon leaves the shown one in place, while a null fly icon is stored and makes
// units fall back to the wallet's own sprite.
void PreparationEventScreenUiWallet::Configure(SpritePtr currencyIcon, SpritePtr flyIcon) {
    if (_currencyIcon && currencyIcon) _currencyIcon->SetSprite(std::move(currencyIcon));
    _flyIcon = std::move(flyIcon);
}

void PreparationEventScreenUiWallet::SetActive(bool active) {
    if (_root) _root->SetActive(active);
}

void PreparationEventScreenUiWallet::SetValue(int value) {
    _currentValue = value;
    if (_value) _value->SetText(std::to_string(value));
}

// Each unit is a child of the animation layer and is destroyed at the end of its flight, so the
// child count is the number still under way.
int PreparationEventScreenUiWallet::FlyingCount() const {
    return _animationRoot ? _animationRoot->ChildCount() : 0;
}

// Two curve pieces of three points each, with the piece's end first: the midpoint of p1 and p2,
// then p3. The start p1 is not in the list, as the unit already stands there. For (0, 0), (8, 16)
// and (20, 0) the points are (4, 8), (2, 2), (8.1, 16.2), (20, 0), (7.5, 15) and (19, 6).
std::vector<Vec2> PreparationEventScreenUiWallet::CreatePoints(Vec2 p1, Vec2 p2, Vec2 p3) {
    const Vec2 d = p2 - p1;
    return {(p1 + p2) * 0.5f,           {p1.x + d.x / 4, p1.y + d.y / 8},         {p2.x + 0.1f, p2.y + 0.2f}, p3,
            {p2.x - 0.5f, p2.y - 1.0f}, {p3.x - 1, p3.y + 0.375f * (p2.y - p3.y)}};
}

Vec2 PreparationEventScreenUiWallet::GetCorner(const Node& startRt, const Node& centerRt, const Node& targetRt,
                                               bool inverseCorner) const {
    // Bottom-left, top-left, top-right, bottom-right.
    const std::array<Vec2, 4> corners = startRt.WorldCorners();
    // A target to the left of the wallet gives the top-right corner, so the flight first swings
    // away from it: with the wallet at x 100 and the target at 40 the condition is true. The
    // inverse flag and Arabic each swap the side, and together they cancel out. Equal x counts as
    // not being to the left.
    const bool condition = (centerRt.Position().x > targetRt.Position().x) != inverseCorner;
    const bool right = localization::IsArabic() ? !condition : condition;
    return right ? corners[2] : corners[1];
}

// Shares six units among the targets. Three or more targets get 3, 2 and 1 units, and those from
// the fourth on get none here. With two targets the roundings of 0.25, 0.5 and 0.75 give 0, 0 and
// 1 under the default rounding to even, so five units go to the first and one to the second. The
// count must not be 0.
int PreparationEventScreenUiWallet::GetTargetInd(size_t targets, size_t i) {
    if (targets >= 3) return i < 3 ? 0 : i < 5 ? 1 : 2;
    if (i < 3) return 0;
    const float last = static_cast<float>(targets) - 1;
    if (i == 3) return static_cast<int>(std::nearbyint(last * 0.25f));
    if (i == 4) return static_cast<int>(std::nearbyint(last * 0.5f));
    if (i == 5) return static_cast<int>(std::nearbyint(last * 0.75f));
    return static_cast<int>(targets) - 1;
}

std::pair<Node*, Image*> PreparationEventScreenUiWallet::CreateFlyObject() {
    Node* node = Node::Create("FlyUnit", _animationRoot);
    node->SetLocalPosition({0, 0});
    node->SetLocalRotation(0);
    if (_currencyIcon) {
        const Node* icon = _currencyIcon->GetNode();
        // Takes over the anchors and pivot of the wallet icon, so that the same position puts the
        // unit exactly over it.
        node->SetAnchors(icon->AnchorMin(), icon->AnchorMax());
        node->SetPivot(icon->Pivot());
    }
    Image* image = node->AddComponent<Image>();
    // Units pass over other controls and must not catch their input.
    image->SetRaycastTarget(false);
    image->SetSprite(_flyIcon ? _flyIcon : _currencyIcon ? _currencyIcon->GetSprite() : nullptr);
    return {node, image};
}

void PreparationEventScreenUiWallet::InsertFlyTween(Sequence& sequence, Image* image, Node* rect, float delay,
                                                    std::vector<Vec2> path,
                                                    const EventPreparationWalletAnimationSettings& settings,
                                                    bool isArabic, bool additional) {
    // Arabic layouts mirror the unit by a negative x scale. Every scale set during the flight has
    // to carry that sign, or the picture would flip.
    const float mirror = isArabic ? -1.0f : 1.0f;
    const float targetScale = settings.FlyTargetScale;
    Sequence flight = Sequence::Create(rect);
    flight
        .AppendCallback({rect, [image, additional] { image->SetColor(Color::White().WithAlpha(additional ? 0 : 1)); }})
        .Append(
            tween::Path(rect, std::move(path), settings.FlyDuration, tween::PathType::CubicBezier, kFlyPathResolution)
                .SetEase(PreparationEventAnimationUtils::CreateCurve(settings.FlyStepEaseParams)));
    if (additional) {
        flight.Join(tween::Fade(image, 1, settings.FlyAdditionalFadeDuration).SetEase(A::DefaultCurve()));
    }
    flight
        .Insert(settings.FlyScaleDelay, tween::Float(rect, 0, 1, settings.FlyScaleDuration,
                                                     [rect, mirror, targetScale](float value) {
                                                         const float c = A::CustomFlyCurve().Evaluate(value);
                                                         // Blends from 1 to the target scale as the curve
                                                         // goes from 0 to 1: for a target of 0.5, a curve
                                                         // value of 0.5 gives 0.75.
                                                         const float s = 1 + (targetScale - 1) * c;
                                                         rect->SetLocalScale({mirror * s, s});
                                                     }))
        .Insert(settings.FlyFadeDelay, tween::Fade(image, 0, settings.FlyFadeDuration).SetEase(A::DefaultCurve()))
        .AppendCallback({rect, [rect] { Destroy(rect); }});
    sequence.Insert(delay, flight);
}

Sequence PreparationEventScreenUiWallet::BeginSpend(int sortingOrder,
                                                    const EventPreparationWalletAnimationSettings& settings) {
    if (_animationCanvas) _animationCanvas->SortAt(sortingOrder + settings.AdditionalSortingOrder);
    // Only one spend is animated at a time; a new one ends the sequence of the last.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    return _sequence;
}

void PreparationEventScreenUiWallet::FinishSpend(Sequence& sequence, float flyStart, int spendCurrencyValue,
                                                 Action tileLockerAnimationAction, Action sliderAction,
                                                 Action onCompleteAction,
                                                 const EventPreparationWalletAnimationSettings& settings,
                                                 int finalCurrencyValue) {
    sequence
        .Insert(0, tween::Float(this, static_cast<float>(finalCurrencyValue + spendCurrencyValue),
                                static_cast<float>(finalCurrencyValue), settings.FlyDuration,
                                [this](float value) { SetValue(static_cast<int>(std::nearbyint(value))); }))
        .InsertCallback(flyStart, tileLockerAnimationAction)
        .InsertCallback(flyStart + settings.FlyDuration + settings.FlyDelay, sliderAction)
        .OnComplete(onCompleteAction);
}

// Every unit has two phases: it grows and moves from the wallet icon to its gathering place, then
// waits for the common flight start plus its own delay. Positions are read here, once, so a target
// that moves later is not followed.
void PreparationEventScreenUiWallet::LaunchUnits(Sequence& sequence, const std::vector<CurrencyFlyPoint>& points,
                                                 const std::function<Node*(size_t)>& targetOf, float flyStart,
                                                 const EventPreparationWalletAnimationSettings& settings, bool rtl) {
    for (size_t i = 0; i < points.size(); ++i) {
        const CurrencyFlyPoint& point = points[i];
        Node* target = targetOf(i);
        // A skipped unit leaves no gap to fill, because the times of the others depend on their
        // own orders and not on the loop index.
        if (!point.TargetPosition || !target || !_currencyIcon) continue;
        auto [rect, image] = CreateFlyObject();
        // Zero scale hides the unit until its creation time comes.
        rect->SetLocalScale(0);
        rect->SetSize(point.TargetPosition->Size());
        rect->SetPosition(_currencyIcon->GetNode()->Position());
        const float at = settings.CreationDelay * static_cast<float>(point.CreateOrder);
        sequence
            .Insert(at,
                    tween::Scale(rect, Vec2(rtl ? -1 : 1, 1), settings.CreationFlyDuration).SetEase(A::DefaultCurve()))
            .Insert(at, tween::Move(rect, point.TargetPosition->Position(), settings.CreationFlyDuration)
                            .SetEase(A::DefaultCurve()));
        InsertFlyTween(sequence, image, rect, flyStart + settings.FlyDelay * static_cast<float>(point.FlyOrder),
                       CreatePoints(point.TargetPosition->Position(),
                                    GetCorner(*point.TargetPosition, *_root, *target, false), target->Position()),
                       settings, rtl, false);
    }
}

void PreparationEventScreenUiWallet::DoSpendAnimation(int sortingOrder, int spendCurrencyValue, Node* target,
                                                      Action tileLockerAnimationAction, Action sliderAction,
                                                      Action onCompleteAction,
                                                      const EventPreparationWalletAnimationSettings& settings,
                                                      int finalCurrencyValue) {
    // The list is copied, so sorting leaves the member alone. A spend of 1 or 2 shows that many
    // units, and other amounts show three.
    std::vector<CurrencyFlyPoint> points = spendCurrencyValue == 1   ? _oneKeyRtList
                                           : spendCurrencyValue == 2 ? _twoKeyRtList
                                                                     : _threeKeyRtList;
    SortByCreateOrder(points);
    Sequence sequence = BeginSpend(sortingOrder, settings);
    // The time at which the last unit has gathered. For three units, a creation time of 0.3 and a
    // delay of 0.1 it is 0.3 + 0.1 * 2 = 0.5.
    const float flyStart =
        settings.CreationFlyDuration + settings.CreationDelay * (static_cast<float>(points.size()) - 1);
    LaunchUnits(sequence, points, [target](size_t) { return target; }, flyStart, settings, localization::IsArabic());
    FinishSpend(sequence, flyStart, spendCurrencyValue, tileLockerAnimationAction, sliderAction, onCompleteAction,
                settings, finalCurrencyValue);
}

// Several targets share the six units of the larger list, whatever the amount spent.
void PreparationEventScreenUiWallet::DoSpendAnimation(int sortingOrder, int spendCurrencyValue,
                                                      const std::vector<Node*>& targets,
                                                      Action tileLockerAnimationAction, Action sliderAction,
                                                      Action onCompleteAction,
                                                      const EventPreparationWalletAnimationSettings& settings,
                                                      int finalCurrencyValue) {
    std::vector<CurrencyFlyPoint> points = _multipleKeyRtList;
    SortByCreateOrder(points);
    Sequence sequence = BeginSpend(sortingOrder, settings);
    const bool rtl = localization::IsArabic();
    const float flyStart =
        settings.CreationFlyDuration + settings.CreationDelay * (static_cast<float>(points.size()) - 1);
    // Without targets no unit flies, but the counter and the callbacks are still added below, so
    // the caller's flow completes.
    if (!targets.empty()) {
        LaunchUnits(
            sequence, points, [&targets](size_t i) { return targets[GetTargetInd(targets.size(), i)]; }, flyStart,
            settings, rtl);
    }
    // Tablets have room for two more units for each step from the fourth on.
    if (core::ScreenUtils::IsTablet() && !_multipleKeyRtListTable.empty()) {
        for (size_t t = 3; t < targets.size(); ++t) {
            for (size_t j = 0; j < 2; ++j) {
                // The fourth target takes entries 0 and 1, the fifth 2 and 3, and later targets
                // repeat the last entry.
                const size_t e = std::min(2 * (t - 3) + j, _multipleKeyRtListTable.size() - 1);
                const CurrencyFlyPoint& entry = _multipleKeyRtListTable[e];
                if (!entry.TargetPosition || !targets[t]) continue;
                auto [rect, image] = CreateFlyObject();
                // These units stand at their places from the start, without a creation step, so
                // they must be invisible until their flight fades them in.
                image->SetColor(Color::White().WithAlpha(0));
                rect->SetSize(entry.TargetPosition->Size());
                rect->SetLocalScale(Vec2(rtl ? -1 : 1, 1));
                rect->SetPosition(entry.TargetPosition->Position());
                // Flight orders 6 and 7 put these units behind the six regular ones, which use 0
                // to 5. The inverse flag bends their curves to the other side.
                InsertFlyTween(
                    sequence, image, rect, flyStart + settings.FlyDelay * static_cast<float>(entry.FlyOrder),
                    CreatePoints(entry.TargetPosition->Position(),
                                 GetCorner(*entry.TargetPosition, *_root, *targets[t], true), targets[t]->Position()),
                    settings, rtl, true);
            }
        }
    }
    FinishSpend(sequence, flyStart, spendCurrencyValue, tileLockerAnimationAction, sliderAction, onCompleteAction,
                settings, finalCurrencyValue);
}

}  // namespace veltrix::preparation
