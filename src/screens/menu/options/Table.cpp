/*
 * Builds the rows of an options table and the card that holds them. A row's builder composes its
 * icon, label and accessory and fills the row's refs, which the other methods then rely on. On
 * waking, the row hooks its button or switch so that a tap raises OnClick with the row's type.
 * ApplyState changes one row only, so the table's UpdateLayout has to follow it to put the
 * separators and the card's own visibility right.
 */
#include "screens/menu/options/Table.h"

#include <algorithm>

#include "localization/Localized.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using themes::CommonThemeColor;

ui::Element TableCell::ButtonRow(TableItem type, TableCellSettings settings) {
    const auto compose = [](TableCell& cell) {
        // The ref is bound to the composed row, not to the chevron, so the row as a whole is the
        // button.
        return cell.Compose(ui::Icon("chevron_right", 22, ui::Themed(CommonThemeColor::Separator))).Into(cell._button);
    };
    return ui::View<TableCell>(compose, type, std::move(settings));
}

ui::Element TableCell::ToggleRow(TableItem type, TableCellSettings settings) {
    const auto compose = [](TableCell& cell) {
        // Here only the accessory is bound, so a tap has to land on the switch itself. A text key
        // "sound" names the switch "sound_switch".
        return cell.Compose(
            kit::Switch(false, /*flipsItself=*/false).Name(cell._settings.textKey + "_switch").Into(cell._switch));
    };
    return ui::View<TableCell>(compose, type, std::move(settings));
}

ui::Element TableCell::Compose(ui::Element accessory) {
    const bool hasIcon = !_settings.icon.empty();
    return ui::Row({.spacing = 14, .padding = {14, 12}},
                   ui::Panel({.color = ui::Themed(CommonThemeColor::Background2), .radius = 12})
                       .Left(4)
                       .Right(4)
                       .Top(4)
                       .Bottom(4)
                       .IgnoreInput()
                       .Into(_selection),
                   hasIcon ? kit::IconTile(_settings.icon, ui::Themed(_settings.iconBackgroundColor))
                           : ui::Element("NoIcon").Size(0, 32),
                   kit::Body(_settings.textKey, {.align = TextAlignment::Left, .weight = FontWeight::Medium})
                       .Flex()
                       .Into(_label),
                   std::move(accessory),
                   ui::Fill(ui::Themed(CommonThemeColor::Separator))
                       .Left(hasIcon ? 60 : 28)
                       .Right(0)
                       .Bottom(0)
                       .Height(1)
                       .Into(_separator))
        .Background({.color = Color::Clear()})
        .BlockInput();
}

void TableCell::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    _selection->SetActive(isSelected);
}

void TableCell::Awake() {
    // Brings the highlight panel in line with the flag, which starts false, so a fresh row wakes
    // without it.
    SetSelected(_isSelected);
    // A row has either a button or a switch, depending on the factory that made it, so one of
    // these two refs is null.
    if (_button) _button->Clicked.Subscribe(this, &TableCell::InvokeOnClick);
    if (_switch) _switch->Click.Subscribe(this, &TableCell::InvokeOnClick);
}

void TableCell::ApplyState(bool isShown) {
    _isShown = isShown;
    GetNode()->SetActive(isShown);
}

void TableCell::SetInteractable(bool isInteractable) {
    if (_button) _button->SetInteractable(isInteractable);
    if (_switch) _switch->SetInteractable(isInteractable, /*animated=*/true);
}

void TableCell::ApplyRegionCustomizedView(platform::QuilRegion region) {
    const auto& keys = _settings.regionTextKeys;
    if (keys.empty()) return;
    const auto found = std::ranges::find_if(keys, [region](const auto& key) { return key.region == region; });
    // A region with no entry gets the default key back, so a row can move from a customized region
    // to a plain one. With several entries for a region the first wins.
    localization::ShowLocalized(_label, found == keys.end() ? _settings.textKey : found->value);
}

kit::QuilSwitchBase* TableCell::Switch() const {
    return _switch.Get();
}

ui::Element Table::Template(std::vector<ui::Element> cells) {
    return ui::View<Table>([cells = std::move(cells)](Table& table) {
        return ui::Column(
                   {.spacing = 0},
                   ui::Each(cells, [&table](ui::Element cell) -> ui::Element { return cell.Into(table._menuItems); }))
            .Background({.color = ui::Themed(CommonThemeColor::Background), .radius = 16});
    });
}

void Table::UpdateLayout() {
    TableCell* last = nullptr;
    // Every shown row gets its line and the last one then loses it. With rows A, B, C and C
    // hidden, A keeps its line and B ends without one. A hidden row's line is left as it was until
    // the row is shown and this runs again.
    for (const Ref<TableCell>& cell : _menuItems) {
        if (!cell->IsShown()) continue;
        cell->SetSeparatorActive(true);
        last = cell.Get();
    }
    if (last) last->SetSeparatorActive(false);
    // IsShown is the row's own flag and does not depend on the card being active, so a card
    // switched off here comes back on the next call after a row is shown.
    GetNode()->SetActive(last != nullptr);
}

}  // namespace veltrix::screens
