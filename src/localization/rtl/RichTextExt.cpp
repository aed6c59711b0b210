#include "localization/rtl/RichTextExt.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace veltrix::localization {

namespace {

constexpr float kLineHeightTolerance = 0.01f;

/// The lines that the text would wrap into on the label, last first; none when it takes a single one.
std::vector<TextLine> WrappedLinesReversed(const Label& label, std::string_view text) {
    const Rect box = label.GetNode()->LocalRect();
    // A box with no width yet breaks after every letter, and turning those lines round would scramble the text for
    // good.
    if (box.width <= 0) return {};
    TextStyle style = label.Style();
    style.overflow = TextOverflow::Overflow;
    std::vector<TextLine> lines = ShapedText(text, style).LayOut(box).lines;
    if (lines.size() < 2 || std::abs(lines.front().height - label.PreferredHeight()) <= kLineHeightTolerance) return {};
    std::ranges::reverse(lines);
    return lines;
}

}  // namespace

// Both fixes leave a label with its right-to-left flag alone: it orders its own lines, so reversing them again
// would undo that.
bool RichTextExt::FixArabicLines(Label* textField, bool isFixArabic, std::string text) {
    if (!isFixArabic || !textField || textField->Style().rightToLeft) return false;
    if (text.empty()) text = textField->Text();
    if (text.empty()) return false;

    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        const std::vector<TextLine> wrapped = WrappedLinesReversed(*textField, paragraph);
        if (wrapped.empty()) lines.push_back(paragraph);
        const std::u32string characters = ToUtf32(paragraph);
        for (const TextLine& line : wrapped)
            lines.push_back(ToUtf8(characters.substr(line.firstCharacter, line.characterCount)));
    }
    if (lines.size() == 1) return false;
    textField->SetText(Join(lines, "\n"));
    return true;
}

bool RichTextExt::FixArabicLinesTagged(Label* textField, const ArabicTaggedString* taggedString) {
    if (!textField || textField->Style().rightToLeft) return false;
    // The label's own text is in visual order already, so it is measured as it stands: shaping and reversing it once
    // more would measure the text in the other order and cut its lines from the wrong places.
    const ArabicTaggedString tagged = taggedString ? *taggedString : ArabicTaggedString(textField->Text());
    const std::string text = taggedString ? tagged.ConstructLtr() : textField->Text();

    std::vector<std::string> lines;
    for (const TextLine& line : WrappedLinesReversed(*textField, text))
        lines.push_back(tagged.Substring(line.firstCharacter, line.characterCount, true));
    if (lines.empty()) return false;
    textField->SetText(Join(lines, "\n"));
    return true;
}

}  // namespace veltrix::localization
