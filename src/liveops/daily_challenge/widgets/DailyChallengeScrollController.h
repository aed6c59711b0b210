#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

// The daily challenge's wrapper around the recycling scroll view: its cells' data, their views, the data source and
// the glide from page to page.
namespace veltrix::daily_challenge {

/// The data of one carousel cell.
class ICellData {
public:
    virtual ~ICellData() = default;
    /// Along the scroll axis.
    virtual float GetCellSize() const = 0;
    /// The cell template that shows it.
    virtual int GetTemplateId() const = 0;
};

using CellDataPtr = std::shared_ptr<ICellData>;

/// A cell view of the scroll view, shown by `DailyChallengeScrollController`.
class DailyChallengeAbstractScrollElement : public kit::RecyclingCell {
public:
    virtual void SetData(const CellDataPtr& data) = 0;
    /// The scroll view is about to give the view another cell.
    virtual void WillRecycle() = 0;

    /// The template that made it; the controller sets it on every view it hands out.
    int TemplateId = 0;
};

class DailyChallengeScrollHelper;

/// The scroll view's data source: each cell's size from its data and its view from the template of the data's id.
class DailyChallengeScrollController : public Component, public kit::IRecyclingDataSource {
public:
    /// Shows a new list at `normalizedPosition` (0 the start, 1 the end), destroying every view first when asked.
    virtual void SetData(std::vector<CellDataPtr> data, float normalizedPosition, bool clearAll);

    int GetNumberOfCells(const kit::RecyclingScrollView& list) override;
    float GetCellViewSize(const kit::RecyclingScrollView& list, int dataIndex) override;
    /// Throws for a cell whose template id has no template, and when two templates share an id.
    kit::RecyclingCell* GetCellView(kit::RecyclingScrollView& list, int dataIndex) override;

    /// The scroll view on the controller's node unless set.
    kit::RecyclingScrollView& Scroller();
    ScrollView& ScrollRect() { return Scroller().Scroll(); }
    const std::vector<CellDataPtr>& Data() const { return _data; }

    Ref<kit::RecyclingScrollView> _scroller;
    /// Each view's root carries a `DailyChallengeAbstractScrollElement`.
    std::vector<kit::CellTemplate> _templates;
    /// For extra cell size; optional.
    Ref<DailyChallengeScrollHelper> ScrollHelper;

private:
    const kit::CellTemplate& TemplateFor(int templateId);

    std::vector<CellDataPtr> _data;
    std::unordered_map<int, kit::CellTemplate> _sortedTemplates;
};

/// Measures the visible area and glides the controller's scroll view from cell to cell.
class DailyChallengeScrollHelper : public Component {
public:
    /// Linear, in the calendar's page time; the completion gets the index.
    virtual void JumpToDataIndex(int dataIndex, Callback<int> onComplete);
    virtual float GetAdditionalCellSize(int dataIndex) const;
    /// The visible area's width and height; the helper's own node unless set.
    virtual Vec2 GetRectSize() const;

    Ref<DailyChallengeScrollController> ScrollController;
    Ref<Node> RectTransform;
};

}  // namespace veltrix::daily_challenge
