/*
 * Stacks rows in a card, sizes the card to the shown ones and passes their taps to a single
 * handler. SafeInitialize prepares the rows and leaves the card hidden; Show then activates it and
 * lays it out. A tap goes from the row's OnClick through OnItemClick to the stored callback. While
 * the table is subscribed, exactly its shown rows are connected, and SetItemState keeps that so
 * when a row appears or goes.
 */
#include "screens/menu/options/TableBase.h"

#include "themes/Themed.h"
#include "ui/kit/layout/RectTransformExt.h"

namespace veltrix::screens {

ui::Element TableBase::Template(std::vector<ui::Element> cells, float paddingTop, float paddingBottom) {
    return ui::View<TableBase>([cells = std::move(cells), paddingTop, paddingBottom](TableBase& table) {
        table._paddingTop = paddingTop;
        table._paddingBottom = paddingBottom;
        // The height starts at zero because UpdateLayout works it out from the rows.
        ui::Element card = ui::Panel({.color = ui::Themed(themes::CommonThemeColor::Background), .radius = 16})
                               .Left(0)
                               .Right(0)
                               .Top(0)
                               .Height(0)
                               .Into(table._selfRt);
        for (ui::Element cell : cells) card.Add(cell.Into(table._menuItems));
        return card;
    });
}

void TableBase::SafeInitialize() {
    if (_isInitialized) return;
    // The index stays put after an erase, since the next row slides into the gap: in [A, null, B],
    // B moves to index 1 and is looked at next.
    for (size_t index = 0; index < _menuItems.size();) {
        if (!_menuItems[index]) {
            _menuItems.erase(_menuItems.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // A row reports itself hidden until it is initialised, so this must come before anything
        // that asks IsShown.
        _menuItems[index]->SafeInitialize();
        ++index;
    }
    if (!_selfRt) _selfRt = GetNode();
    // Matches _isShown, which starts false; the first Show therefore does its work.
    _selfRt->SetActive(false);
    _isInitialized = true;
}

void TableBase::UpdateLayoutTest() {
    SafeInitialize();
    UpdateLayout();
    Show();
}

void TableBase::Show() {
    SafeInitialize();
    // A table already on screen is not laid out again here. After changing rows in a shown table,
    // call UpdateLayout.
    if (_isShown) return;
    _selfRt->SetActive(true);
    UpdateLayout();
    _isShown = true;
}

void TableBase::Hide() {
    SafeInitialize();
    if (!_isShown) return;
    _selfRt->SetActive(false);
    _isShown = false;
}

void TableBase::UpdateLayout() {
    // With paddings 8 and 4 and shown rows of 52 and 60, the rows sit at 8 and 60 and the card
    // becomes 120 + 4 = 124 high. With no row shown, only the two paddings remain.
    float y = _paddingTop;
    TableCellBase* last = nullptr;
    for (const Ref<TableCellBase>& cell : _menuItems) {
        if (!cell || !cell->IsShown()) continue;
        // The row fits itself to its text first, because its height decides where the next row
        // goes.
        cell->UpdateLayout();
        cell->SetSeparatorActive(true);
        kit::SetInsetFromParentEdgeWithCurrentAnchors(*cell->Transform(), kit::Edge::Top, y);
        last = cell.Get();
        y += cell->Transform()->Height();
    }
    if (last) last->SetSeparatorActive(false);
    Layout::SetSize(*_selfRt, Axis::Vertical, y + _paddingBottom);
}

bool TableBase::HasActiveItems() const {
    return std::ranges::any_of(_menuItems, [](const Ref<TableCellBase>& cell) { return cell && cell->IsShown(); });
}

void TableBase::ApplyRegionCustomizedView(platform::QuilRegion region) {
    // Hidden rows are included, so they have the right look when shown later. The rows are not
    // restacked here, so call UpdateLayout if a new text may change a height.
    for (const Ref<TableCellBase>& cell : _menuItems) {
        if (cell) cell->ApplyRegionCustomizedView(region);
    }
}

void TableBase::Subscribe(Callback<TableItem> onClick) {
    if (_isSubscribed) return;
    _onClick = std::move(onClick);
    for (const Ref<TableCellBase>& cell : _menuItems) {
        // Hidden rows are left out; SetItemState connects them when they appear. The rows must be
        // initialised by now, or they all count as hidden.
        if (cell && cell->IsShown()) UpdateItemSubscription(*cell, true);
    }
    _isSubscribed = true;
}

void TableBase::Unsubscribe() {
    if (!_isSubscribed) return;
    _onClick = {};
    for (const Ref<TableCellBase>& cell : _menuItems) {
        // Shown rows are enough, as SetItemState disconnects a row when it hides it. Hiding a row
        // directly while subscribed would leave it connected.
        if (cell && cell->IsShown()) UpdateItemSubscription(*cell, false);
    }
    _isSubscribed = false;
}

void TableBase::OnItemClick(TableItem type) {
    if (_onClick) _onClick(type);
}

TableCellBase* TableBase::TryGetItem(TableItem type) const {
    for (const Ref<TableCellBase>& cell : _menuItems) {
        // If two rows share a type, only the first can be reached through the methods that look
        // rows up here.
        if (cell && cell->Type() == type) return cell.Get();
    }
    return nullptr;
}

bool TableBase::SetItemState(TableItem type, bool isShown, bool& changed) {
    changed = false;
    TableCellBase* cell = TryGetItem(type);
    if (!cell) return false;
    // Returning early also keeps a shown row from being connected twice. The result says that the
    // row exists, `changed` that it switched; the card is not laid out again, so a caller can
    // change several rows and then call UpdateLayout once.
    if (cell->IsShown() == isShown) return true;
    changed = true;
    UpdateItemVisibility(*cell, isShown);
    if (_isSubscribed) UpdateItemSubscription(*cell, isShown);
    return true;
}

bool TableBase::SetItemInteractable(TableItem type, bool isInteractable) {
    TableCellBase* cell = TryGetItem(type);
    if (cell && cell->IsInteractable() != isInteractable) cell->SetInteractable(isInteractable);
    // True means the row exists, even if it already had the requested state.
    return cell != nullptr;
}

void TableBase::UpdateItemVisibility(TableCellBase& cell, bool isShown) {
    isShown ? cell.Show() : cell.Hide();
}

void TableBase::UpdateItemSubscription(TableCellBase& cell, bool subscribe) {
    if (subscribe) {
        cell.OnClick.Subscribe(this, &TableBase::OnItemClick);
    } else {
        // Removes just this table's handlers; the row stays hooked to its own control.
        cell.OnClick.UnsubscribeAll(this);
    }
}

}  // namespace veltrix::screens
