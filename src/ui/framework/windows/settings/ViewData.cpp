/*
 * Loads a template when View first needs it and keeps it for later calls.
 */
#include "ui/framework/windows/settings/ViewData.h"

namespace veltrix::ui {

UiTemplate ViewData::View() const {
    if (!_loaded && _loader) _loaded = _loader();
    return _loaded;
}

void ViewData::SetView(UiTemplate view) {
    // With the loader kept, setting an empty view would make View load the old template again.
    _loader = nullptr;
    _loaded = std::move(view);
}

void ViewData::SetObject(UiTemplate object) {
    _type = object.Type();
    SetView(std::move(object));
}

void ViewDataWindow::SetObject(UiTemplate object) {
    _orientation = object.Orientation();
    ViewData::SetObject(std::move(object));
}

bool ViewDataWindow::IsSuitable(TypeKey type, QuilScreenOrientation orientation) const {
    // With mask 1, asking for 3 leaves bit 2 over and fails; with mask 3, asking for 1 passes.
    return (static_cast<int>(orientation) & ~static_cast<int>(_orientation)) == 0 && IsSuitable(type);
}

}  // namespace veltrix::ui
