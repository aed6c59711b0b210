/*
 * Builds the gallery's card of controls: a row of pills, a slider beside a progress bar, a text
 * box and a strip of chips in a horizontal scroll. The helpers return element descriptions, which
 * ControlExhibits stacks in one column. No tap handler is attached to the pills or chips, so they
 * are there to show their look and their feedback.
 */
#include "driver/samples/engine/GalleryPages.h"

namespace veltrix::driver::gallery {
namespace {

// The caption also serves as the element's name, so pills in one row need different captions to be
// told apart by name.
ui::Element PillButton(const char* text, Color fill, Color ink, ControlTransition feedback) {
    return ui::Pill(fill)
        .Name(text)
        .Height(44)
        .Add(ui::Text(text, {.weight = FontWeight::Bold, .color = ink}))
        .Tappable(feedback);
}

ui::Element Buttons() {
    // The badge is added to the first pill alone, and hangs on its top right corner by an offset
    // instead of taking a place in the row.
    const ui::Element badge =
        ui::Circle(20, kRed)
            .At(Align::TopRight, {2, 4})
            .Add(ui::Text("2", {.size = 12, .weight = FontWeight::Bold, .color = Color::White()}));
    return ui::Row({.spacing = 8, .equal = true},
                   PillButton("Tint", kBlue, Color::White(), ControlTransition::ColorTint).Add(badge),
                   PillButton("Fade", kPale, kBlue, ControlTransition::Fade),
                   PillButton("Off", kBlue, Color::White(), ControlTransition::Fade).Set<Button>([](Button& button) {
                       // Switched off on the button itself, so this pill shows the disabled look
                       // while it is built like the other two.
                       button.SetInteractable(false);
                   }));
}

ui::Element Strip() {
    // The index starts at 0 and the caption adds 1, so the twelve chips read Level 1 to Level 12.
    const auto chips = ui::Repeated(12, [](int index) {
        return ui::Row({.spacing = 4, .padding = {12, 8}}, ui::Icon("chevron_right", 16, kBlue),
                       ui::Text(fmt::format("Level {}", index + 1), {.size = 14, .weight = FontWeight::SemiBold}))
            .Background({.color = kPale, .radius = ui::kRound})
            .Tappable();
    });
    return ui::Scroll({.axis = Axis::Horizontal}, ui::Row({.spacing = 8}, chips)).Name("Strip");
}

}  // namespace

ui::Element ControlExhibits() {
    return ui::Column({.spacing = 8}, Buttons(),
                      ui::Row({.spacing = 12, .equal = true}, ui::SliderTrack({.value = 0.6f}),
                              ui::ProgressTrack({.value = 0.4f, .color = kGold, .thickness = 12})),
                      ui::TextBox({.placeholder = "Type here"}).Background({.radius = 12, .border = {1, kDivider}}),
                      Strip());
}

}  // namespace veltrix::driver::gallery
