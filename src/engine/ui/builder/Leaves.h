#pragma once

#include "engine/ui/builder/Element.h"

// Elements that show something. Any of them can take children through `Add`.
// Texts, pictures and icons let pointers through; fills and panels catch them.
namespace veltrix::ui {

/// A `Label`.
Element Text(Wording text, const TextOptions& options = {});
/// An `Image` that keeps its sprite's proportions, or is nine-sliced if the sprite has a border. Without a sprite it
/// draws nothing until it is given one.
Element Picture(Art sprite = {}, Ink tint = {});
/// An `Image` of an icon of the icon font, such as "settings".
Element Icon(std::string name, float size = 24, Ink color = kDefaultTextColor);
/// A `RawImage`, to be given a texture.
Element TextureView();

/// A plain `Image`.
Element Fill(Ink color);
/// A `RoundedImage`, holding children as a `Box` does.
Element Panel(const PanelOptions& options);
Element Panel(const PanelOptions& options, const Content auto&... children) {
    return Panel(options).Add(children...);
}
Element Pill(Ink color);
Element Circle(float diameter, Ink color);

/// A `Slider` from 0 to 1 that only shows its value.
Element ProgressTrack(const BarOptions& options = {});
/// A `Slider` from 0 to 1 with a knob.
Element SliderTrack(const BarOptions& options = {});
/// An `InputField`.
Element TextBox(const TextBoxOptions& options = {});

}  // namespace veltrix::ui
