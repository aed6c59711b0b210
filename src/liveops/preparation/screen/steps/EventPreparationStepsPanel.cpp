/*
 * Shows a long row of steps with few live items: the scroll position gives a range of visible
 * indexes, items leaving it go to a pool, and items entering it are taken from there or built.
 * Half a viewport of padding on each side, less half an item, lets the first and the last step
 * reach the middle. Configure measures, sizes the content and then refreshes the range, in that
 * order, since each step uses the numbers of the one before. Scrolling, jumps and the scroll tween
 * end in the same range refresh, and one tween handle holds the panel's current animation.
 */
#include "liveops/preparation/screen/steps/EventPreparationStepsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"

namespace veltrix::preparation {
namespace {

constexpr Color kStrip = Color::Hex(0xC9D1E8);

}  // namespace

ui::Element EventPreparationStepsPanel::Template() {
    return ui::View<EventPreparationStepsPanel>(&EventPreparationStepsPanel::Compose);
}

ui::Element EventPreparationStepsPanel::Compose() {
    const ui::Element content =
        ui::Element("Content")
            .Width(0)
            .Inset({0, 0, -1, 0})
            .Add(ui::Fill(kStrip).Name("Strip").Anchors({0, 0.5f}, {1, 0.5f}).Height(5).IgnoreInput().Into(_strip))
            .Into(_content);
    return ui::Box(ui::Scroll({.axis = Axis::Horizontal, .elastic = true, .inertia = true}, content).Into(_scroll))
        .Name("StepsPanel")
        .Into(_canvasGroup);
}

void EventPreparationStepsPanel::Awake() {
    if (_scroll) _scroll->ValueChanged.Subscribe(this, &EventPreparationStepsPanel::OnScrolled);
    Measure();
}

void EventPreparationStepsPanel::OnDestroy() {
    _tween.Kill();
}

// The offset is the padding that centres an item. With a viewport of 560 and items of 112 it is
// (560 - 112) / 2 = 224, so the first item spans 224 to 336 and its middle is at 280, half the
// viewport.
void EventPreparationStepsPanel::Measure() {
    _itemWidth = EventPreparationStepItem::kWidth;
    // A panel made in a hidden window is configured before it wakes.
    if (!_viewport && _scroll) _viewport = _scroll->Viewport();
    if (_viewport) {
        // The layout is rebuilt before the width is read, because the width is a result of layout
        // and could still be an old one.
        Layout::RebuildNow(GetNode());
        _viewportWidth = _viewport->Width();
    }
    _contentOffset = (_viewportWidth - _itemWidth) / 2;
}

void EventPreparationStepsPanel::OnScrolled(Vec2) {
    UpdateItemsInTheList();
}

// For five steps of 112 and an offset of 224 the content is 2 * 224 + 560 = 1008 wide. In a
// viewport of 560 that leaves 448 to scroll, which is four items and equals ScrollRange().
void EventPreparationStepsPanel::SizeContent() {
    if (!_content) return;
    const float count = static_cast<float>(_stepsData.size());
    _content->SetAnchors({0, 0}, {0, 1});
    _content->SetPivot({0, 0.5f});
    _content->SetSizeDelta({2 * _contentOffset + _itemWidth * count, 0});
    // The strip runs from the centre of the first item to the centre of the last.
    if (_strip) {
        _strip->SetAnchors({0, 0.5f}, {1, 0.5f});
        // The anchors stretch the strip over the content, so its size is given as a difference:
        // 1008 - 448 - 112 = 448 in the example above, from 280 to 728.
        _strip->SetSizeDelta({-2 * _contentOffset - _itemWidth, 5});
        _strip->SetAnchoredPosition({0, 0});
    }
}

void EventPreparationStepsPanel::Configure(uint32_t eventId, std::vector<EventPreparationStepData> stepsData,
                                           bool needUpdateProgress, Callback<EventPreparationStepItem*> onItemClick,
                                           bool resetScroll) {
    // Running animations go first, as a scroll tween holds a target worked out from the old list
    // and sizes.
    StopAnimations();
    Measure();
    _eventId = eventId;
    _stepsData = std::move(stepsData);
    _onItemClick = std::move(onItemClick);
    SizeContent();
    // The position is reset before the range refresh below, so that the visible items are chosen
    // for the start of the list.
    if (resetScroll && _scroll) {
        _content->SetAnchoredPosition({0, 0});
        _scroll->StopMovement();
    }
    UpdateItemsInTheList();
    if (needUpdateProgress) {
        // Reaches live items only, so it has to follow the refresh that creates them.
        for (const auto& [index, item] : _items) item->UpdateProgress();
    }
}

// With the offset from Measure the subtracted term is exactly one item, so the denominator is
// count - 1: of five steps, index 2 gives 2 / 4 = 0.5. A single step would divide by zero and gets
// 0 instead. The index is not clamped to the list.
Vec2 EventPreparationStepsPanel::GetNormalizedPosForIndex(int index) const {
    const float count = static_cast<float>(_stepsData.size());
    const float denominator = count - (_viewportWidth - 2 * _contentOffset) / _itemWidth;
    return {denominator > 0 ? static_cast<float>(index) / denominator : 0, 0};
}

bool EventPreparationStepsPanel::CanAnimateScrollToIndex(int index) const {
    if (!_scroll || _stepsData.size() < 2) return false;
    // The tolerance keeps rounding noise from starting a scroll that nobody would see; over a
    // range of 448 it is less than half a unit.
    return std::abs(GetNormalizedPosForIndex(index).x - NormalizedPosition()) > 0.001f;
}

// The position is kept from the panel's own sizes, not the scroll view's rectangles: those of a window that opens
// again are only laid out once it shows.
float EventPreparationStepsPanel::ScrollRange() const {
    // From the first step centred to the last one centred is count - 1 items; an empty list gives
    // 0 rather than a negative range.
    return _itemWidth * static_cast<float>(std::max<int>(static_cast<int>(_stepsData.size()) - 1, 0));
}

float EventPreparationStepsPanel::NormalizedPosition() const {
    const float range = ScrollRange();
    // The content moves left, to negative x, as the list scrolls forward, hence the minus sign
    // here and in the setter. At a range of 0 there is nothing to scroll and the division is
    // avoided.
    return range > 0 && _content ? -_content->AnchoredPosition().x / range : 0;
}

void EventPreparationStepsPanel::SetNormalizedPosition(float position) {
    if (!_content) return;
    _content->SetAnchoredPosition({-position * ScrollRange(), _content->AnchoredPosition().y});
}

void EventPreparationStepsPanel::ForceScrollToIndex(int index) {
    if (_scroll && _stepsData.size() > 1) {
        _scroll->StopMovement();
        SetNormalizedPosition(GetNormalizedPosForIndex(index).x);
    }
    // Outside the condition, so the items are refreshed even when a single step leaves nothing to
    // scroll.
    UpdateItemsInTheList();
}

void EventPreparationStepsPanel::SetScrollEnabled(bool enabled) {
    if (!_scroll) return;
    // Movement is stopped first, so that no leftover inertia carries the content on.
    _scroll->StopMovement();
    _scroll->SetEnabled(enabled);
}

void EventPreparationStepsPanel::ItemsInteractable(bool interactable) {
    _itemsInteractable = interactable;
    const auto apply = [interactable](EventPreparationStepItem* item) {
        if (item->GetButton()) item->GetButton()->SetInteractable(interactable);
    };
    for (const auto& [index, item] : _items) apply(item);
    // Pooled items are included because CreateItem applies the stored flag only to items it
    // builds; a reused one keeps what was set here.
    for (EventPreparationStepItem* item : _pooledItems) apply(item);
}

void EventPreparationStepsPanel::UpdateItemsInTheList() {
    // Until a viewport has been measured no range can be worked out. The data stays stored, and a
    // later refresh creates the items.
    if (_viewportWidth <= 0 || _itemWidth <= 0 || !_content) return;
    const int count = static_cast<int>(_stepsData.size());
    if (count == 0) {
        if (_currentLeftIndex >= 0) DestroyItemsBetweenIndices(_currentLeftIndex, _currentRightIndex);
        _currentLeftIndex = _currentRightIndex = -1;
        return;
    }
    // The left edge of the first item as seen from the viewport. With ten steps, a viewport of
    // 560, an offset of 224 and the content at -448 it is -224, so left is 224 / 112 = 2 and right
    // is (560 + 224) / 112 = 7. The clamps hold the range inside the list at both ends.
    const float b = _content->AnchoredPosition().x + _contentOffset;
    const int left = std::max(static_cast<int>(-b / _itemWidth), 0);
    const int right = std::min(static_cast<int>((_viewportWidth - b) / _itemWidth), count - 1);
    const int oldLeft = _currentLeftIndex;
    const int oldRight = _currentRightIndex;
    // A negative left index means that no range is live yet.
    if (oldLeft < 0) {
        CreateItemsBetweenIndices(left, right);
    } else if (right < oldLeft || left > oldRight) {
        DestroyItemsBetweenIndices(oldLeft, oldRight);
        CreateItemsBetweenIndices(left, right);
    } else {
        // Where the ranges overlap only the ends change. Going from 2..7 to 3..8 releases 2, keeps
        // 3 to 7 and creates 8. Releasing comes first, so the new item can be the one just pooled.
        if (left > oldLeft) DestroyItemsBetweenIndices(oldLeft, left - 1);
        if (right < oldRight) DestroyItemsBetweenIndices(right + 1, oldRight);
        if (left < oldLeft) CreateItemsBetweenIndices(left, oldLeft - 1);
        if (right > oldRight) CreateItemsBetweenIndices(oldRight + 1, right);
    }
    _currentLeftIndex = left;
    _currentRightIndex = right;
    UpdateItemContentsBetweenIndices(left, right);
}

void EventPreparationStepsPanel::CreateItemsBetweenIndices(int from, int to) {
    for (int index = from; index <= to; ++index) CreateItem(index);
}

void EventPreparationStepsPanel::CreateItem(int index) {
    // The index can exist already, made ahead of the scroll by CreateItemsInTheList; a second item
    // for it would leave the first outside the map.
    if (_items.contains(index)) return;
    EventPreparationStepItem* item = nullptr;
    if (_pooledItems.empty()) {
        item = ui::Build<EventPreparationStepItem>(_content, EventPreparationStepItem::Template());
        item->Initialize();
        if (item->GetButton()) item->GetButton()->SetInteractable(_itemsInteractable);
        item->Subscribe(_onItemClick);
    } else {
        item = _pooledItems.back();
        _pooledItems.pop_back();
        item->GetNode()->SetActive(true);
    }
    PlaceItem(*item, index);
    _items[index] = item;
}

void EventPreparationStepsPanel::PlaceItem(EventPreparationStepItem& item, int index) const {
    Node* node = item.GetNode();
    node->SetAnchors({0, 0.5f}, {0, 0.5f});
    node->SetPivot({0, 0.5f});
    node->SetAnchoredPosition({_contentOffset + _itemWidth * static_cast<float>(index), 0});
}

// Despite the name nothing is destroyed: items are hidden and pooled for CreateItem to reuse.
void EventPreparationStepsPanel::DestroyItemsBetweenIndices(int from, int to) {
    for (int index = from; index <= to; ++index) {
        const auto found = _items.find(index);
        if (found == _items.end()) continue;
        found->second->GetNode()->SetActive(false);
        _pooledItems.push_back(found->second);
        _items.erase(found);
    }
}

void EventPreparationStepsPanel::UpdateItemContentsBetweenIndices(int from, int to) {
    for (int index = from; index <= to; ++index) {
        const auto found = _items.find(index);
        if (found == _items.end() || index >= static_cast<int>(_stepsData.size())) continue;
        EventPreparationStepItem* item = found->second;
        item->SetPosition(index);
        // Placed again although creation did it, because the offset changes with the viewport
        // width while the item stays alive.
        PlaceItem(*item, index);
        item->Configure(_eventId, _stepsData[index]);
        item->UpdateView();
        // Comes after UpdateView, so the filled icon is applied on top of the ordinary look of the
        // step.
        if (_awardedIndexes && std::ranges::find(*_awardedIndexes, index) != _awardedIndexes->end())
            item->SetFillIcon();
    }
}

// Starts from wherever the list stands when the tween reads it, while the target is fixed when the
// tween is made. Items are refreshed on every change of value, so steps come alive as they scroll
// into view.
Tween EventPreparationStepsPanel::ScrollTween(int index, float duration) {
    return tween::ToFloat(
               this, [this] { return NormalizedPosition(); },
               [this](float value) {
                   SetNormalizedPosition(value);
                   UpdateItemsInTheList();
               },
               GetNormalizedPosForIndex(index).x, duration)
        .SetLink(GetNode());
}

// Needs a live item for the index, since the item supplies the ring and gift tweens; a step
// outside the view must first be made with CreateItemsInTheList. Without an item the caller's
// callback still runs, at once, so a chain waiting for it goes on.
void EventPreparationStepsPanel::RunStartAnimation(int index, Action onComplete) {
    StopAnimations();
    EventPreparationStepItem* item = GetItem(index);
    if (!item) {
        onComplete();
        return;
    }
    const bool hasTarget = CanAnimateScrollToIndex(index);
    const float target = GetNormalizedPosForIndex(index).x;
    Sequence sequence = Sequence::Create(this);
    sequence.AppendCallback({this, [this] { SetScrollEnabled(false); }});
    if (hasTarget) sequence.Append(ScrollTween(index, Constants::Animation::ScrollingDuration1));
    if (Tween progress = item->GetChangeProgressSequence()) sequence.Append(progress);
    if (Tween gift = item->GetShowGiftSequence()) sequence.Append(gift);
    sequence.OnComplete({this, [this, hasTarget, target, onComplete] {
                             SetGiftScale(1);
                             SetScrollEnabled(true);
                             // Set once more, so that the list rests exactly on the step whatever
                             // value the tween ended with.
                             if (hasTarget) SetNormalizedPosition(target);
                             onComplete();
                         }});
    _tween = sequence;
}

void EventPreparationStepsPanel::RunScrollToAnimation(int index, float duration) {
    StopAnimations();
    // Returns without an animation when the step has no live item or is already in place.
    if (!GetItem(index) || !CanAnimateScrollToIndex(index)) return;
    const float target = GetNormalizedPosForIndex(index).x;
    _tween = ScrollTween(index, duration).OnComplete({this, [this, target] {
                                                          SetNormalizedPosition(target);
                                                          UpdateItemContentsBetweenIndices(_currentLeftIndex,
                                                                                           _currentRightIndex);
                                                      }});
}

void EventPreparationStepsPanel::RunHideAnimation() {
    StopAnimations();
    if (!_canvasGroup) return;
    CanvasGroup* group = _canvasGroup;
    _tween = tween::Fade(group, 0, Constants::Animation::StepsPanelHideDuration).OnComplete({this, [group] {
                                                                                                 group->SetAlpha(0);
                                                                                             }});
}

// Resizes the content for the new count but leaves the live range alone. Items past the end of a
// shorter list keep their old data until the next range refresh.
void EventPreparationStepsPanel::UpdateStepsDataWithAnimation(std::vector<EventPreparationStepData> stepsData) {
    _stepsData = std::move(stepsData);
    SizeContent();
    for (const auto& [index, item] : _items) {
        if (item->Position() >= static_cast<int>(_stepsData.size())) continue;
        item->Configure(_eventId, _stepsData[item->Position()]);
        item->UpdateProgress();
        item->UpdateViewWithAnimation();
    }
}

// Gives live items their new data without asking for a redraw or a progress update, and leaves the
// content size as it is.
void EventPreparationStepsPanel::ForceUpdateStepsData(std::vector<EventPreparationStepData> stepsData) {
    _stepsData = std::move(stepsData);
    for (const auto& [index, item] : _items) {
        if (item->Position() < static_cast<int>(_stepsData.size())) {
            item->Configure(_eventId, _stepsData[item->Position()]);
        }
    }
}

void EventPreparationStepsPanel::CreateItemsInTheList(std::vector<EventPreparationStepData> stepsData, int index) {
    // If the live range already reaches the index the call does nothing at all, and the given data
    // is not taken either.
    if (_currentRightIndex >= index) return;
    _stepsData = std::move(stepsData);
    // With nothing live the range reads -1, which is no step: start at the first.
    for (int i = std::max(_currentLeftIndex, 0); i <= index; ++i) {
        if (_items.contains(i)) continue;
        CreateItem(i);
        // Made ahead of the scroll: placed, but given data only by the next update. That update reads each item's
        // step from its position, so it is set now; a new item would take the first step's data and a pooled one
        // the step it last showed.
        _items[i]->SetPosition(i);
    }
}

void EventPreparationStepsPanel::SetGiftScale(float scale) {
    for (const auto& [index, item] : _items) item->UpdateGiftScale(scale);
}

EventPreparationStepItem* EventPreparationStepsPanel::GetItem(int index) const {
    const auto found = _items.find(index);
    return found != _items.end() ? found->second : nullptr;
}

void EventPreparationStepsPanel::StopAnimations() {
    _tween.Kill(true);
    _tween = nullptr;
    for (const auto& [index, item] : _items) item->StopAnimation();
    // An item can be pooled in the middle of its animation, so the hidden ones are stopped as
    // well.
    for (EventPreparationStepItem* item : _pooledItems) item->StopAnimation();
    if (_scroll) _scroll->StopMovement();
}

// Whole items that fit into half the viewport: 560 / 112 * 0.5 = 2.5 gives 2.
int EventPreparationStepsPanel::GetItemsShiftToCenter() const {
    return _itemWidth > 0 ? static_cast<int>(std::floor(_viewportWidth / _itemWidth * 0.5f)) : 0;
}

void EventPreparationStepsPanel::OnOrientationChanged() {
    Measure();
    // The members are copied into the by-value parameters, so moving those back into the members
    // loses nothing. The scroll position is kept, and at -224 the step at index 2 stays centred at
    // any viewport width, since the offset takes up the change.
    Configure(_eventId, _stepsData, false, _onItemClick, false);
}

}  // namespace veltrix::preparation
