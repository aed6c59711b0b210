#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/text/TextMesh.h"
#include "engine/ui/graphics/RoundedImage.h"

namespace veltrix::engine {
class Label;
}

// What the builder functions take. Fields may be left out, but must be given in the order declared.
namespace veltrix::ui {

/// A graphic's colour: a plain one, or a function that binds it to something, such as a theme.
class Ink {
public:
    Ink(Color color = Color::White());
    explicit Ink(std::function<void(Graphic&)> bind) : _bind(std::move(bind)) {}

    void ApplyTo(Graphic& graphic) const { _bind(graphic); }

private:
    std::function<void(Graphic&)> _bind;
};

/// A label's text: a literal one, or a function that binds it to something, such as a string key.
class Wording {
public:
    Wording(std::string text = {});
    Wording(const char* text) : Wording(std::string(text)) {}
    explicit Wording(std::function<void(Label&)> bind) : _bind(std::move(bind)) {}

    void ApplyTo(Label& label) const { _bind(label); }

private:
    std::function<void(Label&)> _bind;
};

/// A sprite, or the name of a built-in one. The empty name is no sprite.
class Art {
public:
    Art(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}
    Art(std::string name) : _name(std::move(name)) {}
    Art(const char* name) : _name(name) {}

    SpritePtr Load() const;

private:
    SpritePtr _sprite;
    std::string _name;
};

inline constexpr Color kDefaultTextColor = Color::Hex(0x051242);
inline constexpr Color kDefaultAccentColor = Color::Hex(0x2E87ED);
inline constexpr Color kDefaultTrackColor = Color::Hex(0xC9D1E8);
inline constexpr Color kDefaultHintColor = Color::Hex(0x6B7694);
/// The radius of a pill or a circle.
inline constexpr Corners kRound{Corners::kFull};
/// Lifts a card or a button off the page.
inline constexpr BoxShadow kSoftShadow{.color = Color::Hex(0x051242, 0.14f), .blur = 9, .offset = {0, -3}};

struct TextOptions {
    float size = 17;
    FontWeight weight = FontWeight::Regular;
    Ink color = kDefaultTextColor;
    TextAlignment align = TextAlignment::Center;
    bool wrap = true;
    /// Text that does not fit is set smaller, down to this fraction of its size.
    float shrink = 0.6f;
    TextOverflow overflow = TextOverflow::Overflow;
    TextEffects effects;
};

struct VerticalGradient {
    Color top;
    Color bottom;
};

struct Border {
    float width = 0;
    Color color;
};

struct PanelOptions {
    Ink color;
    Corners radius;
    /// Multiplies the colour.
    VerticalGradient gradient;
    Border border;
    BoxShadow shadow;
    /// When positive, only a band this wide is filled: a ring or a frame.
    float stroke = 0;
    float softness = 0;
};

struct LineOptions {
    float spacing = 0;
    Insets padding;
    /// Where the children sit when they leave room.
    Align align = Align::Center;
    /// Whether children span the line's breadth. By default they do in a column and do not in a row.
    std::optional<bool> stretch;
    /// All children share the length equally.
    bool equal = false;
};

struct GridOptions {
    /// 0 takes as many as fit.
    int columns = 0;
    /// A width of 0 shares the grid's width; a height of 0 fits the tallest child.
    Vec2 cell{0, 0};
    Vec2 spacing{0, 0};
    Insets padding;
    Align align = Align::Top;
    /// A last row that is not full follows `align`.
    bool alignLastRow = false;
};

struct ScrollOptions {
    Axis axis = Axis::Vertical;
    bool elastic = true;
    bool inertia = true;
    /// The content is never shorter than the view, so that a `Spacer` in it can push things to the far end.
    bool fill = false;
    bool scrollbar = false;
};

struct BarOptions {
    float value = 0;
    Ink color = kDefaultAccentColor;
    Ink track = kDefaultTrackColor;
    float thickness = 8;
};

struct TextBoxOptions {
    Wording placeholder;
    float size = 17;
    Ink color = kDefaultTextColor;
    Ink placeholderColor = kDefaultHintColor;
    bool multiLine = false;
    Insets padding{12, 10};
};

}  // namespace veltrix::ui
