#pragma once

#include "screens/menu/options/TableCell.h"

namespace veltrix::screens {

/// A white card of rows, stacked from the top, with lines between the rows that are shown.
class TableBase : public Component {
public:
    static constexpr float kDefaultPadding = 0;

    /// The card, with `cells` made by the row templates.
    static ui::Element Template(std::vector<ui::Element> cells, float paddingTop = kDefaultPadding,
                                float paddingBottom = kDefaultPadding);

    Node* Transform() const { return _selfRt.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsShown() const { return _isShown; }
    const std::vector<Ref<TableCellBase>>& Cells() const { return _menuItems; }

    void SafeInitialize();
    /// Initialises, lays out and shows it in one call, for trying a table out of its window.
    void UpdateLayoutTest();
    void Show();
    void Hide();
    virtual void UpdateLayout();
    bool HasActiveItems() const;
    void ApplyRegionCustomizedView(platform::QuilRegion region);

    /// A second call keeps the first handler.
    void Subscribe(Callback<TableItem> onClick);
    void Unsubscribe();
    void OnItemClick(TableItem type);

    TableCellBase* TryGetItem(TableItem type) const;
    /// False when the table has no such row. `changed` tells whether it was shown or hidden now.
    bool SetItemState(TableItem type, bool isShown, bool& changed);
    bool SetItemInteractable(TableItem type, bool isInteractable);

    /// The default value, and false, unless the row shows a value of that type.
    template <class V>
    bool GetItemValue(TableItem type, V& value) const {
        value = V{};
        auto* display = dynamic_cast<IValueDisplay<V>*>(TryGetItem(type));
        if (!display) return false;
        value = display->Value();
        return true;
    }

    /// A hidden row takes the value without animation.
    template <class V>
    bool SetItemValue(TableItem type, V value, bool animated) {
        TableCellBase* cell = TryGetItem(type);
        if (!cell) return false;
        if (auto* animatedDisplay = dynamic_cast<IValueDisplayAnimated<V>*>(cell); animated && cell->IsShown()) {
            if (animatedDisplay) {
                animatedDisplay->Animate(std::move(value));
                return true;
            }
        }
        auto* display = dynamic_cast<IValueDisplay<V>*>(cell);
        if (!display) return false;
        display->SetValue(std::move(value));
        return true;
    }

    // Filled in by the template.
    Ref<Node> _selfRt;
    std::vector<Ref<TableCellBase>> _menuItems;
    float _paddingTop = kDefaultPadding;
    float _paddingBottom = kDefaultPadding;

private:
    void OnDestroy() override { Unsubscribe(); }
    void UpdateItemVisibility(TableCellBase& cell, bool isShown);
    void UpdateItemSubscription(TableCellBase& cell, bool subscribe);

    bool _isSubscribed = false;
    Callback<TableItem> _onClick;
    bool _isInitialized = false;
    bool _isShown = false;
};

}  // namespace veltrix::screens
