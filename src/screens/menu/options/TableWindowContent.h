#pragma once

#include <optional>

#include "screens/game/content/AbstractWindowContent.h"
#include "screens/menu/options/Table.h"

namespace veltrix::screens {

/// A scrolling list of tables, whose rows are reached by their types. It follows the privacy region while shown.
class TableWindowContent : public AbstractWindowContent {
public:
    static constexpr float kTablesSpacing = 24;

    void OnSubscribe() override;
    void OnUnsubscribe() override { _subscription.reset(); }
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override { OnUnsubscribe(); }

    /// These tell whether the list has such a row.
    bool SetItemActive(TableItem type, bool isActive);
    bool SetItemInteractable(TableItem type, bool isInteractable);
    bool SetItemValue(TableItem type, bool value, bool animated);
    /// Nothing unless the row has a switch.
    std::optional<bool> GetItemValue(TableItem type) const;

    /// Marks this row alone.
    void Select(TableItem type);

    Event<TableItem> ItemClick;

protected:
    /// `header` scrolls with the tables, above them.
    ui::Element ComposeList(std::vector<std::vector<ui::Element>> tables, std::vector<ui::Element> header = {});
    /// The content's own reaction, before `ItemClick`.
    virtual void OnItemClickInternal(TableItem) {}

private:
    void LateUpdate() override;
    void UpdateLayout();
    void OnItemClick(TableItem type);
    void ApplyRegionCustomizedView(platform::QuilRegion region);
    TableCell* FindCell(TableItem type) const;

    std::vector<Ref<Table>> _tables;
    Ref<ScrollView> _scroll;
    Ref<Node> _contentRect;
    std::optional<Object> _subscription;
    std::optional<Object> _followingRegion;
};

}  // namespace veltrix::screens
