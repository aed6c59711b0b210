#include "engine/assets/SvgDocument.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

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

/// A picture this large is painted in bands on several threads at once: it is the one that a frame waits for.
constexpr int64_t kBandedPixels = 512 * 512;
constexpr int kMinBandRows = 128;
constexpr int kMaxBands = 8;

/// Runs `work` for each of `count` indices, on this thread and on threads of their own, and returns once all have
/// run. Not the shared workers: the picture that a frame waits for must not queue behind the frame's other pictures.
void RunSideBySide(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::exception_ptr error;
    const auto serve = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                if (!error) error = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int helper = 1; helper < count; ++helper) {
            try {
                helpers.emplace_back(serve);
            } catch (const std::system_error&) {
                break;  // this thread paints what no helper took
            }
        }
        serve();
    }
    if (error) std::rethrow_exception(error);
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
    const std::string boxAttribute = fmt::format(R"(viewBox="{} {} {} {}")", box.x, box.y, box.width, box.height);
    document._sizedRest = std::make_shared<const std::string>(
        fmt::format(R"({} preserveAspectRatio="none"{}>{})", boxAttribute, attributes, content));
    document._viewBoxLength = boxAttribute.size();
    document._box = box;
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
        const int64_t pixels = int64_t{width} * height;
        const int bands = pixels < kBandedPixels ? 1 : std::clamp(height / kMinBandRows, 1, kMaxBands);
        if (bands == 1) {
            const std::string sized = fmt::format(R"(<svg width="{}" height="{}" {})", width, height, *_sizedRest);
            return RasterizeSvg(sized, width, height).value_or(Bitmap());
        }

        Bitmap bitmap(width, height);
        std::atomic<bool> failed = false;
        RunSideBySide(bands, [&](int band) {
            const int top = height * band / bands;
            const int count = height * (band + 1) / bands - top;
            const std::optional<Bitmap> rows = PaintRows(width, height, top, count);
            if (!rows || rows->width != width || rows->height != count) {
                failed = true;
                return;
            }
            std::ranges::copy(rows->pixels, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(top) * width);
        });
        return failed ? Bitmap() : bitmap;
    });
}

std::optional<Bitmap> SvgDocument::PaintRows(int width, int height, int top, int count) const {
    // The same scale as the whole picture's, over a view box cut down to the band: the rows come out as they would
    // in the whole, and the rasteriser skips what lies outside.
    const float unitsPerRow = _box.height / static_cast<float>(height);
    const std::string band =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}"{})", width, count, _box.x,
                    _box.y + unitsPerRow * static_cast<float>(top), _box.width, unitsPerRow * static_cast<float>(count),
                    std::string_view(*_sizedRest).substr(_viewBoxLength));
    return RasterizeSvg(band, width, count);
}

}  // namespace veltrix::engine
