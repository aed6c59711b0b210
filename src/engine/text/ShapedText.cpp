/*
 * Sets shaped text into a box and gives the place of each line, character and glyph that is kept.
 * The text is shaped once, in the constructor, and each layout reuses that content at its base
 * size. LayOut chooses a scale, divides the box by it, breaks and stacks the lines in that
 * enlarged room, and cuts them if they do not fit and the style asks for it. Only Placer
 * multiplies by the scale, so trying another size never means shaping again.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontFace.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextContent.h"
#include "engine/text/TextLayout.h"

namespace veltrix::engine {
namespace {

/// Auto-size tries only these steps below the largest size, which keeps the atlas small.
constexpr float kAutoSizeSteps = 40;
// Looser than the line breaker's own tolerance, so a line filled up to that limit still counts as
// fitting.
constexpr float kFitTolerance = 1.002f;

/// Lines with their vertical measures, at the content's base size.
struct Block {
    // Never empty: BreakLines gives at least one line and CutToFit keeps one, so the first and
    // last may be read freely.
    std::vector<LineRange> lines;
    /// From the top of the block down to each baseline.
    std::vector<float> baselines;
    float width = 0;
    float height = 0;
};

// With an ascent of 0.9, a descent of 0.2 and two lines of size 20 without spacing, the baselines
// are 18 and 40 and the height is 44. The content's main face gives these measures, whichever
// faces draw the line.
Block Stack(const TextContent& content, std::vector<LineRange> lines) {
    Block block{.lines = std::move(lines)};
    float gap = 0;
    for (const LineRange& line : block.lines) {
        block.baselines.push_back(block.height + gap + content.face->Ascent() * line.size);
        block.height = block.baselines.back() + content.face->Descent() * line.size;
        block.width = std::max(block.width, line.width);
        const float paragraph = line.endsParagraph ? content.style.paragraphSpacing : 0;
        // Used only if another line follows, so the block has no spacing at its end. Spacing is in
        // hundredths of the base size: 20 at a base of 30 adds 6.
        gap = (content.style.lineSpacing + paragraph) * content.baseSize / 100;
    }
    return block;
}

/// How many lines fit. The air above the capitals may be given up, so a box need only hold the letters.
size_t LinesWithin(const TextContent& content, const Block& block, float height) {
    // With an ascent of 0.9, capitals of 0.7 and a first line of size 20 the air is 4, so a block
    // 44 high fits a box of 40.
    const float air = std::max(0.0f, content.face->Ascent() - content.face->CapHeight()) * block.lines.front().size;
    size_t count = 0;
    for (; count < block.lines.size(); ++count) {
        const float bottom = block.baselines[count] + content.face->Descent() * block.lines[count].size;
        if (bottom - air > height * kFitTolerance) break;
    }
    return count;
}

bool Fits(const TextContent& content, const Block& block, Vec2 room) {
    return block.width <= room.x * kFitTolerance && LinesWithin(content, block, room.y) == block.lines.size();
}

/// The factor on the base size at which the text is set.
float ChooseScale(const TextContent& content, Vec2 room) {
    if (!content.style.autoSize) return 1;
    // The base size is the largest one here, so scales run down from 1. The lower bound also keeps
    // the scale from reaching zero, by which the room is divided.
    const float smallest = Clamp(content.style.minSize / content.baseSize, 1 / kAutoSizeSteps, 1);
    const auto scaleAt = [&](int step) { return std::max(smallest, 1 - static_cast<float>(step) / kAutoSizeSteps); };
    const auto isReadable = [&](int step) {
        // The room grows instead of the text shrinking, which leaves the shaped content untouched.
        const Vec2 scaledRoom = room / scaleAt(step);
        const Block block = Stack(content, BreakLines(content, scaledRoom.x));
        return Fits(content, block, scaledRoom) && std::ranges::none_of(block.lines, &LineRange::splitsWord);
    };

    if (isReadable(0)) return 1;
    int tooLarge = 0;
    // A smallest size of 10 below a largest of 40 gives a scale of 0.25 and 30 steps.
    auto chosen = static_cast<int>(std::ceil((1 - smallest) * kAutoSizeSteps));
    // `tooLarge` has always failed, while `chosen` has passed or is the last step, which is taken
    // untested when nothing larger fits. Halving relies on text that fits at one step also fitting
    // at smaller ones.
    while (chosen - tooLarge > 1) {
        const int middle = (chosen + tooLarge) / 2;
        (isReadable(middle) ? chosen : tooLarge) = middle;
    }
    return scaleAt(chosen);
}

Block CutToFit(const TextContent& content, Block block, Vec2 room) {
    // One line stays even when the box is too low for it.
    const size_t visible = std::max<size_t>(1, LinesWithin(content, block, room.y));
    const bool dropsLines = visible < block.lines.size();
    block.lines.resize(visible);
    for (LineRange& line : block.lines) {
        // The last visible line is cut even when it is narrow enough, so that an ellipsis can show
        // that lines are missing below.
        const bool isLastBeforeCut = dropsLines && &line == &block.lines.back();
        if (isLastBeforeCut || line.width > room.x * kFitTolerance) CutLine(content, line, room.x);
    }
    // Cutting changes widths and paragraph ends, so the old baselines no longer hold.
    return Stack(content, std::move(block.lines));
}

/// Turns lines measured at the base size into positions in the box.
class Placer {
public:
    Placer(const TextContent& content, const Rect& box, float scale) : _content(content), _box(box), _scale(scale) {}

    // Can be called once, because the layout is moved out. Heights grow upwards, so baselines are
    // subtracted from the top.
    TextLayout Place(const Block& block) {
        _layout.fontSize = _content.baseSize * _scale;
        _layout.glyphs.reserve(_content.glyphs.size() + 1);
        // Covers the characters up to the end of the last kept line; those of dropped lines have
        // no entry.
        _layout.characters.resize(block.lines.back().end);

        const float top = TopOf(block);
        Vec2 min(ShapedText::kUnbounded, top - block.height * _scale);
        Vec2 max(-ShapedText::kUnbounded, top);
        for (size_t i = 0; i < block.lines.size(); ++i) {
            // The reference points into the list of lines and holds only until the next line is
            // added.
            const TextLine& line = PlaceLine(block.lines[i], top - block.baselines[i] * _scale);
            min.x = std::min(min.x, line.left);
            max.x = std::max(max.x, line.left + line.width);
        }
        _layout.bounds = Rect::FromMinMax(min, max);
        return std::move(_layout);
    }

private:
    float TopOf(const Block& block) const {
        const float middle = _box.Center().y;
        const float firstBaseline = block.baselines.front();
        const float capitals = _content.face->CapHeight() * block.lines.front().size;
        switch (VerticalOf(_content.style.alignment)) {
            case VerticalAlignment::Top: return _box.Max().y;
            case VerticalAlignment::Bottom: return _box.y + block.height * _scale;
            case VerticalAlignment::Baseline: return middle + firstBaseline * _scale;
            // Puts the middle of the first line's capitals on the middle of the box: with a
            // baseline at 18 and capitals of 14, the block's top lies 11 above it at scale 1.
            case VerticalAlignment::Capline: return middle + (firstBaseline - capitals / 2) * _scale;
            // Centres the stretch from the top of the first capitals to the last baseline.
            case VerticalAlignment::Midline:
                return middle + (firstBaseline - capitals + block.baselines.back()) / 2 * _scale;
            case VerticalAlignment::Middle: break;
        }
        return middle + block.height / 2 * _scale;
    }

    HorizontalAlignment AlignmentOf(const LineRange& range) const {
        // The first character decides for its whole line, and an empty line follows the style.
        const HorizontalAlignment alignment = range.first < range.end ? _content.characters[range.first].alignment
                                                                      : HorizontalOf(_content.style.alignment);
        // A paragraph's last line is not stretched. Asking for a space also keeps PlaceLine from
        // dividing by zero.
        if (alignment != HorizontalAlignment::Justified || (!range.endsParagraph && SpacesIn(range) > 0)) {
            return alignment;
        }
        return _content.style.rightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left;
    }

    // Must count the same spaces that PlaceInk widens, or a justified line would miss the box's
    // edge.
    float SpacesIn(const LineRange& range) const {
        const auto text = _content.text.begin();
        return static_cast<float>(std::count(text + range.first, text + range.inkEnd, U' '));
    }

    const TextLine& PlaceLine(const LineRange& range, float baseline) {
        TextLine line{.firstCharacter = range.first,
                      .characterCount = range.end - range.first,
                      .left = _box.x,
                      .width = range.width * _scale,
                      .baseline = baseline,
                      .ascent = _content.face->Ascent() * range.size * _scale,
                      .height = (_content.face->Ascent() + _content.face->Descent()) * range.size * _scale};
        // Negative when the line is too wide; a centred line then sticks out equally on both
        // sides.
        const float spare = _box.width - line.width;
        float stretch = 0;
        switch (AlignmentOf(range)) {
            case HorizontalAlignment::Left: break;
            case HorizontalAlignment::Center: line.left += spare / 2; break;
            case HorizontalAlignment::Right: line.left += spare; break;
            case HorizontalAlignment::Justified:
                // A spare width of 12 over three spaces adds 4 to each.
                stretch = spare / SpacesIn(range);
                line.width = _box.width;
                break;
        }
        // Both calls come before the line is added, because SetBox takes the number of lines so
        // far as the index of this one.
        PlaceInk(range, {line.left, baseline}, stretch);
        PlaceTail(range, line);
        return _layout.lines.emplace_back(line);
    }

    void PlaceInk(const LineRange& range, Vec2 pen, float stretch) {
        const bool rightToLeft = _content.style.rightToLeft;
        // Right-to-left text ends at the left, so the mark goes there and pushes the ink to the
        // right.
        if (range.hasEllipsis && rightToLeft) pen.x += PlaceEllipsis(range, pen);
        for (const int offset :
             VisualOrder(std::span(_content.levels).subspan(range.first, range.inkEnd - range.first))) {
            const int index = range.first + offset;
            const ShapedCharacter& character = _content.characters[index];
            // The pen stays put here, since each glyph's origin already counts from the start of
            // its character.
            for (int i = 0; i < character.glyphCount; ++i) PlaceGlyph(_content.glyphs[character.firstGlyph + i], pen);
            const float advance = character.advance * _scale + (_content.text[index] == U' ' ? stretch : 0);
            SetBox(index, pen.x, pen.x + advance);
            pen.x += advance;
        }
        if (range.hasEllipsis && !rightToLeft) PlaceEllipsis(range, pen);
    }

    /// Trailing blanks hang outside the line, where a caret can still follow them.
    void PlaceTail(const LineRange& range, const TextLine& line) {
        const bool rightToLeft = _content.style.rightToLeft;
        float edge = rightToLeft ? line.left : line.left + line.width;
        // In a cut line this range also holds the dropped characters, which get boxes but no
        // glyphs.
        for (int index = range.inkEnd; index < range.end; ++index) {
            const float next = edge + _content.characters[index].advance * (rightToLeft ? -_scale : _scale);
            SetBox(index, std::min(edge, next), std::max(edge, next));
            edge = next;
        }
    }

    void SetBox(int index, float left, float right) {
        _layout.characters[index] = {static_cast<int>(_layout.lines.size()), left, right,
                                     _content.levels[index] % 2 == 1};
    }

    /// The mark takes the colour of the text that it follows.
    float PlaceEllipsis(const LineRange& range, Vec2 pen) {
        PlacedGlyph mark = *_content.ellipsis;
        // Characters such as tabs have no glyph to take a colour from, and the mark then keeps its
        // own look.
        if (range.inkEnd > range.first && _content.characters[range.inkEnd - 1].glyphCount > 0) {
            const GlyphLook& before = _content.glyphs[_content.characters[range.inkEnd - 1].firstGlyph].look;
            mark.look.color = before.color;
            mark.look.alpha = before.alpha;
        }
        PlaceGlyph(mark, pen);
        return mark.advance * _scale;
    }

    // Works on a copy, so the content stays at its base size for the next layout.
    void PlaceGlyph(PlacedGlyph glyph, Vec2 pen) {
        glyph.look.size *= _scale;
        glyph.origin = pen + glyph.origin * _scale;
        glyph.advance *= _scale;
        _layout.glyphs.push_back(std::move(glyph));
    }

    const TextContent& _content;
    Rect _box;
    float _scale;
    TextLayout _layout;
};

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : _content(std::make_shared<TextContent>(ShapeText(text, style))) {}

Vec2 ShapedText::PreferredSize(float width) const {
    // Empty text still has one line, whose height must not count here.
    if (_content->text.empty()) return {0, 0};
    const float scale = ChooseScale(*_content, {width, kUnbounded});
    const Block block = Stack(*_content, BreakLines(*_content, width / scale));
    return Vec2(block.width, block.height) * scale;
}

TextLayout ShapedText::LayOut(const Rect& box) const {
    const float scale = ChooseScale(*_content, box.Size());
    const Vec2 room = box.Size() / scale;
    Block block = Stack(*_content, BreakLines(*_content, room.x));
    const bool fits = _content->text.empty() || Fits(*_content, block, room);
    if (!fits && _content->style.overflow != TextOverflow::Overflow)
        block = CutToFit(*_content, std::move(block), room);
    TextLayout layout = Placer(*_content, box, scale).Place(block);
    // Also set when the style lets text overflow and nothing was cut.
    layout.truncated = !fits;
    return layout;
}

std::string ShapedText::PlainText() const {
    return ToUtf8(_content->text);
}

}  // namespace veltrix::engine
