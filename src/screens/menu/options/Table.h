#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "game_services/utils/RegionSpecificValue.h"
#include "themes/Themed.h"

namespace veltrix::kit {
class QuilSwitchBase;
}

namespace veltrix::screens {

/// A value of a window's own enumeration of rows.
struct TableItem {
    template <class T>
        requires std::is_enum_v<T>
    TableItem(T type) : value(static_cast<int32_t>(type)) {}

    template <class T>
    T As() const {
        return static_cast<T>(value);
    }
    bool operator==(const TableItem&) const = default;

    int32_t value;
};

/// The look of a row.
struct TableCellSettings {
    std::string textKey;
    /// Empty for none.
    std::string icon;
    themes::CommonThemeColor iconBackgroundColor = themes::CommonThemeColor::QuilBlue;
    /// What privacy law calls the row in some regions.
    std::vector<game_services::RegionSpecificValue<std::string>> regionTextKeys;
};

/// One row of a table.
class TableCell final : public Component {
public:
    static ui::Element ButtonRow(TableItem type, TableCellSettings settings);
    /// The switch only reports the tap: the stored preference decides what it shows.
    static ui::Element ToggleRow(TableItem type, TableCellSettings settings);

    TableCell(TableItem type, TableCellSettings settings) : _type(type), _settings(std::move(settings)) {}

    TableItem Type() const { return _type; }
    bool IsShown() const { return _isShown; }
    void ApplyState(bool isShown);
    void SetSeparatorActive(bool isActive) { _separator->SetActive(isActive); }
    void SetSelected(bool isSelected);
    void SetInteractable(bool isInteractable);
    void ApplyRegionCustomizedView(platform::QuilRegion region);
    /// Null for a button row.
    kit::QuilSwitchBase* Switch() const;

    Event<TableItem> OnClick;

private:
    ui::Element Compose(ui::Element accessory);
    void Awake() override;
    void InvokeOnClick() { OnClick.Raise(_type); }

    TableItem _type;
    TableCellSettings _settings;
    Ref<Label> _label;
    Ref<Node> _separator;
    Ref<Node> _selection;
    Ref<Button> _button;
    Ref<kit::QuilSwitchBase> _switch;
    bool _isShown = true;
    bool _isSelected = false;
};

/// A card of rows, with lines between those that are shown. It takes no room while it has none.
class Table final : public Component {
public:
    static ui::Element Template(std::vector<ui::Element> cells);

    const std::vector<Ref<TableCell>>& Cells() const { return _menuItems; }
    void UpdateLayout();

private:
    std::vector<Ref<TableCell>> _menuItems;
};

}  // namespace veltrix::screens
