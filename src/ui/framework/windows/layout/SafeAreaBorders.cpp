/*
 * Builds a node that fills its parent, with a strip of no thickness along each edge, and sizes the
 * strips to the insets that the base class works out. Compose fills in the node references that
 * measuring and fitting use later.
 */
#include "ui/framework/windows/layout/SafeAreaBorders.h"

#include "engine/ui/builder/Containers.h"

namespace veltrix::ui {

Element SafeAreaBorders::Template() {
    return View<SafeAreaBorders>(&SafeAreaBorders::Compose);
}

Element SafeAreaBorders::Compose() {
    return Element("Borders")
        .Inset()
        .Into(_fullScreen)
        .Add(Element("Top").Left().Right().Top().Height(0).Into(_borders.top),
             Element("Bottom").Left().Right().Bottom().Height(0).Into(_borders.bottom),
             Element("Left").Top().Bottom().Left().Width(0).Into(_borders.left),
             Element("Right").Top().Bottom().Right().Width(0).Into(_borders.right));
}

// The old size belonged to the previous node, so it is dropped and taken anew. This only measures;
// the strips keep their sizes until the next apply.
void SafeAreaBorders::SetFullScreen(Node* fullScreen) {
    _fullScreen = fullScreen;
    ForgetMeasurement();
    Initialize();
}

void SafeAreaBorders::Start() {
    if (_autoApply) ApplyForce();
}

std::optional<Vec2> SafeAreaBorders::MeasureFullScreen() {
    return _fullScreen ? std::optional(_fullScreen->Size()) : std::nullopt;
}

// With a full height of 800 and an area at y 20 that is 740 high, the bottom strip gets 20 and the
// top one 800 - 20 - 740 = 40.
void SafeAreaBorders::Fit(const Rect& area, Vec2 fullSize) {
    if (_borders.top) _borders.top->SetHeight(fullSize.y - area.y - area.height);
    if (_borders.bottom) _borders.bottom->SetHeight(area.y);
    if (_borders.left) _borders.left->SetWidth(area.x);
    if (_borders.right) _borders.right->SetWidth(fullSize.x - area.x - area.width);
}

}  // namespace veltrix::ui
