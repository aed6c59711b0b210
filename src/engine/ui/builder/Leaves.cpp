/*
 * Builds the visible elements and the controls made from them. Simple leaves add one graphic in an
 * `Apply` step and colour it there, so a later `Tint`, which is a finisher, still wins. The
 * sliders and the text box add their control component first and connect it to its parts in a
 * finisher, once the children exist. They find those parts by child index or by name, so the names
 * and order given here are part of how they work.
 */
#include "engine/ui/builder/Leaves.h"

#include "engine/text/Icons.h"
#include "engine/ui/builder/Containers.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"

namespace veltrix::ui {
namespace {

constexpr float kKnobSize = 26;
constexpr float kSliderHeight = 44;
constexpr float kMinTextBoxHeight = 44;

// Shared by pictures and icons: the sprite keeps its proportions, a missing sprite shows nothing,
// and pointers pass through unless a finisher such as `BlockInput` turns them on again.
Image& AddPicture(Node& node, SpritePtr sprite) {
    auto* image = node.AddComponent<Image>(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetHiddenWithoutSprite(true);
    image->SetRaycastTarget(false);
    return *image;
}

// The fill is added first, so it is child 0, which `ProgressTrack` relies on; `SliderTrack` looks
// it up by name.
Element Track(const BarOptions& options) {
    return Pill(options.track).Name("Track").Height(options.thickness).Add(Pill(options.color).Name("Fill"));
}

}  // namespace

Element Text(Wording text, const TextOptions& options) {
    return Element("Text").Apply([text = std::move(text), options](Node& node) {
        auto* label = node.AddComponent<Label>();
        label->SetStyle({.font = Font::Default(options.weight),
                         .size = options.size,
                         .alignment = options.align,
                         .wrap = options.wrap,
                         .overflow = options.overflow});
        label->SetShrinkLimit(options.shrink);
        label->SetEffects(options.effects);
        label->SetRaycastTarget(false);
        options.color.ApplyTo(*label);
        text.ApplyTo(*label);
    });
}

Element Picture(Art sprite, Ink tint) {
    return Element("Picture").Apply([=](Node& node) {
        // The sprite is loaded when the node is built, not when the recipe is made.
        Image& image = AddPicture(node, sprite.Load());
        image.SetNeverMirrored(true);
        tint.ApplyTo(image);
    });
}

// `name` both picks the sprite and names the node.
Element Icon(std::string name, float size, Ink color) {
    return Element(name).Size(size).Apply([=](Node& node) { color.ApplyTo(AddPicture(node, IconSprite(name))); });
}

Element TextureView() {
    return Element("Texture").Apply([](Node& node) { node.AddComponent<RawImage>()->SetRaycastTarget(false); });
}

Element Fill(Ink color) {
    return Box().Name("Fill").Apply([=](Node& node) { color.ApplyTo(*node.AddComponent<Image>()); });
}

Element Panel(const PanelOptions& options) {
    return Box().Name("Panel").Background(options);
}

Element Pill(Ink color) {
    return Panel({.color = std::move(color), .radius = kRound}).Name("Pill");
}

Element Circle(float diameter, Ink color) {
    return Pill(std::move(color)).Name("Circle").Size(diameter);
}

// Uses a `Slider` merely to size the fill to the value. It is disabled and ignores input, so the
// user cannot move it.
Element ProgressTrack(const BarOptions& options) {
    return Track(options).Name("Progress").IgnoreInput().With<Slider>().Set<Slider>([=](Slider& slider) {
        slider.SetEnabled(false);
        slider.SetFill(slider.GetNode()->Child(0));
        slider.SetValue(options.value);
    });
}

Element SliderTrack(const BarOptions& options) {
    const Element knob = Panel({.radius = kRound, .shadow = kSoftShadow}).Name("Knob").Size(kKnobSize);
    return Element("Slider")
        .Height(kSliderHeight)
        .Add(Track(options).Left(kKnobSize / 2).Right(kKnobSize / 2).Add(knob))
        .With<Slider>()
        .BlockInput()
        .Set<Slider>([=](Slider& slider) {
            // These paths must match the names given in `Track` and to the knob above.
            slider.SetFill(slider.GetNode()->Find("Track/Fill"));
            slider.SetHandle(slider.GetNode()->Find("Track/Knob"));
            // The pressed colour is meant for the knob, not for the invisible graphic on the
            // slider's own node.
            slider.SetTargetGraphic(slider.Handle()->GetComponent<Graphic>());
            slider.SetColors({.pressed = Color::Hex(0xF1F4FC)});
            slider.SetValue(options.value);
        });
}

Element TextBox(const TextBoxOptions& options) {
    const TextAlignment align = options.multiLine ? TextAlignment::TopLeft : TextAlignment::Left;
    const auto label = [&](const Wording& text, const Ink& color) {
        return Text(text, {.size = options.size, .color = color, .align = align, .wrap = options.multiLine});
    };
    // The placeholder is renamed, while the second label keeps the name "Text" that the finisher
    // looks up. Both share one style, so typed text appears where the placeholder was.
    const Element area =
        Box(label(options.placeholder, options.placeholderColor).Name("Placeholder"), label("", options.color));
    // `area` is const and modifiers change their element, hence the copy.
    return Box(Element(area).Name("Area").Inset(options.padding).Clip(-2))
        .Name("TextBox")
        .MinHeight(kMinTextBoxHeight)
        .With<InputField>()
        .BlockInput()
        .Set<InputField>([multiLine = options.multiLine](InputField& field) {
            field.SetTransition(ControlTransition::None);
            field.SetMultiLine(multiLine);
            field.SetTextLabel(field.GetNode()->Find("Area/Text")->GetComponent<Label>());
            field.SetPlaceholder(field.GetNode()->Find("Area/Placeholder")->GetComponent<Label>());
        });
}

}  // namespace veltrix::ui
