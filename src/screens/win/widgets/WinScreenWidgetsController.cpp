/*
 * Builds the win screen's cards from a list of widget data, puts them up in order and plays their
 * animations. Initialize comes first; then ShowWidgetsAnimated rebuilds the cards and slides them
 * in, or CreateAllWidgets followed by ShowWidgets puts them up at once. Shared animations start as
 * their card appears and may overlap, while isolated ones queue until the shared ones have ended
 * and then run one at a time. The subscribed and screen-shown states are remembered, so that a
 * card made later is brought to the same state. Loops run over copies, since a card may be
 * withdrawn meanwhile.
 */
#include "screens/win/widgets/WinScreenWidgetsController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/runtime/RoutineManager.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "game_services/AnimationConstants.h"
#include "ui/kit/device/DeviceSpecificValue.h"
#include "ui/kit/layout/ScrollRectExtensions.h"

namespace veltrix::screens {

using game_services::WidgetData;
using game_services::curves::DefaultCurve;

namespace {

constexpr float kWidgetsCreationDelay = 0.1f;
constexpr float kWidgetShowDuration = 0.3f;
constexpr float kScrollFocusDuration = 1;
constexpr Vec2 kWidgetsPositionAppearOffset{0, 24};

void SlideIn(const widgets::AbstractWidgetController& widget) {
    Node* const content = widget.ContentParent();
    // The current place becomes the end of the slide, so the content must be at rest here: called
    // in the middle of a slide, this would settle the card off its place.
    const Vec2 place = content->AnchoredPosition();
    tween::AnchorPos(content, place, kWidgetShowDuration)
        .From(place + kWidgetsPositionAppearOffset)
        .SetEase(DefaultCurve());
    tween::Fade(widget.Group(), 1, kWidgetShowDuration).From(0).SetEase(DefaultCurve());
}

bool IsAnyFingerDown() {
    return !Input::Touches().empty();
}

}  // namespace

ui::Element WinScreenWidgetsController::Template() {
    return ui::Column({.spacing = 10}).Name("Widgets").With<WinScreenWidgetsController>().MaxWidth(343.0f);
}

// Positions count from 1 in the order of showing; -1 marks a card whose node is inactive. Data
// without analytics is left alone.
void WinScreenWidgetsController::WidgetWrap::SetPosition(int position) const {
    if (controllerData->analyticsData) controllerData->analyticsData->widgetPosition = position;
}

// Being a copy, it lets a caller's loop go on while a widget's callback changes _widgetsInstances.
// Entries of destroyed widgets are only left out of the copy; the member keeps them.
std::vector<WinScreenWidgetsController::WidgetWrap> WinScreenWidgetsController::LiveWidgets() const {
    std::vector<WidgetWrap> live = _widgetsInstances;
    std::erase_if(live, [](const WidgetWrap& wrap) { return !wrap.widgetInstance; });
    return live;
}

void WinScreenWidgetsController::Initialize(std::vector<WidgetData> widgetsData, ScrollView* scrollRect) {
    if (std::exchange(_isInitialized, true)) return;
    _widgetsData = std::move(widgetsData);
    _scrollRect = scrollRect;
}

void WinScreenWidgetsController::Subscribe() {
    // The exchange sets the flag and returns its old value, so a repeated call does nothing and no
    // widget is subscribed twice. CreateWidget reads the flag for cards that come later.
    if (std::exchange(_isSubscribed, true)) return;
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->Subscribe();
}

void WinScreenWidgetsController::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->Unsubscribe();
}

void WinScreenWidgetsController::OnScreenShow() {
    if (std::exchange(_isScreenShown, true)) return;
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->OnScreenShow();
}

void WinScreenWidgetsController::OnScreenHide() {
    if (!std::exchange(_isScreenShown, false)) return;
    // Stopping the routine also drops its completion: whoever waits for it is not called.
    _widgetsShowRoutine.Stop();
    for (const WidgetWrap& wrap : LiveWidgets()) {
        wrap.widgetInstance->OnScreenHide();
        tween::Kill(wrap.widgetInstance->GetNode());
    }
}

void WinScreenWidgetsController::OnOrientationChanged() {
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->OnOrientationChanged();
}

void WinScreenWidgetsController::SetAnimationFreezeFlag(AnimationFreezeFlags flag, bool value) {
    const int bit = static_cast<int>(flag);
    // Each flag is one bit, so the reasons add up and go separately: with both set the value is 3,
    // and clearing IsAnimationInProgress gives 3 & ~2 = 1, which still holds the queue.
    _animationFreezeFlags = value ? _animationFreezeFlags | bit : _animationFreezeFlags & ~bit;
}

WinScreenWidgetsController::WidgetWrap WinScreenWidgetsController::CreateWidget(const WidgetData& data) {
    const auto& [widgetTemplate, controllerData] = *data.widgetDataPair;
    Widget* const widget = widgetTemplate.Instantiate<Widget>(GetNode());
    if (!widget) return {};

    const widgets::QuilWidgetId id = controllerData->id;
    Node& node = *widget->GetNode();
    node.SetName(fmt::format("{}_[{}.{}.{}]", node.Name(), id.SystemId(), id.SubsystemId(), id.ItemId()));
    widget->Initialize(controllerData);
    // A copy and not a reference into the vector, which would dangle if a call below made the
    // vector grow or erased from it.
    const WidgetWrap wrap = _widgetsInstances.emplace_back(controllerData, widget);
    if (_isScreenShown) widget->OnScreenShow();
    if (_isSubscribed) widget->Subscribe();
    // Hidden before the events are watched, so that this first hide raises no LayoutChanged. The
    // card stays hidden until a show method asks for it.
    widget->Hide();
    for (Event<>* event : {&widget->OnShow, &widget->OnHide, &widget->HeightChanged}) {
        event->Subscribe(this, [this] { LayoutChanged.Raise(); });
    }
    return wrap;
}

void WinScreenWidgetsController::CreateAllWidgets() {
    // Cards that exist already, even one, make this a no-op, so that none is made twice.
    if (!_isInitialized || IsWidgetsCreated() || _isWidgetsShown) return;
    for (const WidgetData& data : std::vector(_widgetsData)) CreateWidget(data);
}

void WinScreenWidgetsController::ShowWidgetsAnimated(Action onComplete) {
    // Each way out that starts no routine calls the completion at once, so the caller goes on.
    // That includes a call during a running show, whose completion then comes before that show has
    // ended.
    if (!_isInitialized || _isWidgetsShown || _widgetsShowRoutine.IsRunning()) return onComplete();
    ClearWidgets();
    // Without a host, as when the game is closing, nothing would ever run the routine or its completion.
    if (_widgetsData.empty() || !core::RoutineManager::Instance()) return onComplete();
    _widgetsShowRoutine = core::RoutineManager::StartCor(ShowWidgetsAnimationRoutine(std::move(onComplete)));
}

Routine WinScreenWidgetsController::ShowWidgetsAnimationRoutine(Action onComplete) {
    // Set before the first card is up, so that a Hide that comes halfway hides the cards shown so
    // far.
    _isWidgetsShown = true;
    _isolatedAnimatedWidgets.clear();
    int position = 1;
    // A feature may withdraw a widget during any wait.
    for (const WidgetData& data : std::vector(_widgetsData)) {
        // The loop runs over a copy, so a card withdrawn during a wait is still in it; the lookup
        // in the live list skips it.
        if (std::ranges::count(_widgetsData, data.widgetDataPair, &WidgetData::widgetDataPair) == 0) continue;
        const WidgetWrap wrap = CreateWidget(data);
        Widget* const widget = wrap.widgetInstance;
        // A card with nothing to show stays made but hidden: it takes no position and costs no
        // delay.
        if (!widget || !widget->GetWidgetStateOnShow()) continue;

        wrap.SetPosition(position++);
        widget->Show();
        SlideIn(*widget);
        if (widget->HasAnimation()) {
            switch (widget->AnimationType()) {
                // Starts while later cards are still sliding in; only the isolated queue waits for
                // it.
                case widgets::WidgetAnimationType::Shared: LaunchShared(*widget); break;
                case widgets::WidgetAnimationType::Isolated: _isolatedAnimatedWidgets.emplace_back(widget); break;
                // A programming error: it ends the routine, and the screen's show with it.
                default: throw std::out_of_range("WidgetAnimationType");
            }
        }
        co_await WaitSeconds(kWidgetsCreationDelay);
    }
    // The last card has had 0.1 s of its 0.3 s slide by now, so 0.2 s remain. With three cards the
    // slides start at 0, 0.1 and 0.2 s, and this wait ends at 0.5 s.
    co_await WaitSeconds(kWidgetShowDuration - kWidgetsCreationDelay);
    co_await WaitWhile([this] { return IsSharedAnimationRunning(); });
    while (!_isolatedAnimatedWidgets.empty()) {
        const Ref<Widget> widget = _isolatedAnimatedWidgets.front();
        // Taken off the queue before it plays. The local reference turns null if the widget is
        // destroyed meanwhile, which PlayIsolated checks.
        _isolatedAnimatedWidgets.erase(_isolatedAnimatedWidgets.begin());
        co_await PlayIsolated(widget);
    }

    // Emptied before the completion runs, so that a Hide or ClearWidgets called from there does
    // not stop the very routine that is calling it.
    _widgetsShowRoutine = {};
    onComplete();
}

void WinScreenWidgetsController::LaunchShared(Widget& widget) {
    // Listed before the launch, so that an animation that ends at once finds its entry to erase.
    const Ref<Widget> animated = _sharedAnimatedWidgets.emplace_back(&widget);
    const auto isAnimated = [animated](const Ref<Widget>& other) { return other.Get() == animated.Get(); };
    widget.LaunchAnimation({this, [this, isAnimated] { std::erase_if(_sharedAnimatedWidgets, isAnimated); }});
}

// A widget that is destroyed in the middle of its animation never reports its end.
bool WinScreenWidgetsController::IsSharedAnimationRunning() const {
    return std::ranges::any_of(_sharedAnimatedWidgets, [](const Ref<Widget>& widget) { return widget.Get(); });
}

Routine WinScreenWidgetsController::PlayIsolated(Ref<Widget> widget) {
    if (widget && widget->IsNeedFocusForAnimation()) {
        FocusOn(*widget, kScrollFocusDuration);
        co_await WaitSeconds(kScrollFocusDuration);
    }
    // The widget may have gone during the scroll.
    if (!widget) co_return;

    constexpr auto kInProgress = AnimationFreezeFlags::IsAnimationInProgress;
    // Set before the launch: an animation that ends at once clears the flag within the call, and
    // setting it afterwards would hold the queue for ever.
    SetAnimationFreezeFlag(kInProgress, true);
    widget->LaunchAnimation({this, [this] { SetAnimationFreezeFlag(kInProgress, false); }});
    // The wait follows the launch, so the flags hold back the next widget and not this one. If the
    // window loses the top during the animation, the value goes from 2 to 3, then to 1 at its end,
    // and the queue rests until the window is on top again.
    while (_animationFreezeFlags != 0 || IsSharedAnimationRunning()) {
        co_await NextFrame();
        // A widget destroyed mid-animation never reports its end: the rest would wait for ever.
        if (!widget) SetAnimationFreezeFlag(kInProgress, false);
    }
}

void WinScreenWidgetsController::Update() {
    _isTouched = _isTouched || IsAnyFingerDown();
}

void WinScreenWidgetsController::FocusOn(const Widget& widget, float duration) {
    FocusOnPart(*widget.ContentParent(), duration);
}

bool WinScreenWidgetsController::FocusOnPart(Node& part, float duration) {
    ScrollView* const scroll = _scrollRect;
    // Checked here as well, since Update need not have run since the finger landed. Once set, the
    // flag stays set.
    _isTouched = _isTouched || IsAnyFingerDown();
    if (!scroll || _isTouched) return false;
    const Rect view = scroll->Viewport()->LocalRect();
    // Both rectangles are in the viewport's own space. With a view from 0 to 600, a part from 100
    // to 300 stays put, while one from 500 to 700 starts a glide.
    const Rect shown = kit::TransformBoundsTo(&part, *scroll->Viewport());
    // Centring a widget that is in sight already pushed the title off the top and moved the buttons for nothing.
    if (shown.y >= view.y && shown.Max().y <= view.Max().y) return false;

    const float target = kit::GetVerticalNormalizedPositionOnElement(*scroll, part);
    const auto moveTo = [this, scroll](float position) {
        // A finger that lands stops the glide where it is: nothing moves under it that it did not move.
        if (IsAnyFingerDown()) {
            _isTouched = true;
            // The kill runs EndFocusGlide through OnKill, which gives the taps back.
            return _focusGlide.Kill();
        }
        scroll->SetVerticalNormalizedPosition(position);
        // A frozen scroll view reports nothing by itself.
        scroll->ValueChanged.Raise(scroll->NormalizedPosition());
    };
    // One glide at a time: the one that it replaces would fight it, and its end would give the taps back too early.
    _focusGlide.Kill();
    // What glides past takes no tap: it would not be what the finger aimed at.
    if (Node* content = scroll->Content()) content->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    _focusGlide = tween::Float(scroll, scroll->VerticalNormalizedPosition(), target, duration, moveTo)
                      .SetEase(DefaultCurve())
                      .OnKill({this, &WinScreenWidgetsController::EndFocusGlide});
    return true;
}

void WinScreenWidgetsController::EndFocusGlide() {
    ScrollView* const scroll = _scrollRect;
    // The scroll view or its content may be gone by the time the glide ends.
    if (Node* content = scroll ? scroll->Content() : nullptr) {
        if (auto* group = content->GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(true);
    }
}

void WinScreenWidgetsController::ShowWidgets() {
    // Without cards this returns before the flag is set, so it can be called again after
    // CreateAllWidgets.
    if (_isWidgetsShown || !IsWidgetsCreated()) return;
    int position = 1;
    for (const WidgetWrap& wrap : LiveWidgets()) {
        if (!wrap.widgetInstance->GetWidgetStateOnShow()) continue;
        wrap.SetPosition(position++);
        wrap.widgetInstance->Show();
    }
    _isWidgetsShown = true;
}

void WinScreenWidgetsController::Hide() {
    // Stopped even if no card is marked as shown. The cards themselves stay alive, and ShowWidgets
    // can bring them back.
    _widgetsShowRoutine.Stop();
    if (!std::exchange(_isWidgetsShown, false)) return;
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->Hide();
}

void WinScreenWidgetsController::ClearWidgets() {
    _widgetsShowRoutine.Stop();
    for (const WidgetWrap& wrap : LiveWidgets()) {
        // Hidden while still watched, so the screen lays its list out again.
        Widget& widget = *wrap.widgetInstance;
        Release(widget);
        Detach(widget);
        DestroyWidget(widget);
    }
    _widgetsInstances.clear();
    // A destroyed widget never reports the end of its animation: the next show would wait for it for ever.
    _sharedAnimatedWidgets.clear();
    // The stopped routine can no longer clear this bit. NotOnTop stays, as it describes the window
    // and not the cards.
    SetAnimationFreezeFlag(AnimationFreezeFlags::IsAnimationInProgress, false);
}

void WinScreenWidgetsController::Release(Widget& widget) const {
    if (_isSubscribed) widget.Unsubscribe();
    if (_isWidgetsShown) widget.Hide();
}

void WinScreenWidgetsController::Detach(Widget& widget) {
    // Must name the same events that CreateWidget subscribes to.
    for (Event<>* event : {&widget.OnShow, &widget.OnHide, &widget.HeightChanged}) event->UnsubscribeAll(this);
}

void WinScreenWidgetsController::DestroyWidget(Widget& widget) {
    widget.GetNode()->SetActive(false);
    Destroy(widget.GetNode());
}

void WinScreenWidgetsController::OnWidgetTerminationRequest(const widgets::QuilWidgetId& widgetId) {
    // The id may belong to the data that is about to go.
    const widgets::QuilWidgetId id = widgetId;
    // Gone from the data first, so that a running show skips it and later shows do not make it
    // again.
    std::erase_if(_widgetsData, [&](const WidgetData& data) { return data.widgetDataPair->data->id == id; });
    for (const WidgetWrap& wrap : LiveWidgets()) wrap.widgetInstance->OnWidgetTerminationRequest(id);

    const auto found =
        std::ranges::find_if(_widgetsInstances, [&](const auto& wrap) { return wrap.controllerData->id == id; });
    if (found != _widgetsInstances.end()) {
        const Ref<Widget> widget = found->widgetInstance;
        // Out of the list before its teardown, so that code called from there no longer finds it.
        _widgetsInstances.erase(found);
        if (widget) {
            Detach(*widget);
            Release(*widget);
            DestroyWidget(*widget);
        }
    }

    int counter = 0;
    for (const WidgetWrap& wrap : LiveWidgets()) {
        ++counter;
        wrap.SetPosition(wrap.widgetInstance->GetNode()->IsActiveSelf() ? counter : -1);
    }
}

bool WinScreenWidgetsController::HasActiveWidgets() const {
    // Before the cards are made, the data alone counts; afterwards each card is asked, so this can
    // turn from true to false once they exist.
    if (!IsWidgetsCreated()) return !_widgetsData.empty();
    return std::ranges::any_of(LiveWidgets(),
                               [](const auto& wrap) { return wrap.widgetInstance->GetWidgetStateOnShow(); });
}

}  // namespace veltrix::screens
