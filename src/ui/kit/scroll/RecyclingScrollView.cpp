/*
 * Shows a long list through a small set of reused views. MeasureCells turns the data source's
 * sizes into cell starts, WantedSpan finds the cells near the viewport, and Fill takes back the
 * views that left that span and asks the data source for the missing ones. Moves by the scroll
 * view, SetScrollPosition and glides all lead to Fill. _active and _shown change together: slot 0
 * holds the view of cell _shown.first.
 */
#include "ui/kit/scroll/RecyclingScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/builder/Containers.h"
#include "engine/ui/layout/Layout.h"

namespace veltrix::kit {
namespace {

/// Moves below this are rounding noise, and a glide that short is none.
constexpr float kTolerance = 0.01f;
/// Fills started again in a row by a data source that reloads the list while it fills a view.
constexpr int kMostRefills = 4;

}  // namespace

void RecyclingScrollView::Awake() {
    _scroll = GetNode()->GetComponent<ScrollView>();
    if (!_scroll || !_scroll->Content()) throw std::logic_error("A recycling list needs a scroll view with content");
    _scroll->ValueChanged.Subscribe(this, &RecyclingScrollView::OnValueChanged);
    _scroll->DragStarted.Subscribe(this, &RecyclingScrollView::OnDragStarted);
    MeasureCells();
}

// The pending completion callback is dropped without running, unlike in FinishGlide.
void RecyclingScrollView::OnDestroy() {
    _glide.Kill();
    _glideDone = nullptr;
}

// Fill stores the breadth that each view was filled at, so a resized list refreshes a view once
// and then leaves it alone.
void RecyclingScrollView::LateUpdate() {
    const float breadth = Breadth();
    for (const Ref<RecyclingCell>& view : _active) {
        if (!view || std::abs(view->_filledBreadth - breadth) < kTolerance) continue;
        // Views stay in their cells, so that whoever holds one (a row in flight) still may.
        view->_filledBreadth = breadth;
        view->RefreshCellView();
    }
}

// The starts and the content size keep the old padding until MeasureCells runs again, as in
// ReloadData.
void RecyclingScrollView::SetPadding(float start, float end) {
    _paddingStart = start;
    _paddingEnd = end;
}

// Views go back before the cells are measured, since _active is indexed by the old data. Called
// from within GetCellView of the data source, the last step fills nothing, because _filling is
// set; the running Fill notices the raised _recycledAll and starts over.
void RecyclingScrollView::ReloadData(float normalizedPosition) {
    FinishGlide();
    // ScrollSize depends on the viewport, so pending layout has to settle before the position is
    // worked out.
    Layout::Flush();
    RecycleAll();
    MeasureCells();
    _scroll->StopMovement();
    SetScrollPosition(std::clamp(normalizedPosition, 0.0f, 1.0f) * ScrollSize());
}

void RecyclingScrollView::ClearAll() {
    FinishGlide();
    // Moves the shown views into the pools, so that the loop below destroys them along with the
    // idle ones.
    RecycleAll();
    for (auto& [id, pool] : _pools) {
        for (const Ref<RecyclingCell>& view : pool.idle) {
            if (view) Destroy(view->GetNode());
        }
    }
    _pools.clear();
    _createdViews = 0;
    ++_clearedAll;
    _sizes.clear();
    _starts.clear();
    _contentSize = _paddingStart + _paddingEnd;
    ResizeContent();
}

void RecyclingScrollView::RefreshActiveCellViews() {
    for (RecyclingCell* view : ActiveCellViews()) view->RefreshCellView();
}

// Takes the view put back last, or builds one if the pool has none left alive. Until Fill gives it
// a slot, the view is in neither the pool nor _active. The first template seen for an id fixes the
// pool's layout until ClearAll drops the pools.
RecyclingCell* RecyclingScrollView::GetCellView(const CellTemplate& cellTemplate) {
    Pool& pool = _pools[cellTemplate.id];
    if (!pool.layout) pool.layout = cellTemplate.layout;
    while (!pool.idle.empty()) {
        RecyclingCell* view = pool.idle.back();
        pool.idle.pop_back();
        if (!view || view->GetNode()->IsBeingDestroyed()) continue;
        FitAcross(*view);
        return view;
    }
    Node* node = pool.layout.Build(Cells());
    auto* view = node ? node->GetComponent<RecyclingCell>() : nullptr;
    if (!view) {
        DestroyImmediate(node);
        throw std::logic_error("A cell template needs a RecyclingCell on its root");
    }
    view->_templateId = cellTemplate.id;
    ++_createdViews;
    FitAcross(*view);
    return view;
}

RecyclingCell* RecyclingScrollView::GetCellViewAtDataIndex(int dataIndex) const {
    if (dataIndex < _shown.first || dataIndex >= _shown.last) return nullptr;
    return _active[dataIndex - _shown.first];
}

std::vector<RecyclingCell*> RecyclingScrollView::ActiveCellViews() const {
    std::vector<RecyclingCell*> views;
    for (const Ref<RecyclingCell>& view : _active) {
        if (view) views.push_back(view);
    }
    return views;
}

float RecyclingScrollView::CellStart(int dataIndex) const {
    return dataIndex >= 0 && dataIndex < NumberOfCells() ? _starts[dataIndex] : 0;
}

float RecyclingScrollView::CellSize(int dataIndex) const {
    return dataIndex >= 0 && dataIndex < NumberOfCells() ? _sizes[dataIndex] : 0;
}

float RecyclingScrollView::ViewportSize() const {
    return Along(_scroll->Viewport()->Size(), IsVertical() ? Axis::Vertical : Axis::Horizontal);
}

float RecyclingScrollView::ScrollSize() const {
    return std::max(_contentSize - ViewportSize(), 0.0f);
}

// Scrolling on moves the content up or to the left, so a vertical list reads y as it is, and a
// horizontal one at x = -120 has position 120.
float RecyclingScrollView::ScrollPosition() const {
    const Vec2 at = Cells()->AnchoredPosition();
    return IsVertical() ? at.y : -at.x;
}

void RecyclingScrollView::SetScrollPosition(float position) {
    // A NaN or infinite position would spoil the content's place and the searches in WantedSpan,
    // so it is ignored.
    if (!std::isfinite(position)) return;
    const Vec2 at = Cells()->AnchoredPosition();
    Cells()->SetAnchoredPosition(IsVertical() ? Vec2(at.x, position) : Vec2(-position, at.y));
    Fill();
}

float RecyclingScrollView::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

float RecyclingScrollView::ScrollVelocity() const {
    const Vec2 velocity = _scroll->Velocity();
    return IsVertical() ? velocity.y : -velocity.x;
}

void RecyclingScrollView::SetScrollVelocity(float velocity) {
    const Vec2 old = _scroll->Velocity();
    _scroll->SetVelocity(IsVertical() ? Vec2(old.x, velocity) : Vec2(-velocity, old.y));
}

void RecyclingScrollView::JumpToDataIndex(int dataIndex, float duration, Callback<int> onComplete, float viewportOffset,
                                          float cellOffset, Ease ease) {
    FinishGlide();
    _scroll->StopMovement();
    // The inner max keeps the upper bound at 0 for an empty list, where std::clamp would otherwise
    // get a range of 0 to -1.
    const int cell = std::clamp(dataIndex, 0, std::max(NumberOfCells() - 1, 0));
    // To centre a cell that starts at 400 and is 50 long in a viewport of 200, both offsets are
    // 0.5: 400 + 25 - 100 gives 325.
    const float target =
        std::clamp(CellStart(cell) + cellOffset * CellSize(cell) - viewportOffset * ViewportSize(), 0.0f, ScrollSize());
    const float from = ScrollPosition();
    if (duration <= 0 || std::abs(target - from) < kTolerance) {
        SetScrollPosition(target);
        // The callback gets the index as asked for, not the clamped one.
        return onComplete(dataIndex);
    }
    _glideDone = std::move(onComplete);
    _glideIndex = dataIndex;
    _glide = tween::Float(this, from, target, duration, [this](float at) { SetScrollPosition(at); })
                 .SetEase(ease)
                 .OnComplete({this, &RecyclingScrollView::FinishGlide});
}

// Runs when a glide arrives and when a drag, a reload or another jump cuts it short. The callback
// is taken out of _glideDone before it runs, so it can start a new glide without wiping that one's
// callback.
void RecyclingScrollView::FinishGlide() {
    if (!_glideDone && !_glide.IsActive()) return;
    _glide.Kill();
    _glide = nullptr;
    const Callback<int> done = std::exchange(_glideDone, nullptr);
    done(_glideIndex);
}

void RecyclingScrollView::OnValueChanged(Vec2) {
    Fill();
    Scrolled.Raise(ScrollPosition());
}

void RecyclingScrollView::OnDragStarted() {
    FinishGlide();
}

float RecyclingScrollView::Breadth() const {
    return Along(Cells()->Size(), IsVertical() ? Axis::Horizontal : Axis::Vertical);
}

void RecyclingScrollView::FitAcross(RecyclingCell& view) const {
    Node& node = *view.GetNode();
    if (node.Parent() != Cells()) node.SetParent(Cells());
    if (IsVertical()) {
        const float height = node.Height();
        node.SetAnchors({0, 1}, {1, 1});
        node.SetPivot({0.5f, 1});
        node.SetSizeDelta({0, height});
    } else {
        const float width = node.Width();
        node.SetAnchors({0, 0}, {0, 1});
        node.SetPivot({0, 0.5f});
        node.SetSizeDelta({width, 0});
    }
}

// Starts run on from the padding: with padding 10 at both ends, spacing 5 and sizes 40 and 60, the
// cells start at 10 and 55 and the content is 125 long. Negative counts and sizes become 0, which
// keeps the starts in the order that WantedSpan needs.
void RecyclingScrollView::MeasureCells() {
    const int count = _dataSource ? std::max(_dataSource->GetNumberOfCells(*this), 0) : 0;
    _sizes.resize(count);
    _starts.resize(count);
    float at = _paddingStart;
    for (int i = 0; i < count; ++i) {
        _sizes[i] = std::max(_dataSource->GetCellViewSize(*this, i), 0.0f);
        _starts[i] = at;
        at += _sizes[i] + _spacing;
    }
    // The loop adds spacing after the last cell too, which is taken off again here.
    _contentSize = (count > 0 ? at - _spacing : at) + _paddingEnd;
    ResizeContent();
}

void RecyclingScrollView::ResizeContent() {
    IsVertical() ? Cells()->SetHeight(_contentSize) : Cells()->SetWidth(_contentSize);
}

// With many cells of 50, no spacing, a viewport of 100, a margin of 20 and position 200, the range
// is 180 to 320. Cell 3 ends at 200 and is the first inside; cell 7 starts at 350 and is the first
// beyond, so the span is {3, 7}.
RecyclingScrollView::Span RecyclingScrollView::WantedSpan() const {
    const float low = ScrollPosition() - _margin;
    const float high = ScrollPosition() + ViewportSize() + _margin;
    // Starts and ends both ascend, as neither sizes nor the spacing are negative.
    const auto first = std::partition_point(_starts.begin(), _starts.end(), [&](const float& start) {
        // The index comes from the element's address, so the lambda must take the start by
        // reference; a copy would give a meaningless offset.
        return start + _sizes[&start - _starts.data()] <= low;
    });
    const auto last = std::lower_bound(first, _starts.end(), high);
    return {static_cast<int>(first - _starts.begin()), static_cast<int>(last - _starts.begin())};
}

void RecyclingScrollView::Fill() {
    // A data source may move the list while it fills a view; the outer fill sees the latest position.
    if (_filling) return;
    _filling = true;
    const Span wanted = WantedSpan();
    std::vector<Ref<RecyclingCell>> active(std::max(wanted.last - wanted.first, 0));
    // Going from span {3, 7} to {5, 9}, the views of cells 5 and 6 move to slots 0 and 1, while
    // those of 3 and 4 go back to their pools, ready to be reused for cells 7 and 8 in the loop
    // below.
    for (int i = _shown.first; i < _shown.last; ++i) {
        RecyclingCell* view = _active[i - _shown.first];
        if (!view) continue;
        if (i >= wanted.first && i < wanted.last) {
            active[i - wanted.first] = view;
        } else {
            Recycle(*view);
        }
    }
    _active = std::move(active);
    _shown = wanted;
    for (int i = wanted.first; i < wanted.last && _dataSource; ++i) {
        if (_active[i - wanted.first]) continue;
        const unsigned recycledAll = _recycledAll;
        const unsigned clearedAll = _clearedAll;
        RecyclingCell* view = _dataSource->GetCellView(*this, i);
        if (recycledAll != _recycledAll) {
            // The data source reloaded the list while it filled this view: the span and its slots are gone, so the
            // view goes back and the fill starts again over the new data.
            if (view) {
                Recycle(*view);
                // A clear destroys every view, this one too.
                if (clearedAll != _clearedAll) {
                    // Recycle has just put the view at the end of this pool, so this removes that
                    // same entry before the view is destroyed.
                    _pools[view->_templateId].idle.pop_back();
                    Destroy(view->GetNode());
                }
            }
            _filling = false;
            // One that reloads at every view would refill for ever: the cells left wait for the next fill.
            if (_refills < kMostRefills) {
                // Up to four nested fills follow the first, so a source that reloads at every view
                // is asked five times in all.
                ++_refills;
                Fill();
                --_refills;
            }
            return;
        }
        // The slot stays empty, and the next fill asks for this cell again.
        if (!view) continue;
        _active[i - wanted.first] = view;
        view->_dataIndex = i;
        view->_filledBreadth = Breadth();
        Place(*view, i);
        view->GetNode()->SetActive(true);
    }
    _filling = false;
}

void RecyclingScrollView::Place(RecyclingCell& view, int dataIndex) const {
    Node& node = *view.GetNode();
    if (node.Parent() != Cells()) node.SetParent(Cells());
    if (IsVertical()) {
        node.SetAnchors({0, 1}, {1, 1});
        node.SetPivot({0.5f, 1});
        node.SetSizeDelta({0, _sizes[dataIndex]});
        // y grows upwards, so a cell that starts at 55 sits at y = -55.
        node.SetAnchoredPosition({0, -_starts[dataIndex]});
    } else {
        node.SetAnchors({0, 0}, {0, 1});
        node.SetPivot({0, 0.5f});
        node.SetSizeDelta({_sizes[dataIndex], 0});
        node.SetAnchoredPosition({_starts[dataIndex], 0});
    }
}

// The callback runs first, while DataIndex still names the cell that the view is leaving.
void RecyclingScrollView::Recycle(RecyclingCell& view) {
    cellViewWillRecycle(view);
    view._dataIndex = -1;
    view.GetNode()->SetActive(false);
    _pools[view._templateId].idle.emplace_back(&view);
}

void RecyclingScrollView::RecycleAll() {
    for (const Ref<RecyclingCell>& view : _active) {
        if (view) Recycle(*view);
    }
    _active.clear();
    _shown = {};
    // Raised even when no view was shown, so that a fill under way still learns that its span is
    // void.
    ++_recycledAll;
}

ui::Element RecyclingList(const RecyclingListOptions& options) {
    const bool isVertical = options.axis == Axis::Vertical;
    ui::Element cells("Cells");
    // ResizeContent sets the length once the cells are measured.
    isVertical ? cells.Height(0) : cells.Width(0);
    const ui::ScrollOptions scroll{.axis = options.axis, .elastic = options.elastic, .inertia = options.inertia};
    return ui::Scroll(scroll, cells).With<RecyclingScrollView>().Set<RecyclingScrollView>([options](auto& list) {
        list.SetSpacing(options.spacing);
        list.SetMargin(options.margin);
    });
}

}  // namespace veltrix::kit
