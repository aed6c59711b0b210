#pragma once

#include <any>
#include <vector>

#include "engine/ui/builder/Element.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"

namespace veltrix::daily_challenge {

/// A row cell's data: the elements that it lays out in a line. Sizes and template are the row type's.
class DailyChallengeAbstractRowData : public ICellData {
public:
    std::vector<std::any> Data;
};

/// One small element of a row.
class DailyChallengeAbstractScrollRowElement : public Component {
public:
    virtual void SetData(const std::any& data) = 0;
    /// Once, when the row creates it.
    virtual void Init() {}

    Ref<engine::LayoutElement> LayoutElement;
};

/// A carousel cell that lays out a list of elements in its layout group, each `_itemSize` square, and keeps the
/// elements that it made for the next data.
class DailyChallengeScrollRow : public DailyChallengeAbstractScrollElement {
public:
    /// Anything other than row data empties the row.
    void SetData(const CellDataPtr& data) override;
    /// Deactivates every element; they wait for reuse.
    void WillRecycle() override;
    void RefreshCellView() override;

    const std::vector<Ref<DailyChallengeAbstractScrollRowElement>>& Elements() const { return _templateInstances; }

    /// Its root carries a `DailyChallengeAbstractScrollRowElement`.
    ui::Element _cellViewTemplate;
    Ref<Node> _cellParent;
    Ref<LinearLayoutGroup> _layoutGroup;
    Ref<engine::LayoutElement> _layoutElement;
    /// The row's height and each element's side.
    SerializedFloat _itemSize{48};
    /// Only the spacing is read.
    SerializedLayoutGroupSettings _layoutGroupSettings;

private:
    DailyChallengeAbstractScrollRowElement& TakeElement();

    std::vector<Ref<DailyChallengeAbstractScrollRowElement>> _templateInstances;
    std::shared_ptr<DailyChallengeAbstractRowData> _data;
};

}  // namespace veltrix::daily_challenge
