#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace veltrix::engine {

class Label;
struct KeyStroke;

/// Editable plain text. It has the keyboard while it is selected, and slides its label so that the caret stays inside
/// the label's parent, which should clip.
class InputField : public Selectable, public IClickHandler {
public:
    /// Changes the character, or sets it to 0 to refuse it.
    using CharacterFilter = Callback<char32_t&>;

    Event<const std::string&> ValueChanged;
    /// When it loses the keyboard.
    Event<const std::string&> EditEnded;

    std::string Text() const;
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    Label* TextLabel() const;
    void SetTextLabel(Label* label);
    /// Shown while the text is empty.
    Label* Placeholder() const;
    void SetPlaceholder(Label* placeholder);

    /// Enter then breaks the line rather than ending the edit.
    void SetMultiLine(bool multiLine);
    /// 0 is no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    /// Asked about each typed character.
    void SetCharacterFilter(CharacterFilter filter) { _filter = std::move(filter); }
    void SetCaretColor(Color color) { _caretColor = color; }

    /// In characters.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);

    bool IsFocused() const { return _focused; }
    void Focus();
    /// The last edit was left by the back key.
    bool WasCanceled() const { return _wasCanceled; }

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void Apply(const KeyStroke& stroke);
    void Insert(std::u32string_view characters);
    void MoveCaretByLines(int lines);
    void MoveCaretToLineEdge(bool end);
    void EndEdit();
    void ShowText();
    Rect CaretRect() const;
    void KeepCaretInView(const Rect& caret);

    std::u32string _text;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Node> _caretNode;
    CharacterFilter _filter;
    Color _caretColor = Color::Hex(0x2E87ED);
    int _caret = 0;
    int _characterLimit = 0;
    double _blinkStart = 0;
    /// How far the label has been moved from its place.
    Vec2 _slide{0, 0};
    bool _multiLine = false;
    bool _focused = false;
    bool _wasCanceled = false;
};

}  // namespace veltrix::engine
