/*
 * Looks up the field parameters on first use and caches them for later calls.
 */
#include "board_view/RenderViewBase.h"

#include "board_view/field/FieldPointsParameters.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

FieldPointsParameters& RenderViewBase::FieldPoints() const {
    Node* const node = GetNode();
    if (!_fieldPointsParameters) _fieldPointsParameters = node->GetComponentInParent<FieldPointsParameters>();
    if (!_fieldPointsParameters) {
        // Placing them on the parent lets sibling views find the same ones in their own search.
        _fieldPointsParameters = (node->Parent() ? node->Parent() : node)->AddComponent<FieldPointsParameters>();
    }
    return *_fieldPointsParameters;
}

}  // namespace veltrix::board_view
