#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::kit {

class RecyclingScrollView;

/// The root component of a cell view. A view shows one cell at a time and is handed to other cells as the list moves.
class RecyclingCell : public Component {
public:
    /// The pool that it returns to.
    int TemplateId() const { return _templateId; }
    /// The cell that it shows, -1 while it waits in its pool.
    int DataIndex() const { return _dataIndex; }

    /// Asked for by `RefreshActiveCellViews`, for views whose data changed in place, and when the list's breadth has
    /// changed since the view was filled: a view that lays out by its width does so again here.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingScrollView;

    int _templateId = 0;
    int _dataIndex = -1;
    /// The list's breadth when the data source filled it.
    float _filledBreadth = 0;
};

/// What a recycling list shows. The list asks for views only of cells near its viewport.
class IRecyclingDataSource {
public:
    virtual int GetNumberOfCells(const RecyclingScrollView& list) = 0;
    /// Along the list's axis; the view spans the list across it.
    virtual float GetCellViewSize(const RecyclingScrollView& list, int dataIndex) = 0;
    /// A filled view, usually from `list.GetCellView`.
    virtual RecyclingCell* GetCellView(RecyclingScrollView& list, int dataIndex) = 0;

protected:
    ~IRecyclingDataSource() = default;
};

/// A template of cell views: the element's root must carry a `RecyclingCell`. Views are pooled by `id`.
struct CellTemplate {
    int id = 0;
    ui::Element layout;
};

/// A long list on a `ScrollView`, which keeps only the views of cells within `Margin` of the viewport and reuses the
/// others. Drags, inertia, the wheel and the ends are the scroll view's; this places the cells and gives the list's
/// position in units along it: 0 shows the first cell at the top or the left, `ScrollSize` the last at the bottom or
/// the right. Build it with `RecyclingList`.
class RecyclingScrollView : public Component {
public:
    /// With the position, in the late update of each frame in which the list moved or changed size.
    Event<float> Scrolled;
    /// Just before a view leaves its cell, to wait in its pool or to be destroyed.
    Callback<RecyclingCell&> cellViewWillRecycle;

    ScrollView& Scroll() const { return *_scroll; }
    bool IsVertical() const { return _scroll->ScrollsVertically(); }

    void SetDataSource(IRecyclingDataSource* source) { _dataSource = source; }
    /// Between cells; never negative.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = std::max(spacing, 0.0f); }
    /// Before the first cell and after the last.
    void SetPadding(float start, float end);
    /// How far beyond the viewport cells keep their views.
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; }

    /// Asks the data source anew for the count and the sizes, returns every view to its pool and shows the list at
    /// `normalizedPosition` of `ScrollSize` (0 the start, 1 the end).
    void ReloadData(float normalizedPosition = 0);
    /// Returns the views to their pools and destroys them, and forgets the cells until the next reload.
    void ClearAll();
    /// Views whose data changed in place redraw; none is recycled.
    void RefreshActiveCellViews();

    /// A pooled view of the template, or a new one, already as wide (or as high) as the list is across, so that the
    /// data source fills it at the size that it shows at. The list puts it in its place.
    RecyclingCell* GetCellView(const CellTemplate& cellTemplate);
    /// The view that shows the cell; null when the cell is too far from the viewport to have one.
    RecyclingCell* GetCellViewAtDataIndex(int dataIndex) const;
    /// The views that show cells, in list order.
    std::vector<RecyclingCell*> ActiveCellViews() const;
    /// Of every template, both showing cells and waiting in pools.
    int CreatedViewCount() const { return _createdViews; }

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    /// Where the cell begins along the list, padding and spacing counted.
    float CellStart(int dataIndex) const;
    float CellSize(int dataIndex) const;
    /// Everything that the cells, spacing and padding take up.
    float ContentSize() const { return _contentSize; }
    float ViewportSize() const;
    /// How far the list can move: the content less the viewport, at least 0.
    float ScrollSize() const;

    /// In units along the list; beyond 0 or `ScrollSize` while an elastic end stretches. Setting it stops no
    /// movement.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    /// In units a second, positive towards the end.
    float ScrollVelocity() const;
    void SetScrollVelocity(float velocity);

    /// Glides so that the cell's point at `cellOffset` (0 its start, 1 its end) comes to the viewport's point at
    /// `viewportOffset`, within the ends; a duration of 0 jumps. `onComplete` runs with the index at the end, also when
    /// a drag or another glide stops this one first, and at once when there is nowhere to go.
    void JumpToDataIndex(int dataIndex, float duration = 0, Callback<int> onComplete = nullptr,
                         float viewportOffset = 0, float cellOffset = 0, Ease ease = Ease::Linear);
    bool IsGliding() const { return _glide.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Where a change of the list's breadth is seen, once the frame's layout has given it.
    void LateUpdate() override;

private:
    struct Pool {
        ui::Element layout;
        std::vector<Ref<RecyclingCell>> idle;
    };

    /// Cells whose views the viewport needs, `last` excluded.
    struct Span {
        int first = 0;
        int last = 0;
    };

    Node* Cells() const { return _scroll->Content(); }
    float Breadth() const;
    /// Stretches the view across the list, keeping its size along it.
    void FitAcross(RecyclingCell& view) const;
    void MeasureCells();
    void ResizeContent();
    Span WantedSpan() const;
    /// Recycles the views of cells outside the wanted span and asks for those inside it.
    void Fill();
    void Place(RecyclingCell& view, int dataIndex) const;
    void Recycle(RecyclingCell& view);
    void RecycleAll();
    void FinishGlide();
    void OnValueChanged(Vec2);
    void OnDragStarted();

    Ref<ScrollView> _scroll;
    Ref<IRecyclingDataSource> _dataSource;
    float _spacing = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;
    float _margin = 100;

    std::vector<float> _sizes;
    /// Of each cell, ascending, so that the wanted span is two binary searches.
    std::vector<float> _starts;
    float _contentSize = 0;

    /// The views that show cells, ordered by data index, and the span that they cover.
    std::vector<Ref<RecyclingCell>> _active;
    Span _shown;
    std::unordered_map<int, Pool> _pools;
    int _createdViews = 0;
    bool _filling = false;
    /// Counts the times every view was taken back, so that a fill can tell its data source reloaded it meanwhile.
    unsigned _recycledAll = 0;
    /// The same for the times every view was destroyed.
    unsigned _clearedAll = 0;
    /// Fills under way that a reload within a fill started again.
    int _refills = 0;

    Tween _glide;
    Callback<int> _glideDone;
    int _glideIndex = -1;
};

struct RecyclingListOptions {
    Axis axis = Axis::Vertical;
    bool elastic = true;
    bool inertia = true;
    float spacing = 0;
    float margin = 100;
};

/// A `ScrollView` with a `RecyclingScrollView`, laid out like `ui::Scroll`; it needs a data source.
ui::Element RecyclingList(const RecyclingListOptions& options = {});

}  // namespace veltrix::kit
