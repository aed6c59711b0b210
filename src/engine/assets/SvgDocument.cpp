#include "engine/assets/SvgDocument.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/SvgAttributes.h"
#include "engine/assets/SvgPaintCache.h"

namespace veltrix::engine {
namespace {

constexpr std::string_view kRootTag = "<svg";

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
    // The rasteriser draws what a file cut short still holds; a whole one closes its root.
    const std::string_view whole = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    if (!whole.ends_with("</svg>") && !(close == whole.size() - 1 && whole.ends_with("/>"))) return std::nullopt;

    SvgDocument document;
    std::string& attributes = document._rootAttributes;
    attributes = text.substr(open + kRootTag.size(), close - open - kRootTag.size());
    const std::string_view content = text.substr(close + 1);

    const auto width = SvgNumbers(attributes, "width");
    const auto height = SvgNumbers(attributes, "height");
    const auto viewBox = SvgNumbers(attributes, "viewBox");
    const bool hasViewBox = viewBox.size() == 4;
    Rect box;
    if (hasViewBox) box = {viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
    document._size = width.empty() || height.empty() ? box.Size() : Vec2(width[0], height[0]);
    if (!hasViewBox) box = Rect::FromMinMax({0, 0}, document._size);
    if (box.IsEmpty() || document._size.x <= 0 || document._size.y <= 0) return std::nullopt;

    // `Paint` states these anew for each size.
    for (const std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        EraseSvgAttribute(attributes, name);
    }
    const std::string boxAttribute = fmt::format(R"(viewBox="{} {} {} {}")", box.x, box.y, box.width, box.height);
    // What it paints goes with the last copy of the document.
    document._sizedRest = SvgPaintCache::Shared().Adopt(
        fmt::format(R"({} preserveAspectRatio="none"{}>{})", boxAttribute, attributes, content));
    document._viewBoxLength = boxAttribute.size();
    document._box = box;
    document._hash = std::hash<std::string_view>()(*document._sizedRest);
    return document;
}

void SvgDocument::ApplyTo(SpriteSettings& settings) const {
    const auto border = SvgNumbers(_rootAttributes, "data-border");
    if (border.size() == 1) settings.border = {border[0], border[0], border[0], border[0]};
    if (border.size() == 4) settings.border = {border[0], border[1], border[2], border[3]};

    const auto pivot = SvgNumbers(_rootAttributes, "data-pivot");
    if (pivot.size() == 2) settings.pivot = {pivot[0], pivot[1]};

    const auto pixelsPerUnit = SvgNumbers(_rootAttributes, "data-pixels-per-unit");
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
