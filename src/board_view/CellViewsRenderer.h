/*
 * Keeps the views of one mechanic in two forms: a list for visiting them all, and a map for
 * finding one by its cell. Derived renderers add views through Register, and Clear empties both
 * forms together. The list also keeps each view's cell, which the visibility predicate needs.
 */
#pragma once

#include <functional>
#include <unordered_map>

#include "board_view/RenderViewBase.h"
#include "board_view/effects/BoardFinishAnimation.h"
#include "board_view/field/FieldPointsParameters.h"
#include "levels/model/Grid.h"

namespace veltrix::board_view {

using CellPredicate = std::function<bool(Vec2Int)>;

/// Base of the mechanics that show one view in each of their cells.
template <class View>
class CellViewsRenderer : public RenderViewBase {
public:
    /// Null for a cell without one.
    View* GetView(Vec2Int cell) const {
        const auto found = _viewsByGridPos.find(levels::CellKey(cell));
        return found == _viewsByGridPos.end() ? nullptr : found->second.Get();
    }

    void Clear() {
        ForEachView([](View& view) {
            // Switching it off first sends its effects back to their pool.
            view.GetNode()->SetActive(false);
            Destroy(view.GetNode());
        });
        _views.clear();
        _viewsByGridPos.clear();
    }

    void SetActiveByPredicate(const CellPredicate& isActive) {
        // Walks the list directly because ForEachView passes on the view without its cell.
        for (const Placed& placed : _views) {
            if (placed.view) placed.view->GetNode()->SetActive(isActive(placed.cell));
        }
    }

    void AnimateFinish(const BoardFinishAnimation& finish) {
        ForEachView([&](View& view) { finish.AppendDisappear(view.GetNode()); });
    }

    /// Undoes the finish animation.
    virtual void RestoreScale() {
        ForEachView([this](View& view) { view.GetNode()->SetLocalScale(_viewBaseScale); });
    }

protected:
    // Registering a second view in a cell makes GetView return the newer one, while the older
    // stays in the list and is still animated and cleared.
    void Register(Vec2Int cell, View& view) {
        // One base scale serves all the views, and the last one registered sets it. Views must
        // therefore share a scale, and be registered before any animation changes it.
        _viewBaseScale = view.GetNode()->LocalScale();
        _views.push_back({cell, view});
        _viewsByGridPos[levels::CellKey(cell)] = view;
    }

    template <class Visit>
    void ForEachView(Visit visit) const {
        for (const Placed& placed : _views) {
            if (placed.view) visit(*placed.view);
        }
    }

private:
    struct Placed {
        Vec2Int cell;
        Ref<View> view;
    };

    std::vector<Placed> _views;
    std::unordered_map<uint64_t, Ref<View>> _viewsByGridPos;
    Vec2 _viewBaseScale{1, 1};
};

}  // namespace veltrix::board_view
