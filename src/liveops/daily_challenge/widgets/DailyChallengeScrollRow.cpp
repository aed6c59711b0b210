/*
 * Shows one row of data as a line of square elements, drawn from a pool that the row fills as
 * needed. `SetData` sizes the row and then refreshes it; the refresh deactivates every element and
 * takes one per entry. An element's own active flag is the pool's state: inactive means free.
 */
#include "liveops/daily_challenge/widgets/DailyChallengeScrollRow.h"

#include <stdexcept>

namespace veltrix::daily_challenge {

void DailyChallengeScrollRow::SetData(const CellDataPtr& data) {
    auto row = std::dynamic_pointer_cast<DailyChallengeAbstractRowData>(data);
    if (!row) {
        WillRecycle();
        return;
    }
    _data = std::move(row);
    const float size = _itemSize.Value();
    if (_layoutElement) {
        _layoutElement->SetMinHeight(size);
        _layoutElement->SetPreferredHeight(size);
    }
    if (_layoutGroup) _layoutGroup->SetSpacing(_layoutGroupSettings.Value().spacing);
    RefreshCellView();
}

void DailyChallengeScrollRow::RefreshCellView() {
    DailyChallengeAbstractScrollElement::RefreshCellView();
    // A refresh can come before the row has had any data.
    if (!_data) return;
    // Placed afresh: an element still showing the last fill would otherwise be passed over and the row would grow.
    WillRecycle();
    const float size = _itemSize.Value();
    for (const std::any& entry : _data->Data) {
        DailyChallengeAbstractScrollRowElement& element = TakeElement();
        element.SetData(entry);
        // Marks the element as taken. Left inactive, it would be returned again for the next entry
        // and overwritten.
        element.GetNode()->SetActive(true);
        if (engine::LayoutElement* layout = element.LayoutElement) {
            layout->SetMinWidth(size);
            layout->SetPreferredWidth(size);
            layout->SetMinHeight(size);
            layout->SetPreferredHeight(size);
        }
    }
}

DailyChallengeAbstractScrollRowElement& DailyChallengeScrollRow::TakeElement() {
    for (const Ref<DailyChallengeAbstractScrollRowElement>& element : _templateInstances) {
        // The element's own flag is tested, so an inactive parent does not make a used element
        // look free. With three elements pooled, five entries reuse three and build two; two
        // entries leave the third inactive.
        if (element && !element->GetNode()->IsActiveSelf()) return *element;
    }
    Node* parent = _cellParent ? _cellParent.Get() : GetNode();
    Node* node = _cellViewTemplate.Build(parent);
    auto* element = node ? node->GetComponent<DailyChallengeAbstractScrollRowElement>() : nullptr;
    if (!element) throw std::logic_error("a scroll row template without a row element");
    // A template may omit the layout element; one is added here because the refresh sets the
    // square size through it.
    if (!element->LayoutElement) element->LayoutElement = node->GetOrAddComponent<engine::LayoutElement>();
    element->Init();
    _templateInstances.emplace_back(element);
    return *element;
}

void DailyChallengeScrollRow::WillRecycle() {
    for (const Ref<DailyChallengeAbstractScrollRowElement>& element : _templateInstances) {
        if (element) element->GetNode()->SetActive(false);
    }
}

}  // namespace veltrix::daily_challenge
