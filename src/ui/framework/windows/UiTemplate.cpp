/*
 * Wraps a layout function or a bundle template in one shared builder, which copies hold in common
 * and equality compares.
 */
#include "ui/framework/windows/UiTemplate.h"

#include "engine/assets/BundleTemplate.h"

namespace veltrix::ui {

UiTemplate::UiTemplate(TypeKey type, Builder builder, QuilScreenOrientation orientation)
    : _type(type), _orientation(orientation) {
    if (builder) _builder = std::make_shared<const Builder>(std::move(builder));
}

UiTemplate UiTemplate::FromLayout(TypeKey type, std::function<Element()> layout, QuilScreenOrientation orientation) {
    // Tested before the wrapping: the lambda below makes a non-empty builder, so a missing layout
    // would pass for a real template.
    if (!layout) return {};
    return {type, [layout = std::move(layout)](Node* parent) { return layout().Build(parent); }, orientation};
}

UiTemplate UiTemplate::FromBundle(TypeKey type, BundleTemplatePtr source, QuilScreenOrientation orientation) {
    if (!source) return {};
    return {type, [source = std::move(source)](Node* parent) { return source->Instantiate(parent); }, orientation};
}

}  // namespace veltrix::ui
