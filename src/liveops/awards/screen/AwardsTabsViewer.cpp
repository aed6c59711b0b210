#include "liveops/awards/screen/AwardsTabsViewer.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/ui/Palette.h"
#include "themes/Themed.h"

namespace veltrix::awards {

// Base.

AwardsTabAbstract* AwardsTabsViewerBase::CurrentTab() const {
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(_tabs.size()) ? _tabs[_currentIndex].Get() : nullptr;
}

void AwardsTabsViewerBase::ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented) {
    // The pages and the full-tab rows take the viewer's size, which a window just built has yet to get.
    Layout::RebuildNow(GetNode()->Root());
    _isShown = true;
    _currentIndex = index;
    _withSegmented = withSegmented;
    PrepareTabs(tabs);
    ShowTabsRects();
    if (AwardsTabAbstract* tab = CurrentTab()) tab->OnShow();
}

void AwardsTabsViewerBase::PrepareTabs(const std::vector<AwardsTabType>& types) {
    _tabs.assign(types.size(), {});
    for (size_t i = 0; i < types.size(); ++i) {
        const AwardsTabType type = types[i];
        Ref<AwardsTabAbstract>& tab = _instantiatedTabs[type];
        if (tab) {
            ConfigureTab(*tab);
        } else {
            tab = type == AwardsTabType::Challenges
                      ? Ref<AwardsTabAbstract>(ui::Build<AwardsTabChallenges>(_parent, AwardsTabChallenges::Template()))
                      : Ref<AwardsTabAbstract>(ui::Build<AwardsTabEvents>(_parent, AwardsTabEvents::Template()));
            ConfigureTabCreated(*tab);
        }
        tab->TabIndex = static_cast<int>(i);
        _tabs[i] = tab;
    }
    // Tabs of an earlier showing that this one lacks stay out of sight.
    for (const auto& [type, tab] : _instantiatedTabs) {
        tab->GetNode()->SetActive(std::ranges::find(_tabs, tab) != _tabs.end());
    }
}

void AwardsTabsViewerBase::HideLogic() {
    _isShown = false;
    for (const Ref<AwardsTabAbstract>& tab : _tabs) {
        if (tab && tab->IsShowed()) tab->OnHide();
    }
}

void AwardsTabsViewerBase::OnOrientationChanged() {
    RebuildShownTabs();
}

void AwardsTabsViewerBase::RebuildShownTabs() {
    for (const Ref<AwardsTabAbstract>& tab : _tabs) {
        if (!tab || !tab->IsShowed()) continue;
        tab->Init();
        tab->SetupScroller();
    }
}

void AwardsTabsViewerBase::Select(int index) {
    _currentIndex = index;
    if (AwardsTabAbstract* tab = CurrentTab()) tab->OnShow();
}

void AwardsTabsViewerBase::ResetCurrentScroller() {
    if (AwardsTabAbstract* tab = CurrentTab()) tab->ResetScroller();
}

// Phone.

ui::Element AwardsTabsViewer::Template() {
    return ui::View<AwardsTabsViewer>(&AwardsTabsViewer::Compose);
}

ui::Element AwardsTabsViewer::Compose() {
    return kit::PageArea(kit::PageStrip().Into(_strip).Into(_parent))
        .Into(_scrollRect)
        .Into(_dragListener)
        .Name("AwardsTabsViewer");
}

void AwardsTabsViewer::Awake() {
    // The kit's slider mover is the pages viewer and its drag listener the swipe listener: the same moves (0.33 s
    // out-quad in real time, the aborted-move return at the ends), shared with the game's other pagers.
    // The swipes come from the listener's travel since the press, not from how far the strip followed: over a list
    // the strip only follows once the list has handed the drag on, which would make short swipes fall short.
    _pagesViewer = std::make_shared<kit::QuilSliderMover>(_strip, nullptr, kSwipeThreshold);
    _pagesViewer->OnPageChange.Subscribe(this, &AwardsTabsViewer::OnPageChange);
}

void AwardsTabsViewer::ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented) {
    _useSwipes = _manager && _manager->Settings().EnabledSwipes() && _isSwipesEnabled;
    _scrollRect->SetEnabled(_useSwipes);
    AwardsTabsViewerBase::ShowLogic(tabs, index, withSegmented);
}

void AwardsTabsViewer::ShowTabsRects() {
    const float width = GetNode()->Width();
    kit::PageRow row(_strip);
    row.PrepareViewer(static_cast<int>(_tabs.size()), width);
    for (const Ref<AwardsTabAbstract>& tab : _tabs) row.AddPage(*tab->GetNode());
    _pagesViewer->Prepare(width, static_cast<int>(_tabs.size()));
    _pagesViewer->Move(_currentIndex, /*animated=*/false, /*silent=*/true);
}

void AwardsTabsViewer::ConfigureTabCreated(AwardsTabAbstract& tab) {
    // A list's scroll view hands a sideways drag to the page strip above it by itself, so the tab needs no link to
    // the strip or its listener.
    ConfigureTab(tab);
}

void AwardsTabsViewer::ConfigureTab(AwardsTabAbstract& tab) {
    // The awards window and the Me window keep their pages inside the safe area, so no list adds room at its foot.
    tab.SetSafeAreaData(false, nullptr);
    tab.SetInnerMode(false);
}

void AwardsTabsViewer::Subscribe() {
    if (!_useSwipes || _isSubscribed) return;
    _isSubscribed = true;
    _dragListener->DragStarted.Subscribe(this, &AwardsTabsViewer::OnDragStarted);
    _dragListener->DragEnded.Subscribe(this, &AwardsTabsViewer::OnDragEnded);
}

void AwardsTabsViewer::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _dragListener->DragStarted.UnsubscribeAll(this);
    _dragListener->DragEnded.UnsubscribeAll(this);
}

void AwardsTabsViewer::OnDragStarted() {
    _pagesViewer->BeginSwipe();
    for (const int neighbour : {_currentIndex + 1, _currentIndex - 1}) {
        if (neighbour < 0 || neighbour >= static_cast<int>(_tabs.size())) continue;
        _tabs[neighbour]->OnShow();
        InvokeActivated(neighbour);
    }
}

void AwardsTabsViewer::OnDragEnded() {
    Vec2 travel = _dragListener->Travel();
    // The window is mirrored for a language written right to left, and so are the pages.
    if (_manager && _manager->IsArabic()) travel = -travel;
    // A drag judged vertical at its start only puts the strip back.
    _pagesViewer->EndSwipe(_dragListener->IsHorizontal() ? travel.x : 0);
}

void AwardsTabsViewer::OnPageChange(int, int to) {
    if (to == _currentIndex) return;
    _currentIndex = to;
    InvokeChanged(to);
}

void AwardsTabsViewer::Select(int index) {
    // Straight to the tab's page rather than one page on or back: a step of one would leave the strip on another
    // page than the tab made current, were there more than two tabs.
    if (index > _currentIndex) {
        _pagesViewer->Move(index, /*animated=*/true, /*silent=*/true);
    } else if (index < _currentIndex) {
        _pagesViewer->Move(index, /*animated=*/true, /*silent=*/true);
    } else {
        _pagesViewer->ReturnToCurrentSlide(/*silent=*/true);
    }
    AwardsTabsViewerBase::Select(index);
}

void AwardsTabsViewer::OnRectSizeChanged() {
    if (_isShown) OnOrientationChanged();
}

void AwardsTabsViewer::OnOrientationChanged() {
    ShowTabsRects();
    AwardsTabsViewerBase::OnOrientationChanged();
}

// Tablet, inside the Me window.

ui::Element AwardsTabsViewerInnerTablet::Template() {
    return ui::View<AwardsTabsViewerInnerTablet>(&AwardsTabsViewerInnerTablet::Compose);
}

ui::Element AwardsTabsViewerInnerTablet::Compose() {
    return ui::Box(ui::Panel({.color = ui::Themed(AwardsThemeColorsKey::awards_inner_bg), .radius = 20})
                       .Top(0)
                       .Left(0)
                       .Right(0)
                       .Height(0)
                       .Into(_background),
                   ui::Box().Name("Tabs").Into(_parent))
        .Name("AwardsTabsViewerInnerTablet");
}

void AwardsTabsViewerInnerTablet::ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented) {
    AwardsTabsViewerBase::ShowLogic(tabs, index, withSegmented);
    for (const auto& [type, tab] : _instantiatedTabs) SetGroup(*tab, false, 0.0f);
    if (AwardsTabAbstract* tab = CurrentTab()) SetGroup(*tab, true, 1.0f);
    SizeIsland();
    if (std::exchange(_isSubscribedInternal, true)) return;
    for (const auto& [type, tab] : _instantiatedTabs) SubscribeScrolled(*tab);
}

void AwardsTabsViewerInnerTablet::SubscribeScrolled(AwardsTabAbstract& tab) {
    // The list's `Scrolled` is its content-moved event; the reporting tab, held here, tells which list it was.
    const Ref<AwardsTabAbstract> reporter(&tab);
    // A list that still glides after the switch is out of sight and must not cut the cross-fade short.
    tab.Scroller().Scrolled.Subscribe(this, [this, reporter](float) {
        if (reporter.Get() == CurrentTab()) OnScrolled();
    });
    tab.ScrollUpdated.Subscribe(this, [this, reporter](int) {
        if (reporter.Get() == CurrentTab()) OnRebuilt();
    });
}

void AwardsTabsViewerInnerTablet::ShowTabsRects() {
    for (const Ref<AwardsTabAbstract>& tab : _tabs) {
        Node* node = tab->GetNode();
        node->SetAnchors({0, 0}, {1, 1});
        node->SetPivot({0.5f, 1});
        node->SetAnchoredPosition({0, 0});
        // The tab ends above the island's rounded foot while its list still scrolls down to it, with room after the
        // last row so that the row can come clear of the foot.
        node->SetSizeDelta({0, -_bottomScrollsOffset});
        tab->OverridePadders = true;
        tab->BottomPadderHeight = static_cast<int>(_bottomScrollsOffset);
        tab->SetScrollViewportOffset(_bottomScrollsOffset);
    }
}

void AwardsTabsViewerInnerTablet::ConfigureTabCreated(AwardsTabAbstract& tab) {
    tab.SetScrollViewportOffset(_bottomScrollsOffset);
    tab.GetNode()->GetOrAddComponent<CanvasGroup>();
    // A tab created after the first showing must follow the island too.
    if (_isSubscribedInternal) SubscribeScrolled(tab);
    ConfigureTab(tab);
}

void AwardsTabsViewerInnerTablet::ConfigureTab(AwardsTabAbstract& tab) {
    tab.SetSafeAreaData(false, nullptr);
    tab.SetInnerMode(true);
}

void AwardsTabsViewerInnerTablet::SetGroup(AwardsTabAbstract& tab, bool on, std::optional<float> alpha) {
    auto* group = tab.GetNode()->GetOrAddComponent<CanvasGroup>();
    if (alpha) group->SetAlpha(*alpha);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

float AwardsTabsViewerInnerTablet::NewIslandHeight() const {
    const AwardsTabAbstract* tab = CurrentTab();
    if (!tab) return 0;
    // Down to the list's last row, the room after it left out.
    const float bottom = tab->GetContentHeight() - tab->Scroller().ScrollPosition() - _bottomScrollsOffset;
    // A list longer than the view would take the island past the viewer's bottom, over what the Me window shows
    // below it, which nothing masks: it stops there.
    const float height = std::clamp(bottom, 0.0f, GetNode()->Height());
    return height + (_withSegmented ? _offsetWithSegmented : 0);
}

float AwardsTabsViewerInnerTablet::IslandHeight() const {
    return _background->GetNode()->SizeDelta().y;
}

void AwardsTabsViewerInnerTablet::SizeIsland() {
    _sequence.Kill(/*complete=*/true);
    SetIslandHeight();
}

void AwardsTabsViewerInnerTablet::SetIslandHeight() {
    Node* island = _background->GetNode();
    island->SetSizeDelta({island->SizeDelta().x, NewIslandHeight()});
}

void AwardsTabsViewerInnerTablet::OnRebuilt() {
    // A tab shown for the first time builds again once its headers have measured themselves, a frame into the
    // switch: that is no scroll, and cutting the cross-fade short for it would drop the fade whenever a tab is new.
    if (_sequence.IsActive()) {
        _resizeAfterSwitch = true;
        return;
    }
    OnScrolled();
}

void AwardsTabsViewerInnerTablet::OnScrolled() {
    // A scroll during the switch ends it in its final state.
    if (const AwardsTabAbstract* tab = CurrentTab(); tab && tab->GetNode()->IsActiveInHierarchy()) SizeIsland();
}

void AwardsTabsViewerInnerTablet::Select(int index) {
    const int oldIndex = _currentIndex;
    AwardsTabsViewerBase::Select(index);
    AwardsTabAbstract* oldTab = oldIndex < static_cast<int>(_tabs.size()) ? _tabs[oldIndex].Get() : nullptr;
    AwardsTabAbstract* newTab = CurrentTab();
    if (!oldTab || !newTab || oldTab == newTab) return;

    Node* island = _background->GetNode();
    const float height = NewIslandHeight();
    SetGroup(*oldTab, false, std::nullopt);
    SetGroup(*newTab, true, std::nullopt);
    _sequence.Kill();
    auto* oldGroup = oldTab->GetNode()->GetComponent<CanvasGroup>();
    auto* newGroup = newTab->GetNode()->GetComponent<CanvasGroup>();
    const Ref<CanvasGroup> oldRef(oldGroup);
    const Ref<CanvasGroup> newRef(newGroup);
    const Ease ease = constants::kAnimInnerEase;
    _sequence =
        Sequence::Create(this)
            .Append(tween::SizeDelta(island, {island->SizeDelta().x, height}, constants::kAnimInnerTotalDuration)
                        .SetEase(ease))
            .Join(tween::Fade(oldGroup, 0, constants::kAnimInnerChangeDuration).SetEase(ease))
            .Join(tween::Fade(newGroup, 1, constants::kAnimInnerChangeDuration)
                      .SetDelay(constants::kAnimInnerChangeDelay)
                      .SetEase(ease));
    _sequence.SetLink(GetNode());
    _resizeAfterSwitch = false;
    _sequence.OnKill({this, [this, oldRef, newRef] {
                          if (oldRef) oldRef->SetAlpha(0);
                          if (newRef) newRef->SetAlpha(1);
                          if (std::exchange(_resizeAfterSwitch, false)) SetIslandHeight();
                      }});
}

void AwardsTabsViewerInnerTablet::HideLogic() {
    AwardsTabsViewerBase::HideLogic();
    _sequence.Kill();
    if (!std::exchange(_isSubscribedInternal, false)) return;
    for (const auto& [type, tab] : _instantiatedTabs) {
        tab->Scroller().Scrolled.UnsubscribeAll(this);
        tab->ScrollUpdated.UnsubscribeAll(this);
    }
}

void AwardsTabsViewerInnerTablet::OnOrientationChanged() {
    _rotation.Stop();
    _rotation = StartRoutine(RotateLater());
}

Routine AwardsTabsViewerInnerTablet::RotateLater() {
    co_await NextFrame();
    co_await NextFrame();
    AwardsTabsViewerBase::OnOrientationChanged();
    SizeIsland();
}

}  // namespace veltrix::awards
