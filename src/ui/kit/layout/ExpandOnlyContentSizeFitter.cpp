/*
 * Hands over to the base fitter only when the content wants more than the present size: at 100, a
 * wanted 80 changes nothing.
 */
#include "ui/kit/layout/ExpandOnlyContentSizeFitter.h"

#include "engine/scene/Node.h"

namespace veltrix::kit {

void ExpandOnlyContentSizeFitter::SetLayout(Axis axis) {
    const LayoutSizes sizes = Layout::Measure(*GetNode(), axis);
    const float wanted = Fit(axis) == SizeFit::MinSize ? sizes.min : sizes.preferred;
    if (wanted > Along(GetNode()->Size(), axis)) ContentSizeFitter::SetLayout(axis);
}

}  // namespace veltrix::kit
