/*
 * Turns text with tags into plain characters and a list of spans, each with the look in force
 * where it stands. The parser looks for tags from left to right, adds the text before a tag under
 * the old state and only then applies the tag. Colours, sizes and alignments are stacks, bold and
 * italic are depths, and alpha is a single value; State lays them all over the base look. A tag
 * that cannot be applied goes back into the text that follows it.
 */
#include "engine/text/RichText.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace veltrix::engine {
namespace {

// Counts the closing bracket, and limits how far Parse looks for it after each "<".
constexpr size_t kMaxTagLength = 128;
constexpr double kMaxSize = 1000;

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// "20", "20px", "+4", "-4", "120%" or "1.2em".
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    // A value of digits alone has no unit, and the whole of it is the number.
    const size_t unitStart = std::min(value.find_first_not_of("+-0123456789.,"), value.size());
    // Sizes formatted for the player's locale may have a decimal comma.
    const std::optional<double> number = ParseDouble(ReplaceAll(value.substr(0, unitStart), ",", "."));
    if (!number) return std::nullopt;

    const std::string_view unit = value.substr(unitStart);
    double size = *number;
    if (unit == "%") {
        size *= baseSize / 100.0;
    } else if (unit == "em") {
        size *= baseSize;
    } else if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    // A sign makes the size relative, with percent too: at a base of 20, "+4" gives 24, "120%"
    // gives 24 and "+50%" gives 30.
    if (value.front() == '+' || value.front() == '-') size += baseSize;
    return static_cast<float>(Clamp(size, 0, kMaxSize));
}

std::optional<HorizontalAlignment> ParseAlignment(std::string_view value) {
    if (value == "left") return HorizontalAlignment::Left;
    if (value == "center") return HorizontalAlignment::Center;
    if (value == "right") return HorizontalAlignment::Right;
    if (value == "justified") return HorizontalAlignment::Justified;
    return std::nullopt;
}

// A value that could not be parsed leaves the stack alone, and the false result keeps the tag as
// text.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

// Good for one text only, because Parse moves the result out.
class Parser {
public:
    explicit Parser(const TagState& base) : _base(base) {}

    RichText Parse(std::string_view text) {
        // Where the text not yet added begins.
        size_t pending = 0;
        for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
            const std::string_view rest = text.substr(open + 1, kMaxTagLength);
            const size_t close = rest.find_first_of("<>");
            // Another "<" before any ">" makes this one plain text: in "a < b <b>x" only the
            // second opens a tag.
            if (close == rest.npos || rest[close] != '>') continue;

            // Must come before Apply, since the span takes the state in force at this moment.
            AddText(text.substr(pending, open - pending));
            // For "x<b>y" the tag opens at 1 and its name is one long, so the text goes on at 4. A
            // refused tag starts the next span itself.
            pending = Apply(rest.substr(0, close)) ? open + close + 2 : open;
        }
        AddText(text.substr(pending));
        return std::move(_result);
    }

private:
    bool Apply(std::string_view tag) {
        // Until the closing tag, in upper or lower case, all other tags are text.
        if (_isLiteral && !EqualsIgnoreCase(tag, "/noparse")) return false;
        if (tag.starts_with('/')) return Close(ToLower(tag.substr(1)));
        // "<#FF0000>" is short for a colour tag, and the "#" stays in the value.
        if (tag.starts_with('#')) return Open("color", tag);
        const size_t equals = tag.find('=');
        return Open(ToLower(tag.substr(0, equals)), equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1)));
    }

    bool Open(const std::string& name, std::string_view value) {
        if (name == "color") return PushColor(value);
        if (name == "alpha") return SetAlpha(value);
        // Relative to the base, not to the enclosing tag: "+4" within a size of 30 still gives 24
        // at a base of 20.
        if (name == "size") return Push(_sizes, ParseSize(value, _base.size));
        if (name == "align") return Push(_alignments, ParseAlignment(ToLower(value)));
        // With "<sprite name=coin>", all that stands before the equals sign is the name.
        if (name == "sprite" || name == "sprite name") return AddObject(TextSpan::Kind::Sprite, value);
        if (name == "icon") return AddObject(TextSpan::Kind::Icon, value);

        if (name == "b") {
            ++_boldDepth;
        } else if (name == "i") {
            ++_italicDepth;
        } else if (name == "br") {
            AddText("\n");
        } else if (name == "noparse") {
            _isLiteral = true;
        } else {
            return false;
        }
        return true;
    }

    bool Close(const std::string& name) {
        if (name == "color") {
            Pop(_colors);
            // Alpha goes back to that of the enclosing colour, even if an alpha tag had changed it
            // since.
            _alpha = _colors.empty() ? 1 : _colors.back().a;
        } else if (name == "size") {
            Pop(_sizes);
        } else if (name == "align") {
            Pop(_alignments);
        } else if (name == "b") {
            // Nested tags need as many closing tags, and extra ones must not push the depth below
            // zero.
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (name == "i") {
            _italicDepth = std::max(0, _italicDepth - 1);
        } else if (name == "noparse") {
            _isLiteral = false;
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view value) {
        if (!Push(_colors, Color::Parse(value))) return false;
        _alpha = _colors.back().a;
        return true;
    }

    /// "#CC". It holds until the next colour or alpha tag.
    bool SetAlpha(std::string_view value) {
        if (value.size() != 3 || value.front() != '#') return false;
        const std::optional<Color> color = Color::Parse("#000000" + std::string(value.substr(1)));
        if (color) _alpha = color->a;
        return color.has_value();
    }

    TagState State() const {
        TagState state = _base;
        if (!_sizes.empty()) state.size = _sizes.back();
        if (!_colors.empty()) state.color = _colors.back();
        if (!_alignments.empty()) state.alignment = _alignments.back();
        // Tags can add bold to the base look but cannot take it away.
        state.bold |= _boldDepth > 0;
        state.italic |= _italicDepth > 0;
        state.alpha = _alpha;
        return state;
    }

    void AddText(std::string_view text) {
        if (text.empty()) return;
        const std::u32string characters = ToUtf32(text);
        // The span starts at the present length, so it has to be added before the characters are.
        _result.spans.push_back({TextSpan::Kind::Text, _result.characters.size(), characters.size(), State()});
        _result.characters += characters;
    }

    bool AddObject(TextSpan::Kind kind, std::string_view name) {
        if (name.empty()) return false;
        _result.spans.push_back({kind, _result.characters.size(), 1, State(), std::string(name)});
        // One character per object keeps spans and text in step and lets lines break around it.
        _result.characters += kInlineObject;
        return true;
    }

    TagState _base;
    RichText _result;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<HorizontalAlignment> _alignments;
    float _alpha = 1;
    int _boldDepth = 0;
    int _italicDepth = 0;
    bool _isLiteral = false;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TagState& base) {
    return Parser(base).Parse(text);
}

RichText PlainRichText(std::string_view text, const TagState& base) {
    RichText result{ToUtf32(text)};
    // Empty text has no span, just as in the parser.
    if (!text.empty()) result.spans.push_back({TextSpan::Kind::Text, 0, result.characters.size(), base});
    return result;
}

}  // namespace veltrix::engine
