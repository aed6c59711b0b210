#include "screens/menu/options/TableWindowContent.h"

#include "core/container/ProjectContext.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

ui::Element TableWindowContent::ComposeList(std::vector<std::vector<ui::Element>> tables,
                                            std::vector<ui::Element> header) {
    ui::Element list = ui::Column({.spacing = kTablesSpacing, .padding = {20, 16}}).Into(_contentRect);
    for (const ui::Element& element : header) list.Add(element);
    for (const auto& cells : tables) list.Add(Table::Template(cells).Into(_tables));
    return ui::Box(ui::Scroll({}, list).Into(_scroll));
}

void TableWindowContent::OnSubscribe() {
    _subscription.emplace();
    for (const Ref<Table>& table : _tables) {
        for (const Ref<TableCell>& cell : table->Cells()) {
            cell->OnClick.Subscribe(&*_subscription, [this](TableItem type) { OnItemClick(type); });
        }
    }
}

void TableWindowContent::ShowLogic() {
    GetNode()->SetActive(true);
    if (auto* notifier = core::ProjectContext::GetInstance<game_services::GlobalUIUpdateNotifier>()) {
        notifier->RegionHasChanged.Subscribe(
            &_followingRegion.emplace(), [this](platform::QuilRegion region) { ApplyRegionCustomizedView(region); });
        if (notifier->IsInitialized()) ApplyRegionCustomizedView(notifier->DeviceRegionCache());
    }
    UpdateLayout();
}

void TableWindowContent::HideLogic() {
    _followingRegion.reset();
    GetNode()->SetActive(false);
}

bool TableWindowContent::SetItemActive(TableItem type, bool isActive) {
    TableCell* cell = FindCell(type);
    if (!cell) return false;
    cell->ApplyState(isActive);
    UpdateLayout();
    return true;
}

bool TableWindowContent::SetItemInteractable(TableItem type, bool isInteractable) {
    TableCell* cell = FindCell(type);
    if (cell) cell->SetInteractable(isInteractable);
    return cell != nullptr;
}

bool TableWindowContent::SetItemValue(TableItem type, bool value, bool animated) {
    TableCell* cell = FindCell(type);
    if (!cell || !cell->Switch()) return false;
    cell->Switch()->SetValue(value, animated && cell->IsShown());
    return true;
}

std::optional<bool> TableWindowContent::GetItemValue(TableItem type) const {
    const TableCell* cell = FindCell(type);
    if (!cell || !cell->Switch()) return std::nullopt;
    return cell->Switch()->Value();
}

void TableWindowContent::Select(TableItem type) {
    for (const Ref<Table>& table : _tables) {
        for (const Ref<TableCell>& cell : table->Cells()) cell->SetSelected(cell->Type() == type);
    }
}

void TableWindowContent::LateUpdate() {
    _scroll->SetVertical(_contentRect->Size().y > GetNode()->Size().y);
}

void TableWindowContent::UpdateLayout() {
    for (const Ref<Table>& table : _tables) table->UpdateLayout();
}

void TableWindowContent::OnItemClick(TableItem type) {
    OnItemClickInternal(type);
    ItemClick.Raise(type);
}

void TableWindowContent::ApplyRegionCustomizedView(platform::QuilRegion region) {
    for (const Ref<Table>& table : _tables) {
        for (const Ref<TableCell>& cell : table->Cells()) cell->ApplyRegionCustomizedView(region);
    }
}

TableCell* TableWindowContent::FindCell(TableItem type) const {
    for (const Ref<Table>& table : _tables) {
        for (const Ref<TableCell>& cell : table->Cells()) {
            if (cell->Type() == type) return cell.Get();
        }
    }
    return nullptr;
}

}  // namespace veltrix::screens
