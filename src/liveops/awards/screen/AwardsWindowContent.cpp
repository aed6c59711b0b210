/*
 * Runs the awards page by keeping the tab strip, the tab viewer, the toast and the unwatched
 * badges on one tab, whose position in `_tabs` is `_currentIndex`. `ShowLogic` reads the tabs from
 * the manager and lays the page out. After that a tap goes from the strip to the viewer and a
 * swipe from the viewer to the strip, and both end in `TabChanged`. `OnInit` comes first, as it
 * hands over the manager and builds the toast logic. `ShowLogic` should precede `OnSubscribe`,
 * which reads the strip flag set there. The phone and tablet classes add their own layout, safe
 * area and insets.
 */
#include "liveops/awards/screen/AwardsWindowContent.h"

#include "core/screen/ScreenUtils.h"
#include "engine/ui/Ui.h"
#include "liveops/awards/ui/Palette.h"
#include "themes/Themed.h"

namespace veltrix::awards {

namespace {

constexpr float kSideMargin = 16;

}  // namespace

// Challenges have a type of their own; a tab of another kind counts as events.
AwardType AwardsWindowContentBase::TypeOf(AwardsTabType tab) {
    return tab == AwardsTabType::Challenges ? AwardType::Challenge : AwardType::Event;
}

// With no tabs the index 0 is already past the end (0 < 0 is false), so the event type stands in.
AwardType AwardsWindowContentBase::CurrentAwardType() const {
    return _currentIndex < static_cast<int>(_tabs.size()) ? TypeOf(_tabs[_currentIndex]) : AwardType::Event;
}

// Composing the strip also sets the viewer's offset: 8 + 40 + 8 gives a top edge at -56 in place
// of the default -44. A template that left the strip out would keep the default.
ui::Element AwardsWindowContentBase::ComposeStrip() {
    // The strip stands 8 below the top with 8 more under it, so the list starts lower than the class's default.
    _viewerOffsetWithSegmented = {0, -(8 + kStripHeight + 8)};
    return ui::Box(kit::SegmentedControlsV2::Template().Into(_segmentedControls).Left(kSideMargin).Right(kSideMargin))
        .Top(8)
        .Height(kStripHeight)
        .Into(_segmentedControlsGO)
        .Name("Segments");
}

ui::Element AwardsWindowContentBase::ComposeSeparator() {
    // The line starts at the very top; `ConfigureSeparator` moves it at each show.
    return ui::Fill(ui::Themed(AwardsThemeColorsKey::awards_standard_separator_line))
        .Top(0)
        .Height(1)
        .Left(0)
        .Right(0)
        .Into(_separator);
}

ui::Element AwardsWindowContentBase::ComposeToast() {
    return kit::ToastController::Template().Into(_toastController);
}

void AwardsWindowContentBase::OnInit(const AwardsWindowContentData& data) {
    _data = data;
    _awardManager = data.AwardsManager;
    if (data.ToastController) {
        // The page's own view is never used again; put away, it cannot show over the host's.
        if (_toastController && _toastController.Get() != data.ToastController)
            _toastController->GetNode()->SetActive(false);
        _toastController = data.ToastController;
    }
    _viewer->Initialize(_awardManager);
    // Built after the host's toast view has replaced the page's own, so it drives the right one.
    // Without a manager there is no toast logic at all, hence the null checks on `_toast`
    // elsewhere.
    if (_awardManager) _toast = std::make_unique<AwardsToastController>(*_awardManager, _toastController);
}

void AwardsWindowContentBase::OnSubscribe() {
    // The strip is set up with `subscribed = false` and takes input only from here on. With a
    // single tab it was never set up for this showing, so it is left alone.
    if (_withSegmentControls) _segmentedControls->Subscribe();
    if (_toast) _toast->Subscribe();
    _viewer->TabChanged.Subscribe(this, &AwardsWindowContentBase::OnSwiped);
    _viewer->TabActivated.Subscribe(this, &AwardsWindowContentBase::OnActivated);
    _viewer->Subscribe();
}

void AwardsWindowContentBase::OnUnsubscribe() {
    if (_withSegmentControls) _segmentedControls->Unsubscribe();
    if (_toast) _toast->Unsubscribe();
    _viewer->TabChanged.UnsubscribeAll(this);
    _viewer->TabActivated.UnsubscribeAll(this);
    _viewer->Unsubscribe();
}

void AwardsWindowContentBase::ShowLogic() {
    GetNode()->SetActive(true);
    AwardsAnalytics::Open();
    Palette::Configure();
    if (!_awardManager) return;
    // The call also fills `_tabs`, which nothing else on this page writes, so the lines below must
    // follow it.
    const OrderedMap<AwardsTabType, int> counts = _awardManager->GetAllTabsWithCount(_tabs);
    // One tab leaves nothing to choose between, so the strip appears from two tabs up.
    _withSegmentControls = _tabs.size() > 1;
    _awardManager->CheckUnwatched(/*disableNotify=*/true);
    // The index outlives a hide, so the page reopens on the tab last seen. If the tabs have become
    // fewer it falls back to the first: index 1 with one tab left becomes 0.
    if (_currentIndex >= static_cast<int>(_tabs.size())) _currentIndex = 0;
    // An options word that offers no tab shows the empty page: there is no tab to mark, badge or show.
    if (_tabs.empty()) return;

    InitializeSegmentedAndHeightsFrom(counts);
}

void AwardsWindowContentBase::InitializeSegmentedAndHeightsFrom(const OrderedMap<AwardsTabType, int>& counts) {
    _segmentedControlsGO->SetActive(_withSegmentControls);
    if (_withSegmentControls) InitializeSegmented(counts);
    ConfigureSegmentedAndHeights();
    ConfigureSeparator();
    ConfigureSafeArea();
    // Subscribed before the tab is marked as watched, so a change raised by the marking reaches
    // the badges. `HideLogic` takes the handler back.
    _awardManager->UnwatchedCountChanged.Subscribe(this, &AwardsWindowContentBase::OnUnwatchedCountChanged);
    SetTabWatched();
    if (_toast) {
        // This call empties the toast's list of types, so the current type must be added after it.
        _toast->OnShowScreen();
        _toast->AddAwardType(CurrentAwardType());
    }
    // Comes last: a load that fails as soon as the viewer starts then finds the toast listening
    // for its type.
    _viewer->ShowLogic(_tabs, _currentIndex, _withSegmentControls);
}

void AwardsWindowContentBase::ConfigureSegmentedAndHeights() {
    _viewerRT->SetOffsetMax(_withSegmentControls ? _viewerOffsetWithSegmented : _viewerOffsetWithoutSegmented);
}

void AwardsWindowContentBase::ConfigureSeparator() {
    // The line stays under the header on a phone, strip or not; it follows the top of the list.
    _separator->SetAnchoredPosition(_withSegmentControls ? _viewerOffsetWithSegmented : _viewerOffsetWithoutSegmented);
}

void AwardsWindowContentBase::InitializeSegmented(const OrderedMap<AwardsTabType, int>& counts) {
    kit::SegmentedControlsSetupV2 setup{
        .onClick = {this, &AwardsWindowContentBase::OnTabClick}, .selection = _currentIndex, .subscribed = false};
    // Segments are added in the order of `counts`, while taps, swipes and badges use positions in
    // `_tabs`. The two must run in the same order, or a tap would open another tab than its title
    // says.
    for (const auto& [tab, count] : counts) {
        setup.segments.push_back({.title = _awardManager->GetLocalizedTab(tab),
                                  .badge = count > 0 ? std::optional(std::to_string(count)) : std::nullopt});
    }
    _segmentedControls->Init(std::move(setup));
}

void AwardsWindowContentBase::SetTabWatched() {
    if (_currentIndex < static_cast<int>(_tabs.size())) _awardManager->SetTabWatched(_tabs[_currentIndex]);
}

// A tap on the current tab still plays the click and goes to the strip, but stops before the
// viewer, the badges and `TabChanged`.
void AwardsWindowContentBase::OnTabClick(int index) {
    if (_awardManager) _awardManager->Sounds().PlaySoundClick();
    _segmentedControls->SelectControl(index, /*animated=*/true);
    // An index past the tabs would read outside `_tabs`.
    if (index == _currentIndex || index >= static_cast<int>(_tabs.size())) return;
    // The toast learns the new type before the viewer selects the tab, so a failure during the
    // selection is matched against the right tab.
    if (_toast) _toast->SetAwardType(TypeOf(_tabs[index]));
    _viewer->Select(index);
    _currentIndex = index;
    OnUnwatchedCountChanged();
    SetTabWatched();
    TabChanged.Raise();
}

// The viewer has already moved here, so only the strip has to catch up; unlike `OnTabClick`,
// nothing is sent back to the viewer.
void AwardsWindowContentBase::OnSwiped(int index) {
    // As in `OnTabClick`, an index past the tabs would read outside `_tabs`.
    if (index == _currentIndex || index >= static_cast<int>(_tabs.size())) return;
    if (_awardManager) _awardManager->Sounds().PlaySoundClick();
    _segmentedControls->SelectControl(index, /*animated=*/true);
    if (_toast) _toast->SetAwardType(TypeOf(_tabs[index]));
    _currentIndex = index;
    OnUnwatchedCountChanged();
    SetTabWatched();
    TabChanged.Raise();
}

void AwardsWindowContentBase::OnActivated(int index) {
    // Adds a type instead of replacing the list, so with two tabs in view a failure in either
    // raises the toast. The next change of tab narrows the list to one again.
    if (_toast && index < static_cast<int>(_tabs.size())) _toast->AddAwardType(TypeOf(_tabs[index]));
}

// Rewrites the badge of each tab, not just the one that changed. A count of 3 shows "3", and 0
// removes the badge.
void AwardsWindowContentBase::OnUnwatchedCountChanged() {
    if (!_withSegmentControls || !_awardManager) return;
    for (size_t i = 0; i < _tabs.size(); ++i) {
        const int count = _awardManager->GetUnwatchedCountByTab(_tabs[i]);
        _segmentedControls->SetControlBadge(static_cast<int>(i),
                                            count > 0 ? std::optional(std::to_string(count)) : std::nullopt);
    }
}

void AwardsWindowContentBase::HideLogic() {
    // The page node is switched off below, so there is no time for an animation;
    // `BeforeHideWithTransition` is the animated way.
    if (_toast) _toast->OnHideScreen(/*animated=*/false);
    if (_awardManager) _awardManager->UnwatchedCountChanged.UnsubscribeAll(this);
    _viewer->HideLogic();
    GetNode()->SetActive(false);
}

void AwardsWindowContentBase::OnUnload() {
    if (_toastController) _toastController->OnUnload();
}

void AwardsWindowContentBase::OnOrientationChanged() {
    if (_withSegmentControls) _segmentedControls->OnRotate();
    // A toast that is not on screen needs no new layout for the turn.
    if (_toastController && _toastController->GetNode()->IsActiveInHierarchy())
        _toastController->OnOrientationChanged();
    _viewer->OnOrientationChanged();
}

// Lets the toast slide away while the host's transition plays. `HideLogic` hides it once more
// without animation, which also serves hosts that close with no transition.
void AwardsWindowContentBase::BeforeHideWithTransition() {
    if (_toast) _toast->OnHideScreen(/*animated=*/true);
}

// Phone.

ui::Element AwardsWindowContent::Template() {
    return ui::View<AwardsWindowContent>(&AwardsWindowContent::Compose);
}

ui::Element AwardsWindowContent::Compose() {
    return ui::Box(ComposeStrip(), ComposeSeparator(),
                   AwardsTabsViewer::Template().Into(_viewer).Into(_viewerRT).Inset(), ComposeToast())
        .Name("AwardsWindowContent");
}

void AwardsWindowContent::OnSubscribe() {
    AwardsWindowContentBase::OnSubscribe();
    // With no back action the buttons stay unwired. A button added after this call is not wired
    // until the next `OnSubscribe`.
    if (!_data.OnBackButtonClick) return;
    for (const Ref<engine::Button>& button : _closeButtons) {
        // The lambda is registered under `this`, which is how `OnUnsubscribe` can remove it.
        if (button) button->Clicked.Subscribe(this, [this] { _data.OnBackButtonClick(); });
    }
}

void AwardsWindowContent::OnUnsubscribe() {
    AwardsWindowContentBase::OnUnsubscribe();
    for (const Ref<engine::Button>& button : _closeButtons) {
        if (button) button->Clicked.UnsubscribeAll(this);
    }
}

void AwardsWindowContent::ConfigureSafeArea() {
    if (!core::ScreenUtils::IsTablet() && _safeArea) _safeArea->Apply();
}

// Tablet inside the Me window.

ui::Element AwardsWindowContentInnerTablet::Template() {
    return ui::View<AwardsWindowContentInnerTablet>(&AwardsWindowContentInnerTablet::Compose);
}

// The viewer's element is bound twice: `_viewer` for calls to the component, and `_viewerRT` for
// moving its top edge.
ui::Element AwardsWindowContentInnerTablet::Compose() {
    return ui::Box(ui::Box().Name("InnerBackground").Into(_innerContentBgRt).Inset(),
                   ui::Box(ComposeStrip(), ComposeSeparator(),
                           AwardsTabsViewerInnerTablet::Template().Into(_viewer).Into(_viewerRT).Inset())
                       .Into(_innerContentRt)
                       .Inset(),
                   ComposeToast())
        .Name("AwardsWindowContentInnerTablet");
}

void AwardsWindowContentInnerTablet::ShowLogic() {
    // The width is set before the base shows the tabs, so the viewer starts out at its final size.
    SetOffsets();
    AwardsWindowContentBase::ShowLogic();
}

void AwardsWindowContentInnerTablet::OnOrientationChanged() {
    SetOffsets();
    AwardsWindowContentBase::OnOrientationChanged();
}

// Unlike the phone's, this line goes away together with the strip.
void AwardsWindowContentInnerTablet::ConfigureSeparator() {
    // The template puts the line at the top; under the strip is where it belongs on the tablet's island.
    _separator->SetAnchoredPosition({0, _viewerOffsetWithSegmented.y});
    _separator->SetActive(_withSegmentControls);
}

void AwardsWindowContentInnerTablet::SetOffsets() {
    // The Me window insets its pages already; these only narrow the tabs on wide screens.
    const float x = core::ScreenUtils::IsLandscape() ? _offsetXLandscape : _offsetXPortrait;
    // The nodes are stretched to their parent, so a negative size delta narrows them: in a parent
    // 1000 wide they take 968 in portrait and 888 in landscape. The island and its content change
    // together, and their heights are kept.
    for (Node* rect : {_innerContentRt.Get(), _innerContentBgRt.Get()}) rect->SetSizeDelta({-x, rect->SizeDelta().y});
}

}  // namespace veltrix::awards
