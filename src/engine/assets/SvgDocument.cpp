#include "engine/assets/SvgDocument.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/SvgPaintCache.h"

namespace veltrix::engine {
namespace {

constexpr std::string_view kRootTag = "<svg";

struct AttributeSpan {
    size_t start;
    size_t valueStart;
    size_t valueEnd;
};

std::optional<AttributeSpan> FindAttribute(std::string_view attributes, std::string_view name) {
    for (size_t at = attributes.find(name); at != std::string_view::npos; at = attributes.find(name, at + 1)) {
        const size_t equals = attributes.find_first_not_of(" \t\r\n", at + name.size());
        if (at == 0 || !std::isspace(static_cast<unsigned char>(attributes[at - 1]))) continue;
        if (equals == std::string_view::npos || attributes[equals] != '=') continue;
        const size_t open = attributes.find_first_of("\"'", equals);
        const size_t close = open == std::string_view::npos ? open : attributes.find(attributes[open], open + 1);
        if (close != std::string_view::npos) return AttributeSpan{at, open + 1, close};
    }
    return std::nullopt;
}

/// The numbers in an attribute; none for a percentage.
std::vector<float> NumbersOf(std::string_view attributes, std::string_view name) {
    std::vector<float> numbers;
    const auto span = FindAttribute(attributes, name);
    if (!span) return numbers;
    const char* end = attributes.data() + span->valueEnd;
    for (const char* cursor = attributes.data() + span->valueStart; cursor < end;) {
        if (*cursor == '%') return {};
        float number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        const bool isNumber = error == std::errc() && std::isfinite(number);
        if (isNumber) numbers.push_back(number);
        cursor = isNumber ? next : cursor + 1;
    }
    return numbers;
}

/// A gradient's coordinates are fractions of its shape's box, but the rasteriser knows them only as percentages.
void WriteGradientsInPercent(std::string& content, std::string_view tagStart) {
    for (size_t at = content.find(tagStart); at != std::string::npos; at = content.find(tagStart, at + 1)) {
        const size_t length = content.find('>', at) - at;
        std::string tag = content.substr(at, length);
        if (tag.find("userSpaceOnUse") != std::string::npos) continue;
        for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            const auto fraction = NumbersOf(tag, name);
            if (fraction.size() != 1) continue;
            const AttributeSpan span = *FindAttribute(tag, name);
            tag.replace(span.valueStart, span.valueEnd - span.valueStart, fmt::format("{}%", fraction[0] * 100));
        }
        content.replace(at, length, tag);
    }
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string_view text) {
    const size_t open = text.find(kRootTag);
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;

    SvgDocument document;
    std::string& attributes = document._rootAttributes;
    attributes = text.substr(open + kRootTag.size(), close - open - kRootTag.size());
    std::string content(text.substr(close + 1));
    WriteGradientsInPercent(content, "<linearGradient");
    WriteGradientsInPercent(content, "<radialGradient");

    const auto width = NumbersOf(attributes, "width");
    const auto height = NumbersOf(attributes, "height");
    const auto viewBox = NumbersOf(attributes, "viewBox");
    const bool hasViewBox = viewBox.size() == 4;
    Rect box;
    if (hasViewBox) box = {viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
    document._size = width.empty() || height.empty() ? box.Size() : Vec2(width[0], height[0]);
    if (!hasViewBox) box = Rect::FromMinMax({0, 0}, document._size);
    if (box.IsEmpty() || document._size.x <= 0 || document._size.y <= 0) return std::nullopt;

    // `Paint` states these anew for each size.
    for (const std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        if (const auto span = FindAttribute(attributes, name)) {
            attributes.erase(span->start, span->valueEnd + 1 - span->start);
        }
    }
    document._sizedRest =
        std::make_shared<const std::string>(fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})",
                                                        box.x, box.y, box.width, box.height, attributes, content));
    document._hash = std::hash<std::string_view>()(*document._sizedRest);
    return document;
}

void SvgDocument::ApplyTo(SpriteSettings& settings) const {
    const auto border = NumbersOf(_rootAttributes, "data-border");
    if (border.size() == 1) settings.border = {border[0], border[0], border[0], border[0]};
    if (border.size() == 4) settings.border = {border[0], border[1], border[2], border[3]};

    const auto pivot = NumbersOf(_rootAttributes, "data-pivot");
    if (pivot.size() == 2) settings.pivot = {pivot[0], pivot[1]};

    const auto pixelsPerUnit = NumbersOf(_rootAttributes, "data-pixels-per-unit");
    if (pixelsPerUnit.size() == 1 && pixelsPerUnit[0] > 0) settings.pixelsPerUnit = pixelsPerUnit[0];
}

Bitmap SvgDocument::Paint(int width, int height) const {
    return SvgPaintCache::Shared().Get(_sizedRest, _hash, width, height, [&] {
        const std::string sized = fmt::format(R"(<svg width="{}" height="{}" {})", width, height, *_sizedRest);
        return RasterizeSvg(sized, width, height).value_or(Bitmap());
    });
}

}  // namespace veltrix::engine
