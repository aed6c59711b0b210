/*
 * Builds the elements of a loading page: a filling background, and inside the safe area a column
 * with a ring and a text, along with a back button. The ring consists of two panels of the same
 * shape, a faint full circle and a brighter arc.
 */
#include "ui/kit/loading/LoadingPage.h"

#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/framework/effects/LoaderRotationAnimation.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

ui::Element Loader(float diameter, ui::Ink color, float cycleTime, bool resetsOnDisable) {
    // The stroke grows with the ring, so a diameter of 48 gives a line of 4.8.
    const ui::PanelOptions ring{.color = std::move(color), .radius = ui::kRound, .stroke = diameter / 10};
    const ui::Element arc =
        ui::Panel(ring).With<ui::LoaderRotationAnimation>(cycleTime, resetsOnDisable).Set<Image>([](Image& image) {
            // A fill of 0.3 leaves an arc of 108 degrees. Only this panel carries the rotation, so
            // the faint circle stays still.
            image.SetFill({.method = FillMethod::Radial, .amount = 0.3f});
        });
    return ui::Box(ui::Panel(ring).Alpha(0.2f), arc).Name("Loader").Size(diameter).IgnoreInput();
}

ui::Element LoadingPage(Ref<engine::Button>& backButton) {
    using enum UiElementsThemeColorKey;
    const ui::Element back = BackButton(PlainWhite).At(Align::TopLeft, {6, -6}).Into(backButton);
    const ui::Element progress =
        ui::Column({.spacing = 16, .padding = 20}, Loader(48, ui::Themed(screen_loader_icon)),
                   ui::Text(ui::Localized("common_loading"),
                            {.weight = FontWeight::Medium, .color = ui::Themed(screen_loader_text)}));
    return ui::Box(ui::Fill(ui::Themed(screen_loader_bg)), ui::InSafeArea(progress, back));
}

}  // namespace veltrix::kit
