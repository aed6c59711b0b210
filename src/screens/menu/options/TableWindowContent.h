#pragma once

#include <optional>

#include "screens/game/content/AbstractWindowContent.h"
#include "screens/menu/options/TableBase.h"
#include "ui/kit/builders/Surfaces.h"
#include "ui/kit/device/LayoutSettings.h"

namespace veltrix::game_services {
class GlobalUIUpdateNotifier;
}
namespace veltrix::kit {
class TableContentWrapScrollHandler;
}

namespace veltrix::screens {

/// A column of tables, 24 apart; a table without a shown row takes no room. Its rows are reached by their types.
/// Changes only mark it dirty: it is laid out once, late in the frame.
class TableWindowContentBase : public AbstractWindowContent {
public:
    static constexpr float kTablesSpacing = 24;
    /// Above and below the list, inside the scroll.
    static constexpr float kListMargin = 16;

    /// The tables inside a scrolling column with the page's margins.
    template <class Content>
    static ui::Element Template(std::vector<ui::Element> tables);

    Node* ContentRect() const { return _contentRect.Get(); }
    bool IsLayoutDirty() const { return _isLayoutDirty; }
    const std::vector<Ref<TableBase>>& Tables() const { return _tables; }

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override {}
    void OnUnload() override { OnUnsubscribe(); }
    void OnOrientationChanged() override { _isLayoutDirty = true; }

    void MarkLayoutDirty() { _isLayoutDirty = true; }
    virtual void UpdateLayout();
    void UpdateContentSize();
    void ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately);

    /// These tell whether some table has such a row; the first table that has it answers.
    bool SetItemActive(TableItem type, bool isActive);
    bool SetItemInteractable(TableItem type, bool isInteractable);
    template <class V>
    bool GetItemValue(TableItem type, V& value) const {
        for (const Ref<TableBase>& table : _tables) {
            if (table->GetItemValue(type, value)) return true;
        }
        value = V{};
        return false;
    }
    template <class V>
    bool SetItemValue(TableItem type, V value, bool animated) {
        for (const Ref<TableBase>& table : _tables) {
            if (table->SetItemValue(type, value, animated)) return true;
        }
        return false;
    }

    void OnItemClick(TableItem type);
    void InvokeOnItemClick(TableItem type) { ItemClick.Raise(type); }

    Event<TableItem> ItemClick;

    // Filled in by the template.
    std::vector<Ref<TableBase>> _tables;
    Ref<Node> _contentRect;
    /// The scrolled node, which holds the list with its margins.
    Ref<Node> _scrollContent;
    float _tablesSpacing = kTablesSpacing;

protected:
    /// The window's own reaction to a row, before `ItemClick`.
    virtual void OnItemClickInternal(TableItem type) = 0;

private:
    void LateUpdate() override;

    bool _isSubscribed = false;
    bool _isLayoutDirty = false;
};

/// The scroll view around a content. It fits its viewport to the device, scrolls only when the list is taller, and
/// turns the game's layout and privacy-region notices into a relayout at the end of the frame.
class TableContentWrap : public AbstractWindowContent {
public:
    /// Around a content's template.
    static ui::Element Template(ui::Element content);

    TableWindowContentBase& Content() const { return *_content; }

    void OnInit(const std::any& data) override;
    void OnSubscribe() override { Content().OnSubscribe(); }
    void OnUnsubscribe() override { Content().OnUnsubscribe(); }
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override { Content().OnUnload(); }
    void OnOrientationChanged() override;

    virtual void MarkLayoutDirty();
    virtual void ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately);
    virtual void OnRegionHasChanged(platform::QuilRegion region);
    void SubscribeToLayoutNotifier();
    void UnsubscribeFromLayoutNotifier();
    void UpdateScrollViewport();

    bool IsLayoutDirty = false;

    // Filled in by the template.
    Ref<TableWindowContentBase> _content;
    Ref<Node> _scrollViewport;
    std::optional<kit::DeviceSpecificValue<kit::RectTransformSettings>> _viewportLayoutSettings;
    Ref<kit::TableContentWrapScrollHandler> _scrollHandler;

protected:
    void LateUpdate() override;

private:
    Ref<game_services::GlobalUIUpdateNotifier> _uiUpdateNotifier;
    bool _isSubscribedToUiUpdateNotifier = false;
    bool _isShown = false;
};

template <class Content>
ui::Element TableWindowContentBase::Template(std::vector<ui::Element> tables) {
    return ui::View<Content>([tables = std::move(tables)](Content& content) {
        ui::Element list = ui::Box()
                               .Left(kit::kPageMargin)
                               .Right(kit::kPageMargin)
                               .Top(kListMargin)
                               .Height(0)
                               .Into(content._contentRect);
        for (ui::Element table : tables) list.Add(table.Into(content._tables));
        return ui::Box(list).Left(0).Right(0).Top(0).Height(0).Into(content._scrollContent);
    });
}

}  // namespace veltrix::screens
