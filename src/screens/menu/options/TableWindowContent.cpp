/*
 * Stacks tables into one column and keeps that column, the scroll around it and the device's
 * region and layout notices in step. Changes to rows or orientation set dirty flags, and a late
 * update turns them into a layout, so several changes in a frame can share one pass. Showing is
 * different: it lays out at once, so that the sizes are right before the scroll handler updates
 * whether scrolling is available. The wrap listens to the notifier between show and hide, and on
 * show it applies the cached region to catch up with what it missed.
 */
#include "screens/menu/options/TableWindowContent.h"

#include "core/container/ProjectContext.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/layout/TableContentWrapScrollHandler.h"

namespace veltrix::screens {

using game_services::GlobalUIUpdateNotifier;

void TableWindowContentBase::OnInit(const std::any&) {
    for (const Ref<TableBase>& table : _tables) table->SafeInitialize();
}

void TableWindowContentBase::OnSubscribe() {
    if (_isSubscribed) return;
    for (const Ref<TableBase>& table : _tables) table->Subscribe({this, &TableWindowContentBase::OnItemClick});
    _isSubscribed = true;
}

void TableWindowContentBase::OnUnsubscribe() {
    if (!_isSubscribed) return;
    for (const Ref<TableBase>& table : _tables) table->Unsubscribe();
    _isSubscribed = false;
}

void TableWindowContentBase::ShowLogic() {
    // Tables without active rows are shown here too; UpdateLayout hides those again straight away.
    for (const Ref<TableBase>& table : _tables) table->Show();
    UpdateLayout();
}

void TableWindowContentBase::LateUpdate() {
    if (_isLayoutDirty) UpdateLayout();
}

void TableWindowContentBase::UpdateLayout() {
    UpdateContentSize();
    _isLayoutDirty = false;
}

void TableWindowContentBase::UpdateContentSize() {
    float y = 0;
    for (const Ref<TableBase>& table : _tables) {
        if (!table->HasActiveItems()) {
            table->Hide();
            continue;
        }
        table->Show();
        // The table lays itself out first, because its height is read below to place the next one.
        table->UpdateLayout();
        kit::SetInsetFromParentEdgeWithCurrentAnchors(*table->Transform(), kit::Edge::Top, y);
        y += table->Transform()->Height() + _tablesSpacing;
    }
    // Visible tables of heights 100 and 50 land at 0 and 124, and y ends at 198. Taking off the
    // last gap gives 174 for the list, and 174 + 32 = 206 for the scrolled node. A hidden table
    // adds neither height nor gap. With no visible table y stays 0, and the max turns -24 into 0.
    const float height = std::max(y - _tablesSpacing, 0.f);
    Layout::SetSize(*_contentRect, Axis::Vertical, height);
    if (_scrollContent) Layout::SetSize(*_scrollContent, Axis::Vertical, height + 2 * kListMargin);
}

void TableWindowContentBase::ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately) {
    for (const Ref<TableBase>& table : _tables) table->ApplyRegionCustomizedView(region);
    if (updateImmediately) {
        UpdateLayout();
    } else {
        _isLayoutDirty = true;
    }
}

bool TableWindowContentBase::SetItemActive(TableItem type, bool isActive) {
    for (const Ref<TableBase>& table : _tables) {
        bool changed = false;
        // The return value tells whether the table has the row, while `changed` tells whether its
        // state differs, so an unchanged state costs no layout.
        if (!table->SetItemState(type, isActive, changed)) continue;
        if (changed) _isLayoutDirty = true;
        return true;
    }
    return false;
}

bool TableWindowContentBase::SetItemInteractable(TableItem type, bool isInteractable) {
    for (const Ref<TableBase>& table : _tables) {
        if (table->SetItemInteractable(type, isInteractable)) return true;
    }
    return false;
}

void TableWindowContentBase::OnItemClick(TableItem type) {
    // The content's own reaction comes first, so listeners of ItemClick run after its effect; if
    // it throws, the event is not raised.
    OnItemClickInternal(type);
    InvokeOnItemClick(type);
}

ui::Element TableContentWrap::Template(ui::Element content) {
    return ui::View<TableContentWrap>([content](TableContentWrap& wrap) {
        const kit::RectTransformSettings fill{.anchorMin = {0, 0}, .anchorMax = {1, 1}};
        wrap._viewportLayoutSettings.emplace(fill);
        ui::Element inner = content;
        ui::Element scroll = ui::Scroll({}, inner.Into(wrap._content))
                                 .With<kit::TableContentWrapScrollHandler>()
                                 .Into(wrap._scrollHandler)
                                 .Into(wrap._scrollViewport);
        return ui::Box(scroll);
    });
}

void TableContentWrap::OnInit(const std::any& data) {
    _uiUpdateNotifier = core::ProjectContext::GetInstance<GlobalUIUpdateNotifier>();
    Content().OnInit(data);
}

void TableContentWrap::ShowLogic() {
    GetNode()->SetActive(true);
    _isShown = true;
    SubscribeToLayoutNotifier();
    // Passing false just marks the content dirty, since Content().ShowLogic() below lays it out
    // anyway.
    if (_uiUpdateNotifier && _uiUpdateNotifier->IsInitialized())
        ApplyRegionCustomizedView(_uiUpdateNotifier->DeviceRegionCache(), false);
    UpdateScrollViewport();
    Content().ShowLogic();
    if (_scrollHandler) _scrollHandler->UpdateScrollAvailability();
}

void TableContentWrap::HideLogic() {
    UnsubscribeFromLayoutNotifier();
    Content().HideLogic();
    _isShown = false;
    GetNode()->SetActive(false);
}

void TableContentWrap::OnOrientationChanged() {
    MarkLayoutDirty();
    Content().OnOrientationChanged();
}

// The wrap's flag covers the viewport and the content's flag covers the tables. The content may
// clear its own first, in its own late update, which is why LateUpdate checks the two separately.
void TableContentWrap::MarkLayoutDirty() {
    Content().MarkLayoutDirty();
    IsLayoutDirty = true;
}

void TableContentWrap::ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately) {
    Content().ApplyRegionCustomizedView(region, updateImmediately);
}

void TableContentWrap::OnRegionHasChanged(platform::QuilRegion region) {
    MarkLayoutDirty();
    Content().ApplyRegionCustomizedView(region, false);
}

void TableContentWrap::SubscribeToLayoutNotifier() {
    if (_isSubscribedToUiUpdateNotifier || !_uiUpdateNotifier) return;
    _uiUpdateNotifier->LayoutUpdateRequested.Subscribe(this, &TableContentWrap::MarkLayoutDirty);
    _uiUpdateNotifier->RegionHasChanged.Subscribe(this, &TableContentWrap::OnRegionHasChanged);
    _isSubscribedToUiUpdateNotifier = true;
}

void TableContentWrap::UnsubscribeFromLayoutNotifier() {
    if (!_isSubscribedToUiUpdateNotifier) return;
    if (_uiUpdateNotifier) {
        _uiUpdateNotifier->LayoutUpdateRequested.UnsubscribeAll(this);
        _uiUpdateNotifier->RegionHasChanged.UnsubscribeAll(this);
    }
    _isSubscribedToUiUpdateNotifier = false;
}

void TableContentWrap::UpdateScrollViewport() {
    if (_scrollViewport && _viewportLayoutSettings) _viewportLayoutSettings->Apply(*_scrollViewport);
}

void TableContentWrap::LateUpdate() {
    if (IsLayoutDirty) {
        UpdateScrollViewport();
        if (Content().IsLayoutDirty()) Content().UpdateLayout();
        IsLayoutDirty = false;
    }
    // Decided in every late step while shown, not only at show: a list that grew past the viewport while shown could
    // not be scrolled to its new rows. A cheap check, and the content may have relaid itself out first.
    if (_isShown && _scrollHandler) _scrollHandler->UpdateScrollAvailability();
}

}  // namespace veltrix::screens
