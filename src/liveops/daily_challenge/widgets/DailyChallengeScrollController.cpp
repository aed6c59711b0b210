/*
 * Feeds a recycling scroll view from a list of cell data and glides it to a chosen cell. `SetData`
 * stores the list and reloads the scroll view, which gets the count, sizes and views back through
 * the data source methods. A view is chosen by the template id in its data, through a map filled
 * on first use. The optional helper can lengthen cells and drives the jump.
 */
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"

#include <stdexcept>
#include <string>

#include "liveops/daily_challenge/model/AnimationConstants.h"

namespace veltrix::daily_challenge {

void DailyChallengeScrollController::SetData(std::vector<CellDataPtr> data, float normalizedPosition, bool clearAll) {
    // Stored before the scroll view is touched, since the data source methods read `_data`.
    _data = std::move(data);
    kit::RecyclingScrollView& scroller = Scroller();
    if (clearAll) scroller.ClearAll();
    scroller.SetDataSource(this);
    // Set before the reload, so that views recycled during it are told as well.
    scroller.cellViewWillRecycle = {this, [](kit::RecyclingCell& cell) {
                                        if (auto* element = dynamic_cast<DailyChallengeAbstractScrollElement*>(&cell))
                                            element->WillRecycle();
                                    }};
    scroller.ReloadData(normalizedPosition);
}

int DailyChallengeScrollController::GetNumberOfCells(const kit::RecyclingScrollView&) {
    return static_cast<int>(_data.size());
}

float DailyChallengeScrollController::GetCellViewSize(const kit::RecyclingScrollView&, int dataIndex) {
    float size = _data.at(dataIndex)->GetCellSize();
    if (ScrollHelper) size += ScrollHelper->GetAdditionalCellSize(dataIndex);
    return size;
}

kit::RecyclingCell* DailyChallengeScrollController::GetCellView(kit::RecyclingScrollView& list, int dataIndex) {
    const CellDataPtr& data = _data.at(dataIndex);
    const kit::CellTemplate& cellTemplate = TemplateFor(data->GetTemplateId());
    auto* element = dynamic_cast<DailyChallengeAbstractScrollElement*>(list.GetCellView(cellTemplate));
    // Also reached when the scroll view returns no view at all, as the cast of a null pointer is
    // null.
    if (!element) throw std::logic_error("a scroll cell template without a scroll element");
    // Set before the data, so an element can already read its template id inside `SetData`.
    element->TemplateId = cellTemplate.id;
    element->SetData(data);
    return element;
}

const kit::CellTemplate& DailyChallengeScrollController::TemplateFor(int templateId) {
    // An empty map means not built yet. Once it is filled, later changes to `_templates` are not
    // picked up.
    if (_sortedTemplates.empty()) {
        for (const kit::CellTemplate& cellTemplate : _templates) {
            if (!_sortedTemplates.emplace(cellTemplate.id, cellTemplate).second) {
                // Without the clearing, the next call would take the half-filled map for a
                // complete one and the duplicate id would go unreported.
                _sortedTemplates.clear();
                throw std::logic_error("two scroll cell templates with the id " + std::to_string(cellTemplate.id));
            }
        }
    }
    const auto found = _sortedTemplates.find(templateId);
    if (found == _sortedTemplates.end())
        throw std::out_of_range("no scroll cell template with the id " + std::to_string(templateId));
    return found->second;
}

kit::RecyclingScrollView& DailyChallengeScrollController::Scroller() {
    if (!_scroller) _scroller = GetNode()->GetComponent<kit::RecyclingScrollView>();
    if (!_scroller) throw std::logic_error("a scroll controller without a scroll view");
    return *_scroller;
}

void DailyChallengeScrollHelper::JumpToDataIndex(int dataIndex, Callback<int> onComplete) {
    // Without a controller nothing moves and `onComplete` is not called.
    if (!ScrollController) return;
    ScrollController->Scroller().JumpToDataIndex(dataIndex, animation::kCalendarPagesMovingDuration,
                                                 std::move(onComplete), 0, 0, Ease::Linear);
}

float DailyChallengeScrollHelper::GetAdditionalCellSize(int) const {
    return 0;
}

Vec2 DailyChallengeScrollHelper::GetRectSize() const {
    const Node* area = RectTransform ? RectTransform.Get() : GetNode();
    return area->Size();
}

}  // namespace veltrix::daily_challenge
