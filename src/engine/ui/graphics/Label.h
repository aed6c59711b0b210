#pragma once

#include <optional>
#include <string>

#include "engine/text/TextMesh.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::engine {

/// Rich text in the node's rectangle. Its measurements are always current, also while it is inactive.
/// Under a mirroring parent it stays readable and swaps left and right alignment, unless it has been flipped back.
class Label : public Graphic, public ILayoutElement {
public:
    explicit Label(std::string text = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text without its tags.
    std::string PlainText() const { return Shaped().PlainText(); }
    /// The string key that the text came from, for tools.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFont(FontPtr font) { SetStyleField(&TextStyle::font, font); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { SetStyleField(&TextStyle::size, size); }
    TextAlignment Alignment() const { return _style.alignment; }
    void SetAlignment(TextAlignment alignment) { SetStyleField(&TextStyle::alignment, alignment); }
    void SetWrap(bool wrap) { SetStyleField(&TextStyle::wrap, wrap); }
    void SetOverflow(TextOverflow overflow) { SetStyleField(&TextStyle::overflow, overflow); }
    void SetCharacterSpacing(float spacing) { SetStyleField(&TextStyle::characterSpacing, spacing); }
    void SetLineSpacing(float spacing) { SetStyleField(&TextStyle::lineSpacing, spacing); }
    void SetRichText(bool rich) { SetStyleField(&TextStyle::richText, rich); }
    void SetRightToLeft(bool rightToLeft) { SetStyleField(&TextStyle::rightToLeft, rightToLeft); }
    /// Shrinking text stops here, whatever the range or limit asks: text that still does not fit must wrap, or have
    /// more room or fewer words.
    static constexpr float kSmallestReadableSize = 12;

    /// The largest size in the range that fits, whatever the font size, and never below the readable size.
    void SetAutoSize(float minSize, float maxSize);
    /// Text that does not fit is set smaller, down to this fraction of the font size or the readable size; 1 keeps
    /// the size.
    void SetShrinkLimit(float fraction);

    const TextEffects& Effects() const { return _effects; }
    void SetEffects(const TextEffects& effects) { SetAndRebuild(_effects, effects); }

    /// On one line for each line feed.
    float PreferredWidth() const { return PreferredSize().x; }
    /// When wrapped at the node's width, if it has one yet.
    float PreferredHeight() const;
    Vec2 PreferredSize(float wrapWidth = ShapedText::kUnbounded) const;
    /// What another text would need in this label's style.
    Vec2 PreferredSize(std::string_view text, float wrapWidth = ShapedText::kUnbounded) const;

    /// The lines and characters as they lie in the node's rectangle; valid until the label changes.
    const TextLayout& LaidOut() const;
    int LineCount() const { return static_cast<int>(LaidOut().lines.size()); }
    bool IsTruncated() const { return LaidOut().truncated; }

    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    void OnPopulateMeshes(std::vector<UiMesh>& meshes) override;
    Rect DrawnBounds() const override;
    bool SnapsEdges() const override { return false; }

private:
    struct Measurement {
        float wrapWidth = -1;
        Vec2 size{0, 0};
    };

    template <class T>
    void SetStyleField(T TextStyle::* field, const T& value) {
        TextStyle style = _style;
        style.*field = value;
        SetStyle(style);
    }

    const ShapedText& Shaped() const;
    TextStyle StyleInEffect() const;
    void Invalidate();

    std::string _text;
    std::string _key;
    TextStyle _style;
    TextEffects _effects;
    float _shrinkLimit = 1;

    mutable bool _swapsAlignment = false;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutRect;
    /// Unbounded, and at the last bounded width.
    mutable Measurement _measurements[2];
};

}  // namespace veltrix::engine
