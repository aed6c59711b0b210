#include "screens/menu/main/LogoLayout.h"

#include <algorithm>

#include "ui/kit/Kit.h"
#include "ui/kit/layout/RectTransformExt.h"

namespace veltrix::screens {

ui::Element LogoIcon(float size) {
    return ui::Panel({.color = palette::kBlue, .radius = size * 0.27f, .shadow = ui::kSoftShadow},
                     ui::Picture("menu/logo").NeverMirrored().Inset(-0.5f))
        .Name("LogoIcon")
        .Size(size)
        .IgnoreInput();
}

ui::Element LogoText(float size) {
    const ui::Ink color = ui::Themed(themes::CommonThemeColor::Label);
    return ui::Text("Veltrix", {.size = size, .weight = FontWeight::Heavy, .color = color, .wrap = false})
        .Name("LogoText");
}

ui::Element LogoLayout::Template() {
    return ui::View<LogoLayout>(&LogoLayout::Compose);
}

ui::Element LogoLayout::Compose() {
    const float iconSize = kit::ByDevice(64, 104);
    const auto wide = [iconSize](float width) { return kit::RectTransformSettings{.sizeDelta = {width, iconSize}}; };
    _contentContainerSettings = {wide(200), wide(224), wide(400), wide(400)};
    _spacing = kit::ByDevice(_spacing, 20.0f);
    return ui::Element("Logo").Add(ui::Element("Content").Size(0).Into(_content).Add(
        LogoIcon(iconSize).Into(_logoIcon), LogoText(kit::ByDevice(42, 68)).Size(0, iconSize).Into(_logoText)));
}

void LogoLayout::UpdateLayout() {
    if (_contentPlacement) {
        _contentPlacement->Apply();
    } else {
        _contentPlacement = GetNode()->AddComponent<kit::DeviceAndScreenSpecificRectTransformComponent>(
            _contentContainerSettings, GetNode(), _content.Get());
    }
    const float lead = _logoIcon->Width() + _spacing;
    const float textWidth = std::max(std::min(_logoText->PreferredWidth(), _content->Width() - lead), 0.0f);
    _logoText->GetNode()->SetWidth(textWidth);

    const float inset = (_content->Width() - lead - textWidth) / 2;
    kit::SetInsetFromParentEdgeWithCurrentAnchors(*_logoIcon, kit::Edge::Left, inset);
    kit::SetInsetFromParentEdgeWithCurrentAnchors(*_logoText->GetNode(), kit::Edge::Left, inset + lead);

    // A window shorter than the menu was laid out for leaves less room than the logo's height: the logo shrinks
    // into it, keeping some air from the banners above and the start button below, rather than touch them; shrunk
    // past half its size it is only a smudge between them and is left out, as on the smallest phone.
    constexpr float kAir = 8;
    constexpr float kLeastScale = 0.5f;
    const float height = _logoIcon->Height();
    const float room = GetNode()->Height();
    float scale = height > 0 && room < height + 2 * kAir ? std::max(room - 2 * kAir, 0.0f) / height : 1.0f;
    if (scale < kLeastScale) scale = 0;
    _content->SetLocalScale(std::min(scale, 1.0f));
}

}  // namespace veltrix::screens
