/*
 * Builds a multi-line text box inside a scroller and keeps its text, caret and scroll position in
 * step. Init() and SetLocalization() dress the parts that Compose() makes; Subscribe() then starts
 * the per-frame work, and Unsubscribe() stops it. A text change goes through OnTextChanged(),
 * which keeps or undoes it before the subscriber hears of it. In LateUpdate() the selected part
 * leads: a held scrollbar moves the remembered caret, while a selected box moves the scroller to
 * its caret. Both rely on the visible line count that ResizeInput() works out.
 */
#include "screens/win/rate_us/windows/FeedbackWindowInputField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/EventSystem.h"
#include "localization/rtl/ArabicFixer.h"
#include "screens/win/rate_us/windows/RateThemeColorsKey.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"

namespace veltrix::screens {

using enum RateThemeColorsKey;

namespace {

constexpr char kPlaceholderKey[] = "rate_us_feedback_placeholder";
constexpr float kFontSize = 16;
constexpr float kRadius = 16;
constexpr float kSidePadding = 16;
constexpr float kEndPadding = 12;

// Both ends of a range are refused too: U+0E00 and U+0E7F are as unwelcome as U+0E01 between them.
constexpr std::pair<char32_t, char32_t> kRefusedRanges[] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0x0E00, 0x0E7F}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF},
};

/// Shows that the text goes on beyond an edge of the box.
ui::Element EdgeFade(bool isTop) {
    const Color solid = Color::White();
    const Color clear = solid.WithAlpha(0);
    const ui::VerticalGradient gradient{isTop ? solid : clear, isTop ? clear : solid};
    ui::Element fade = ui::Panel({.color = ui::Themed(RateFeedbackInputField), .gradient = gradient});
    // Inset by the corner radius to keep off the box's rounded corners, and hidden until
    // LateUpdate() finds text beyond that edge.
    return (isTop ? fade.Top() : fade.Bottom()).Left(kRadius).Right(kRadius).Height(24).IgnoreInput().Hidden();
}

}  // namespace

ui::Element FeedbackWindowInputField::Template() {
    return ui::View<FeedbackWindowInputField>(&FeedbackWindowInputField::Compose);
}

ui::Element FeedbackWindowInputField::Compose() {
    // The height stays 0 until ResizeInput() sets it. That method adds kEndPadding above and below
    // the text again, so both places must use the same value.
    const ui::Element box = ui::TextBox({.size = kFontSize,
                                         .color = ui::Themed(RateFeedbackInputFieldText),
                                         .placeholderColor = ui::Themed(RateFeedbackInputFieldPlaceholder),
                                         .multiLine = true,
                                         .padding = {kSidePadding, kEndPadding}})
                                .Height(0)
                                .Into(_inputField);
    return ui::Panel({.color = ui::Themed(RateFeedbackInputField), .radius = kRadius},
                     ui::Scroll({.elastic = false, .scrollbar = true}, box).Inset().Into(_scrollRect),
                     EdgeFade(true).Name("TopFade").Into(_topFade),
                     EdgeFade(false).Name("BottomFade").Into(_bottomFade));
}

void FeedbackWindowInputField::Init() {
    _inputField->SetCaretColor(themes::ColorOf(RateFeedbackInputFieldCaretColor));
    for (Graphic* part : ScrollbarNode()->GetComponentsInChildren<Graphic>(true)) {
        // The graphic on the scrollbar's own node is the track; those on the nodes below it take
        // the handle's colour.
        const bool isTrack = part->GetNode() == ScrollbarNode();
        ui::Themed(isTrack ? RateFeedbackScrollbar : RateFeedbackScrollbarHandle).ApplyTo(*part);
    }

    // The device's own font has whatever its keyboard can type. Taking the first installed family that merely names
    // Noto, or else the first of all, would draw the typed text in an emoji, icon or Arabic face (Noto Color Emoji,
    // Material Icons, Noto Kufi Arabic are such), unreadable; the template's font then stays.
    FontPtr font = Font::System("Roboto");
    if (!font) font = Font::System("Noto Sans");
    if (!font) return;
    _inputField->TextLabel()->SetFont(font);
    _inputField->Placeholder()->SetFont(font);
}

void FeedbackWindowInputField::SetLocalization(const localization::LocalizationControllerBase& strings) {
    const bool isArabic = strings.IsArabic();
    const std::string hint = strings.GetActual() == "th" ? "" : strings.GetValueByKey(kPlaceholderKey);

    Label& placeholder = *_inputField->Placeholder();
    placeholder.SetKey(kPlaceholderKey);
    placeholder.SetText(isArabic ? localization::ArabicFixer::Fix(hint, false, strings.UseHindu(), false) : hint);
    placeholder.SetRightToLeft(isArabic);
    placeholder.SetAlignment(isArabic ? TextAlignment::TopRight : TextAlignment::TopLeft);
    // What can be typed runs left to right, so the box undoes the window's mirror. It turns about its centre and so
    // stays over the scroller, with no offsets to move it back.
    _inputField->GetNode()->SetLocalScale({isArabic ? -1 : 1, 1});
}

bool FeedbackWindowInputField::IsCharacterAllowed(char32_t character) {
    return std::ranges::none_of(kRefusedRanges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

void FeedbackWindowInputField::Subscribe(Callback<const std::string&> onTextChanged) {
    _isSubscribed = true;
    // This handler has to be subscribed before the next one. The caller is then given Text() and
    // not the event's argument, which may still hold a change that was undone.
    _inputField->ValueChanged.Subscribe(this, &FeedbackWindowInputField::OnTextChanged);
    // By then a refused change has been undone.
    _inputField->ValueChanged.Subscribe(this, [this, onTextChanged](const std::string&) { onTextChanged(Text()); });
    const auto filter = [](char32_t& character) {
        if (!IsCharacterAllowed(character)) character = 0;
    };
    _inputField->SetCharacterFilter({this, filter});
}

// Clears both handlers at once. With the flag down LateUpdate() returns early, so the caret, the
// scroller and the fades stay as they are.
void FeedbackWindowInputField::Unsubscribe() {
    _isSubscribed = false;
    _inputField->ValueChanged.Clear();
    _inputField->SetCharacterFilter({});
}

// A change counts only while text input is active. One that comes without it, such as a box
// emptied after "Hello" was typed, is replaced by the saved "Hello", silently so that this handler
// is not called again.
void FeedbackWindowInputField::OnTextChanged(const std::string& text) {
    if (Input::IsTextInputActive()) {
        _savedText = text;
    } else {
        _inputField->SetTextWithoutNotify(_savedText);
    }
    ResizeInput();
}

void FeedbackWindowInputField::OnApplicationPause(bool paused) {
    if (paused) {
        // Saved before the selection is dropped, so that whatever happens to the box during the
        // pause, the text can be put back on return.
        _savedText = Text();
        EventSystem::Current().SetSelected(nullptr);
    } else {
        _inputField->SetText(_savedText);
    }
}

void FeedbackWindowInputField::ResizeInput() {
    // Texts are measured in the canvas's own units, so no scale factor divides them.
    const Label& label = *_inputField->TextLabel();
    const float textHeight = label.PreferredHeight();
    const float wanted = textHeight + 2 * kEndPadding;
    const float visible = _scrollRect->Viewport()->Height();

    // Worked out only when the text fills the viewport; otherwise the last count stands. With a
    // viewport of 200 and 15 lines that are 300 high, a line is 20, (200 - 24) / 20 cuts to 8, and
    // less one that gives 7.
    if (visible <= wanted && textHeight > 0) {
        const float lineHeight = textHeight / std::max(label.LineCount(), 1);
        _maxVisibleLinesCount = std::max(static_cast<int>((visible - 2 * kEndPadding) / lineHeight) - 1, 0);
    }
    // Never lower than the viewport, so a short text still leaves the whole area to the box.
    _inputField->GetNode()->SetHeight(std::max(wanted, visible));

    // Converted so that the length is in characters, not UTF-8 bytes, and can be compared with the
    // caret. A line break just typed at the end scrolls to the bottom, which is position 0; the
    // top is 1.
    const std::u32string text = ToUtf32(Text());
    if (text.ends_with(U'\n') && _inputField->CaretPosition() == std::ssize(text)) {
        _scrollRect->SetVerticalNormalizedPosition(0);
    }
}

void FeedbackWindowInputField::LateUpdate() {
    if (!_isSubscribed) return;
    TrackSelection();

    int travel = _inputField->TextLabel()->LineCount();
    if (_selectedObject.Get() == ScrollbarNode()) FollowScrollbar();
    if (_selectedObject.Get() == _inputField->GetNode()) travel = FollowCaret();

    const float y = _scrollRect->VerticalNormalizedPosition();
    // A third of one line's share of the travel, so that rounding does not light a fade at either
    // end. With a travel of 10 it is 0.033: the top fade needs y up to 0.967, the bottom one y
    // from 0.033.
    const float slack = 1.0f / std::max(travel, 1) / 3;
    const bool scrolls = ScrollbarNode()->IsActiveSelf();
    _topFade->SetActive(scrolls && y <= 1 - slack);
    _bottomFade->SetActive(scrolls && y >= slack);
}

// The selection is read only during a touch. On release a scrollbar is let go of, but a selected
// box is kept, so the scroller goes on following the caret while the player types. Leaving the box
// asks for the remembered caret to be put back on return.
void FeedbackWindowInputField::TrackSelection() {
    if (Input::Touches().empty()) {
        if (_selectedObject.Get() == ScrollbarNode()) _selectedObject = nullptr;
        return;
    }
    Node* selected = EventSystem::Current().Selected();
    if (selected == _selectedObject.Get()) return;
    _selectedObject = selected;
    if (selected != _inputField->GetNode()) _needApplyCaretPosition = true;
}

void FeedbackWindowInputField::FollowScrollbar() {
    const std::vector<TextLine>& lines = _inputField->TextLabel()->LaidOut().lines;
    const int count = static_cast<int>(lines.size());
    if (count == 0) return;
    // The reverse of FollowCaret(): with 15 lines, 7 of them visible, and y at 0.5, the result is
    // 0.5 * 8 = 4, the fifth line. The clamp below keeps the index valid when the visible count is
    // greater than the line count.
    const float line = (1 - _scrollRect->VerticalNormalizedPosition()) * (count - _maxVisibleLinesCount);
    _caretPosition = lines[std::clamp(static_cast<int>(std::nearbyint(line)), 0, count - 1)].firstCharacter;
    _needApplyCaretPosition = true;
}

int FeedbackWindowInputField::FollowCaret() {
    // The remembered caret is applied once; from then on the box's own caret is the one to follow.
    if (std::exchange(_needApplyCaretPosition, false)) _inputField->SetCaretPosition(_caretPosition);
    _caretPosition = _inputField->CaretPosition();

    const std::vector<TextLine>& lines = _inputField->TextLabel()->LaidOut().lines;
    const int count = static_cast<int>(lines.size());
    // Counts from 1: the number of lines that start at or before the caret.
    const int caretLine =
        std::ranges::count_if(lines, [this](const TextLine& line) { return line.firstCharacter <= _caretPosition; });
    const int travel = _maxVisibleLinesCount < count ? count - _maxVisibleLinesCount : count;

    float y = 1;
    if (travel >= 2) y = caretLine > travel ? 0 : 1 - static_cast<float>(caretLine - 1) / travel;
    _scrollRect->SetVerticalNormalizedPosition(y);
    return travel;
}

}  // namespace veltrix::screens
