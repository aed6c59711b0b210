/*
 * Lays out and animates the Me window: a list of rows, a page with a header, a tab bar, a fade
 * cover and a place for toasts. `Compose` puts the nodes into the view's fields, and `Init` hands
 * them to the layout configurator, which needs them before any layout call. On a tablet the list
 * and the page stand side by side; on a phone the page covers the list and slides in and out. One
 * tween slides the page and another fades the window. Layout depends on the tab bar's height, so
 * the tab bar has to be spawned first.
 */
#include "screens/menu/me/MeWindowView.h"

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "ui/framework/Windows.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/Kit.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::screens {

using core::ScreenUtils;
using Key = kit::UiElementsThemeColorKey;

namespace {

// The title ends at 12 + 40 = 52, which leaves 4 above the list.
constexpr float kListTitleHeight = 56;

// The page's own insets count only with `OverridePadding` set, and then even a 0 is taken as it
// is. Orientation matters on tablets alone. A tablet in landscape without an override gets the
// window's 56 by default, and a phone gets 16 either way.
float InsetFor(const MeWindowElementContentPaddingSettings* padding, const MeWindowLayoutSettings& settings) {
    const bool isTablet = ScreenUtils::IsTablet();
    const bool isLandscape = ScreenUtils::IsLandscape();
    if (padding && padding->OverridePadding) {
        if (!isTablet) return padding->PhoneValue;
        return isLandscape ? padding->TabletLandscapeValue : padding->TabletPortraitValue;
    }
    if (!isTablet) return settings.PhonesDefaultPaddingContent;
    return isLandscape ? settings.TabletLandscapeDefaultPaddingContent : settings.TabletPortraitDefaultPaddingContent;
}

}  // namespace

// --- Configurator ---

void MeWindowLayoutConfigurator::Configure(float tabBarHeight, const MeWindowLayoutSettings& settings) {
    _contentRectTransform->SetActive(true);
    // Lifts the bottom of the viewport above the tab bar, so that the last rows can be scrolled
    // clear of it.
    _controlsViewport->SetOffsetMin({_controlsViewport->OffsetMin().x, tabBarHeight});
    _innerControlsParent->SetAnchoredPosition({_innerContentParent->AnchoredPosition().x, 0});
    // On the shared host: the window is laid out before it is shown, and a routine of its own would not start while it
    // is inactive.
    core::DelayFrames(core::RoutineManager::Instance(), {this, &MeWindowLayoutConfigurator::UpdateScrollAvailability},
                      2);
    if (ScreenUtils::IsTablet()) {
        // With the default landscape share of 0.313, a width of 1000 gives the list 313 and the
        // page the other 687. The zero offsets below make both parts end exactly at their anchors.
        const float share = ScreenUtils::IsLandscape() ? settings.TabletLandscapeScreenPartControls
                                                       : settings.TabletPortraitScreenPartControls;
        _verticalSeparator->SetActive(true);
        _controlsRectTransform->SetAnchors({0, 0}, {share, 1});
        _controlsRectTransform->SetOffsets({0, 0}, {0, 0});
        _contentRectTransform->SetAnchors({share, 0}, {1, 1});
        _contentRectTransform->SetOffsets({0, 0}, {0, 0});
        return;
    }
    _verticalSeparator->SetActive(false);
    _controlsRectTransform->SetAnchors({0, 0}, {1, 1});
    _controlsRectTransform->SetOffsets({0, 0}, {0, 0});
    _contentRectTransform->SetAnchors({0, 0}, {1, 1});
    _contentRectTransform->SetOffsets({0, 0}, {0, 0});
    // On a phone both parts fill the same area, so the page waits one list width to the right, out
    // of sight. The width is read after the list's anchors and offsets are set, as an earlier
    // reading could still be that of the tablet layout.
    _contentRectTransform->SetAnchoredPosition({_controlsRectTransform->Width(), 0});
}

// The fade's pivot is at its top edge, so a negative height difference shortens it from below:
// with a tab bar of 80 the bottom edge rises by 80 and the top stays.
void MeWindowLayoutConfigurator::UpdateFadeImageSize(float tabBarHeight) {
    // The fade leaves the tab bar alone. The window's parts already stand inside the safe area, so its bottom inset
    // is not taken off again.
    _fadeImageRect->SetSizeDelta({_fadeImageRect->SizeDelta().x, -tabBarHeight});
}

void MeWindowLayoutConfigurator::UpdateInnerContentLayout(float tabBarHeight,
                                                          const MeWindowElementContentPaddingSettings* padding,
                                                          const MeWindowLayoutSettings& settings) {
    const float inset = InsetFor(padding, settings);
    _innerContentParent->SetAnchors({0, 0}, {1, 1});
    // The upper offsets are negative because they count inward from the top right corner. An inset
    // of 56 and a tab bar of 80 give (56, 80) at the bottom left and (-56, -`kHeaderHeight`) at
    // the top right.
    _innerContentParent->SetOffsets({inset, tabBarHeight}, {-inset, -MeWindowView::kHeaderHeight});
}

void MeWindowLayoutConfigurator::UpdateScrollAvailability() {
    // Equal heights still count as scrollable. A list that fits is also moved back to the top,
    // since it could not be dragged back once scrolling is off.
    const bool scrolls = _innerControlsParent->Height() >= _controlsViewport->Height();
    _controlsScrollRect->SetVertical(scrolls);
    if (!scrolls) ResetScrollPosition();
}

void MeWindowLayoutConfigurator::ResetScrollPosition() {
    // Comes first, so that leftover scrolling speed does not carry the list away from the top
    // again.
    _controlsScrollRect->StopMovement();
    _innerControlsParent->SetAnchoredPosition({_innerControlsParent->AnchoredPosition().x, 0});
}

// --- View ---

ui::Element MeWindowView::Template() {
    return ui::View<MeWindowView>(&MeWindowView::Compose);
}

ui::Element MeWindowView::Compose() {
    const auto page = [](Key key) { return ui::Fill(ui::Themed(key)); };
    const ui::Element list =
        ui::Box(kit::Title("kit_tab_me", {.align = TextAlignment::Left}).Left(20).Right(20).Top(12).Height(40),
                // Its height is the stacked rows', not a fitter's.
                ui::Scroll({}, ui::Box().Left(0).Right(0).Top(0).Height(0).Into(_controlsParent))
                    .Into(_controlsViewport)
                    .Left(0)
                    .Right(0)
                    .Top(kListTitleHeight)
                    .Bottom(0))
            .Into(_controlsParentRoot);
    // The heading starts out empty, and `SetContentKey` fills or hides it for each page.
    const ui::Element header = ui::Box(kit::BackButton(kit::Plain).At(Align::Left, {8, 0}).Into(_contentBackButton),
                                       kit::Heading("", {.align = TextAlignment::Center})
                                           .Left(64)
                                           .Right(64)
                                           .Top(0)
                                           .Bottom(0)
                                           .Into(_contentHeaderTextField),
                                       page(Key::me_window_horizontal_separator)
                                           .Left(0)
                                           .Right(0)
                                           .Bottom(0)
                                           .Height(1)
                                           .Into(_contentHeaderSeparator))
                                   .Left(0)
                                   .Right(0)
                                   .Top(0)
                                   .Height(kHeaderHeight);
    const ui::Element content =
        ui::Box(page(Key::me_window_background), header, ui::Box().Into(_contentParent),
                page(Key::me_window_vertical_separator).Left(0).Top(0).Bottom(0).Width(1).Name("VerticalSeparator"))
            .Into(_contentParentRoot);
    // The order of the children matters: the page follows the list that it slides over, the fade
    // follows the two that it covers, and the tab bar and toasts come after the fade.
    ui::Element configurator =
        ui::Box(list, content, page(Key::me_window_background).Pivot({0.5f, 1}).IgnoreInput().Into(_fadeImage),
                ui::Box().Into(_tabBarContainer), ui::Box().IgnoreInput().Into(_toastParent))
            .With<MeWindowLayoutConfigurator>()
            .Into(_layoutConfigurator);
    // The outer background lies outside the safe area wrapper, so it also colours the strips at
    // the screen's edges that the window's parts keep clear of.
    return ui::Box(page(Key::me_window_background), ui::InSafeArea(configurator)).With<Canvas>().Into(_canvas);
}

void MeWindowView::Init() {
    AbstractWindowView::Init();
    _showHideCurve = ui::AnimationUtils::StandardCurve();
    MeWindowLayoutConfigurator& layout = *_layoutConfigurator;
    layout._controlsRectTransform = _controlsParentRoot;
    layout._innerControlsParent = _controlsParent;
    layout._controlsViewport = _controlsViewport;
    layout._controlsScrollRect = _controlsViewport->GetComponent<ScrollView>();
    // Found by name, so the text must match the one given in `Compose`.
    layout._verticalSeparator = _contentParentRoot->Find("VerticalSeparator");
    layout._contentRectTransform = _contentParentRoot;
    layout._innerContentParent = _contentParent;
    layout._fadeImageRect = _fadeImage->GetNode();
    layout._fullRect = _layoutConfigurator->GetNode();
    // The cover is switched on only while `PlayShow` or `PlayHide` is fading.
    _fadeImage->GetNode()->SetActive(false);
}

void MeWindowView::SetSorting(bool overrideSorting, int order) {
    if (overrideSorting) {
        _canvas->SortAt(order);
    } else {
        _canvas->SetOverrideSorting(false);
    }
}

void MeWindowView::SpawnTabBar(const ui::Element& tabBarPrefab) {
    // The first tab bar is kept: a later call does nothing, even with another template. An empty
    // template leaves the window without one.
    if (_tabBarController || !tabBarPrefab) return;
    _tabBarController = tabBarPrefab.Build(_tabBarContainer.Get())->GetComponent<kit::TabBarController>();
}

// Call it after `SpawnTabBar`. Without a tab bar the height is 0, and both the list and the fade
// reach the bottom.
void MeWindowView::ConfigureWindowLayout(const MeWindowLayoutSettings& settings) {
    _layoutConfigurator->Configure(GetTabBarHeight(), settings);
    _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::ConfigureContentLayout(const MeWindowElementContentPaddingSettings* padding,
                                          const MeWindowLayoutSettings& settings) {
    _layoutConfigurator->UpdateInnerContentLayout(GetTabBarHeight(), padding, settings);
}

// Stacks the visible rows downwards in the order of `models`. Heights of 60, 1 and 60 are placed
// at 0, -60 and -61, and the parent becomes 121 high.
void MeWindowView::UpdateControlsSizeAndPosition(const std::vector<MeWindowElementModelPtr>& models) {
    const float left = _controlsLeftPadding;
    const float right = _controlsRightPadding;
    float y = 0;
    for (const MeWindowElementModelPtr& model : models) {
        MeWindowControl* control = model->SpawnedControl.Get();
        // Hidden rows take no room, so the rows must be switched on or off before this call.
        if (!control || !control->GetNode()->IsActiveSelf()) continue;
        Node& rect = *control->Rect();
        // Read before the anchors change and written back afterwards, because a new anchoring
        // could alter the height.
        const float height = rect.Height();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-(left + right), height});
        rect.SetAnchoredPosition({left - right, -y});
        y += height;
    }
    // The scroll check that follows compares this height with the viewport's, so it has to be set
    // first.
    Layout::SetSize(*_controlsParent, Axis::Vertical, y);
    UpdateScrollAvailability();
}

void MeWindowView::SubscribeControls(Callback<kit::TabBarButtonType> onTabClick, Action onTabSound,
                                     Action onContentBack) {
    if (_tabBarController) _tabBarController->Subscribe(std::move(onTabClick), std::move(onTabSound));
    _contentBackButton->Clicked.Subscribe(std::move(onContentBack));
}

void MeWindowView::OnUnsubscribe() {
    if (_tabBarController) _tabBarController->Unsubscribe();
    if (_contentBackButton) _contentBackButton->Clicked.Clear();
    if (_toastControllerInstance) _toastControllerInstance->OnUnsubscribe();
}

void MeWindowView::ShowTabBar(const std::vector<kit::TabBarButtonType>& buttons, kit::TabBarButtonType active) {
    if (!_tabBarController) return;
    _tabBarController->SetButtons(buttons, active);
    _tabBarController->Show();
    // Measured again once the buttons are set, so that the fade still ends where the tab bar
    // begins.
    _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::HideTabBar() {
    if (_tabBarController) _tabBarController->Hide();
}

// An empty key hides the heading instead of being looked up as a text.
void MeWindowView::SetContentKey(const std::string& key) {
    _contentHeaderTextField->GetNode()->SetActive(!key.empty());
    if (!key.empty()) localization::ShowLocalized(_contentHeaderTextField.Get(), key);
}

void MeWindowView::SetContentSeparatorState(bool isShown) {
    _contentHeaderSeparator->SetActive(isShown);
    // The back arrow is the phones' way out of a page.
    _contentBackButton->GetNode()->SetActive(!ScreenUtils::IsTablet());
}

// Only builds the control. The caller has to store it in `SpawnedControl`, which the stacking and
// `DespawnControl` read.
MeWindowControl* MeWindowView::SpawnControl(MeWindowElementModel& model) {
    Node* node = model.Settings->ControlPrefab.Build(_controlsParent.Get());
    return node->GetComponent<MeWindowControl>();
}

// Destroys the whole node, not just the control on it. The cleared reference makes a second call
// harmless and keeps the row out of the stacking.
void MeWindowView::DespawnControl(MeWindowElementModel& model) {
    if (model.SpawnedControl) Destroy(model.SpawnedControl->GetNode());
    model.SpawnedControl = nullptr;
}

// Expects `GetContentPrefabFunc` to be set, which `ShouldSpawnContent` checks. It returns null for
// an empty template; otherwise the caller stores the page in `SpawnedContent`.
AbstractWindowContent* MeWindowView::SpawnContent(MeWindowElementModel& model) {
    const ui::Element prefab = model.Settings->GetContentPrefabFunc(model);
    if (!prefab) return nullptr;
    Node* node = prefab.Build(_contentParent.Get());
    auto* content = node->GetComponent<AbstractWindowContent>();
    node->SetAnchors({0, 0}, {1, 1});
    node->SetSizeDelta({0, 0});
    node->SetAnchoredPosition({0, 0});
    // Runs after the page is stretched over its parent, so the page can rely on its place and
    // size.
    content->OnInit(model.Settings->ContentSettings);
    return content;
}

void MeWindowView::DespawnContent(MeWindowElementModel& model) {
    if (model.SpawnedContent) Destroy(model.SpawnedContent->GetNode());
    model.SpawnedContent = nullptr;
}

// On a phone the page slides over the list; once it covers it, the list is put away, so nothing under the page
// can be read out or reached, and it comes back before the page slides off.
void MeWindowView::PlayShowModalContent(Action onComplete) {
    Slide(_controlsParentRoot->Width(), 0, {this, [this, onComplete] {
                                                _controlsParentRoot->SetActive(false);
                                                if (onComplete) onComplete();
                                            }});
}

void MeWindowView::PlayHideModalContent(Action onComplete) {
    // `Slide` has the same check, but it would come too late: the list would already be switched
    // on in the middle of a running slide.
    if (_showHideTween.IsActive()) return;
    _controlsParentRoot->SetActive(true);
    Slide(0, _controlsParentRoot->Width(), std::move(onComplete));
}

void MeWindowView::Slide(float fromX, float toX, Action onComplete) {
    // A call during a running slide is dropped together with its `onComplete`, so callers cannot
    // count on being called back.
    if (_showHideTween.IsActive()) return;
    _contentParentRoot->SetAnchoredPosition({fromX, 0});
    const auto finish = [this, onComplete] {
        // Cleared before the callback, so that the callback can start the next slide at once; with
        // the old tween still recorded, the check above might turn it away.
        _showHideTween = {};
        if (onComplete) onComplete();
    };
    _showHideTween = Sequence::Create(this).Append(
        tween::AnchorPos(_contentParentRoot.Get(), {toX, 0}, kShowHideAnimationDuration).SetEase(_showHideCurve));
    _showHideTween.SetRealTime().OnComplete({this, finish});
}

// Leaves a phone in the same state as a finished show slide.
void MeWindowView::ShowModalContentImmediately() {
    _contentParentRoot->SetAnchoredPosition({0, 0});
    // A tablet shows the list beside the page.
    _controlsParentRoot->SetActive(ScreenUtils::IsTablet());
}

// Leaves the same state as a finished hide slide: the page one list width to the right and the
// list switched on.
void MeWindowView::HideModalContentImmediately() {
    _contentParentRoot->SetAnchoredPosition({_controlsParentRoot->Width(), 0});
    _controlsParentRoot->SetActive(true);
}

// Builds the toast at the first call and hides it without animation, so that it does not flash up
// before it has something to show. Later calls return the same one. Without a template the result
// is null.
kit::ToastController* MeWindowView::ToastInstance() {
    if (!_toastControllerInstance && _toastControllerPrefab) {
        Node* node = _toastControllerPrefab.Build(_toastParent.Get());
        _toastControllerInstance = node->GetComponent<kit::ToastController>();
        node->SetAnchoredPosition({0, 0});
        _toastControllerInstance->PlayHide({}, /*needAnimation=*/false);
    }
    return _toastControllerInstance.Get();
}

float MeWindowView::GetTabBarHeight() const {
    return _tabBarController ? _tabBarController->GetPreferredHeight() : 0;
}

void MeWindowView::PlayShow(Action showLogic, Action onComplete) {
    if (!IsFadeAnimation) {
        // `showLogic` and `onComplete` are called unchecked in this method, so both must be set,
        // unlike the optional callbacks of the page slides.
        showLogic();
        return onComplete();
    }
    // Stops a fade still under way, since two tweens would otherwise drive the same alpha.
    _fadeTween.Kill();
    Node& fade = *_fadeImage->GetNode();
    fade.SetActive(true);
    // The cover is in place before `showLogic` runs, so the window appears beneath it and is then
    // revealed as the alpha falls to 0.
    _fadeImage->SetAlpha(_fadeAlpha);
    showLogic();
    const auto finish = [this, onComplete] {
        _fadeImage->GetNode()->SetActive(false);
        onComplete();
    };
    _fadeTween = Sequence::Create(this).Append(
        tween::Fade(_fadeImage.Get(), 0, FadeAnimationDuration).SetEase(FadeAnimationEase));
    _fadeTween.OnComplete({this, finish});
}

// The mirror image of `PlayShow`: the cover starts clear and rises to `_fadeAlpha` while the
// window is still there.
void MeWindowView::PlayHide(Action hideLogic, Action onComplete) {
    if (!IsFadeAnimation) {
        hideLogic();
        return onComplete();
    }
    _fadeTween.Kill();
    _fadeImage->GetNode()->SetActive(true);
    _fadeImage->SetAlpha(0);
    const auto finish = [this, hideLogic, onComplete] {
        // The window goes while the cover is still up. With the cover taken off first, the old
        // content could show again for a moment.
        hideLogic();
        _fadeImage->GetNode()->SetActive(false);
        onComplete();
    };
    _fadeTween = Sequence::Create(this).Append(
        tween::Fade(_fadeImage.Get(), _fadeAlpha, FadeAnimationDuration).SetEase(FadeAnimationEase));
    _fadeTween.OnComplete({this, finish});
}

void MeWindowView::HideLogic(Action onComplete) {
    // Finishes the slide rather than leaving it halfway: the page lands at its end position and
    // the slide's own callback can put the list into its final state.
    if (_showHideTween.IsActive()) _showHideTween.Complete();
    _showHideTween = {};
    // No animation here, as the toast would be fading inside a window that is already going away.
    if (_toastControllerInstance) _toastControllerInstance->PlayHide({}, /*needAnimation=*/false);
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void MeWindowView::OnUnload() {
    if (_toastControllerInstance) _toastControllerInstance->OnUnload();
}

}  // namespace veltrix::screens
