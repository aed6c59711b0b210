/*
 * Keeps the edited text as UTF-32, so that the caret and the limit count code points, and hands it
 * out as UTF-8. Selection starts an edit; while it lasts, ReadKeys applies each frame's strokes to
 * the text, ShowText copies the result to the label, and LateUpdate places the caret from the
 * label's layout and slides the label to keep it visible. Deselecting or disabling the field ends
 * the edit through EndEdit.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/input/EventSystem.h"

namespace veltrix::engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1.06;
/// The caret's reach above and below the baseline, in font sizes.
constexpr float kCaretAscent = 0.95f;
constexpr float kCaretDescent = 0.23f;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == 0x7F;
}

/// Between a label's layout and its node's space, either way: they differ in a mirrored window.
Vec2 AsDrawn(const Label& label, Vec2 point) {
    // A reflection about the rectangle's centre undoes itself, so one function serves both ways:
    // with the centre at 50, x = 20 becomes 80, and 80 becomes 20.
    if (label.IsUnmirrored()) point.x = 2 * label.GetNode()->LocalRect().Center().x - point.x;
    return point;
}

}  // namespace

std::string InputField::Text() const {
    return ToUtf8(_text);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = _text;
    SetTextWithoutNotify(text);
    // Compares the text after line breaks and excess length are removed, so a call that ends in
    // the same text raises nothing.
    if (_text != before) ValueChanged.Raise(Text());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = ToUtf32(text);
    if (!_multiLine) std::erase(_text, U'\n');
    if (_characterLimit > 0 && std::ssize(_text) > _characterLimit) _text.resize(_characterLimit);
    // The text may have become shorter; this clamps the caret back into it.
    SetCaretPosition(_caret);
    ShowText();
}

Label* InputField::TextLabel() const {
    return _label;
}

void InputField::SetTextLabel(Label* label) {
    _label = label;
    ShowText();
}

Label* InputField::Placeholder() const {
    return _placeholder;
}

void InputField::SetPlaceholder(Label* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void InputField::SetMultiLine(bool multiLine) {
    _multiLine = multiLine;
    ShowText();
}

void InputField::SetCaretPosition(int position) {
    _caret = Clamp(position, 0, static_cast<int>(_text.size()));
    // Restarts the blink, so that the caret is lit right after it moves.
    _blinkStart = Time::RealNow();
}

void InputField::Focus() {
    EventSystem::Current().SetSelected(GetNode());
    // Once _focused is set, OnSelect goes no further than its base call, so reaching it twice
    // starts one edit only.
    OnSelect();
}

void InputField::OnPointerClick(PointerEvent& event) {
    Focus();
    if (!_focused || !_label) return;
    const Vec2 point = AsDrawn(*_label, ScreenToLocal(*_label->GetNode(), event.position));
    SetCaretPosition(_label->LaidOut().CaretIndexAt(point));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _wasCanceled = false;
    SetCaretPosition(static_cast<int>(_text.size()));
    Input::SetTextInputActive(true);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::Awake() {
    // Before the updates, so that the back key closes the keyboard and not the window as well.
    Engine::EveryFrame(FramePhase::Input, {this, &InputField::ReadKeys});
}

void InputField::ReadKeys() {
    if (!_focused) return;
    // Walks a copy, so that whatever a ValueChanged handler does to the input cannot disturb the
    // loop.
    for (const KeyStroke& stroke : std::vector(Input::KeyStrokes())) {
        const std::u32string before = _text;
        // Checked again for each stroke, because Enter or a handler can end the edit with strokes
        // still to come.
        if (_focused) Apply(stroke);
        if (_text == before) continue;
        ShowText();
        ValueChanged.Raise(Text());
    }
    if (_focused && (Input::BackPressed() || !IsInteractable())) {
        // Set before the deselection, so that an EditEnded handler can already ask WasCanceled.
        _wasCanceled = Input::BackPressed();
        Input::ConsumeBack();
        EventSystem::Current().SetSelected(nullptr);
    }
}

void InputField::LateUpdate() {
    if (!_focused || !_label) return;
    if (!_caretNode) {
        // A child of the label's node, so the caret slides along with the text and can be placed
        // in the label's own space.
        _caretNode = Node::Create("Caret", _label->GetNode());
        _caretNode->AddComponent<Image>()->SetRaycastTarget(false);
    }
    const Rect caret = CaretRect();
    // Lit for the first half of each period: 0.53 of 1.06 seconds.
    const bool isLit = std::fmod(Time::RealNow() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    _caretNode->GetComponent<Image>()->SetColor(isLit ? _caretColor : Color::Clear());
    _caretNode->SetSize(caret.Size());
    _caretNode->SetLocalPosition(caret.Center());
    KeepCaretInView(caret);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Apply(const KeyStroke& stroke) {
    if (!stroke.text.empty()) return Insert(ToUtf32(stroke.text));
    switch (stroke.key) {
        case EditKey::Backspace:
            if (_caret == 0) break;
            _text.erase(_caret - 1, 1);
            return SetCaretPosition(_caret - 1);
        // With the caret at the end of the text, this erases nothing.
        case EditKey::Delete: _text.erase(_caret, 1); break;
        case EditKey::Enter: return _multiLine ? Insert(U"\n") : EventSystem::Current().SetSelected(nullptr);
        case EditKey::Left: return SetCaretPosition(_caret - 1);
        case EditKey::Right: return SetCaretPosition(_caret + 1);
        case EditKey::Up: return MoveCaretByLines(-1);
        case EditKey::Down: return MoveCaretByLines(1);
        case EditKey::Home: return MoveCaretToLineEdge(false);
        case EditKey::End: return MoveCaretToLineEdge(true);
    }
}

void InputField::Insert(std::u32string_view characters) {
    for (char32_t character : characters) {
        // Tested before the filter, so the filter is not asked about characters that would not
        // fit. A paste that is too long keeps its beginning.
        if (_characterLimit > 0 && std::ssize(_text) >= _characterLimit) return;
        _filter(character);
        // Also drops what the filter refused, since 0 counts as a control character.
        if (IsControlCharacter(character) && !(_multiLine && character == U'\n')) continue;
        _text.insert(_caret, 1, character);
        SetCaretPosition(_caret + 1);
    }
}

void InputField::MoveCaretByLines(int lines) {
    if (!_label || _label->LineCount() == 0) return;
    const TextLayout& layout = _label->LaidOut();
    // Y grows upward, so going down a line is a negative step: with a height of 20, lines = 1
    // gives -20. The first line's height stands for every line.
    const Vec2 step{0, -lines * layout.lines.front().height};
    SetCaretPosition(layout.CaretIndexAt(layout.CaretPosition(_caret) + step));
}

void InputField::MoveCaretToLineEdge(bool end) {
    if (!_label) return;
    const TextLayout& layout = _label->LaidOut();
    // Aims one unit outside the whole text at the caret's height, so that the hit falls on the
    // edge of the caret's own line, however short that is.
    const float beyondEdge = end ? layout.bounds.Max().x + 1 : layout.bounds.x - 1;
    SetCaretPosition(layout.CaretIndexAt({beyondEdge, layout.CaretPosition(_caret).y}));
}

void InputField::EndEdit() {
    // Deselecting and disabling can both lead here; the exchange lets only the first through. The
    // flag is down before EditEnded is raised, so handlers see the field as unfocused.
    if (!std::exchange(_focused, false)) return;
    Input::SetTextInputActive(false);
    Destroy(std::exchange(_caretNode, nullptr));
    EditEnded.Raise(Text());
}

void InputField::ShowText() {
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
    if (!_label) return;
    _label->SetRichText(false);
    _label->SetShrinkLimit(1);
    _label->SetWrap(_multiLine);
    _label->SetText(Text());
}

Rect InputField::CaretRect() const {
    const float size = _label->FontSize();
    const Vec2 foot = AsDrawn(*_label, _label->LaidOut().CaretPosition(_caret));
    // The caret stands on the baseline's height: at font size 20 it starts 4.6 below it and is
    // 23.6 tall.
    return {foot.x - kCaretWidth / 2, foot.y - size * kCaretDescent, kCaretWidth,
            size * (kCaretAscent + kCaretDescent)};
}

void InputField::KeepCaretInView(const Rect& caret) {
    Node& node = *_label->GetNode();
    // A negative inset widens the view by the caret's width, leaving room for the half of the
    // caret that overhangs at the very edge.
    const Rect view = Insets(-kCaretWidth).Shrink(node.LocalRect());
    // The least slide that shows the caret, but no more than the text overflows by.
    const Rect bounds = _label->LaidOut().bounds;
    const Rect text = Rect::FromCenter(AsDrawn(*_label, bounds.Center()), bounds.Size());
    // Both limits are 0 for text that fits. With the view ending at 100 and the text at 130, the
    // label may slide back by 30.
    const Vec2 mostBack = glm::min(view.Max() - glm::max(text.Max(), caret.Max()), 0.0f);
    const Vec2 mostForward = glm::max(view.Min() - glm::min(text.Min(), caret.Min()), 0.0f);
    Vec2 slide = glm::clamp(_slide, mostBack, mostForward);
    slide = glm::min(glm::max(slide, view.Min() - caret.Min()), view.Max() - caret.Max());
    if (slide == _slide) return;
    // The slide is in the label's units and the anchored position in its parent's, hence the
    // scale. Adding only the difference preserves moves made by others.
    node.SetAnchoredPosition(node.AnchoredPosition() + (slide - _slide) * node.LocalScale());
    _slide = slide;
}

}  // namespace veltrix::engine
