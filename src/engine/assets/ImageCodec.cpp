/*
 * Converts between encoded pictures and bitmaps with SDL_image. For decoding, the bytes are
 * wrapped in a stream, loaded into an SDL surface and passed through `TakeBitmap`, which limits
 * the size and settles the pixel format. SVG text is first rewritten for the rasteriser and then
 * goes the same way. Decoding answers failure with an empty result, while encoding and saving
 * throw.
 */
#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/assets/SvgAttributes.h"
#include "engine/assets/SvgStrokes.h"

namespace veltrix::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL takes the length as an int, so an empty or larger input gives a null stream. The stream
// reads the caller's memory without copying it, so that memory must outlive it.
Stream OpenMemory(const void* data, size_t size) {
    const bool fits = size > 0 && size <= size_t{std::numeric_limits<int>::max()};
    return {fits ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr, SDL_RWclose};
}

// Takes ownership of the surface and frees it on every path. Null, which is how the loaders report
// failure, gives nothing. The size is checked before the conversion, so no second copy is made of
// a picture that is too large.
std::optional<Bitmap> TakeBitmap(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source || source->w < 1 || source->h < 1 || std::max(source->w, source->h) > Texture::kMaxSize) {
        return std::nullopt;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Goes row by row because SDL may pad its rows, while the bitmap's lie end to end: at a
        // width of 3 a row has 12 bytes of pixels, but the pitch may be larger.
        std::memcpy(&bitmap.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, bitmap.width * 4);
    }
    return bitmap;
}

// SDL counts in items, not bytes: 10 items of size 2 append 20 bytes and return 10. A smaller
// result would mean a failed write.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

/// A picture cut short decodes without an error, its lost part grey or empty; a whole one ends with its end mark.
bool EndsWhole(std::span<const uint8_t> bytes, bool isPng) {
    static constexpr std::array<uint8_t, 4> kPngEnd{'I', 'E', 'N', 'D'};
    static constexpr std::array<uint8_t, 2> kJpegEnd{0xFF, 0xD9};
    // A PNG ends with a chunk of no data: four bytes of length, four of name, four of checksum.
    // The name thus starts 8 bytes before the end, at 92 in a file of 100. Bytes trailing after
    // the end mark make the picture count as cut short.
    if (isPng) return bytes.size() >= 8 && std::ranges::equal(bytes.subspan(bytes.size() - 8, 4), kPngEnd);
    return bytes.size() >= 2 && std::ranges::equal(bytes.last(2), kJpegEnd);
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes) {
    const Stream stream = OpenMemory(bytes.data(), bytes.size());
    if (!stream) return std::nullopt;
    // Downloads come through here, so the library's many other decoders stay out of reach.
    const bool isPng = IMG_isPNG(stream.get()) != 0;
    // Both tests put the stream back to where it was, so the loader still starts at the first
    // byte.
    if (!isPng && !IMG_isJPG(stream.get())) return std::nullopt;
    if (!EndsWhole(bytes, isPng)) return std::nullopt;
    return TakeBitmap(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

TexturePtr DecodeTexture(std::span<const uint8_t> bytes) {
    const auto bitmap = DecodeImage(bytes);
    if (!bitmap) return nullptr;
    TexturePtr texture = Texture::Create(*bitmap);
    texture->SetFilter(FilterMode::Trilinear);
    return texture;
}

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) {
    // The gradients are rewritten first and the strokes in the outcome. The text needs a variable
    // of its own, because the stream points into it until the drawing is done.
    const std::string text = WriteSvgStrokesForRasteriser(WriteSvgGradientsInPercent(svg));
    const Stream stream = OpenMemory(text.data(), text.size());
    if (!stream) return std::nullopt;
    return TakeBitmap(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
    std::vector<uint8_t> bytes;
    SDL_RWops stream{};
    // Saving goes through `write` alone, so the other callbacks stay null. The final 0 in the call
    // below keeps SDL from closing this stream, which has no close callback and lives on the
    // stack.
    stream.write = AppendToVector;
    stream.hidden.unknown.data1 = &bytes;

    // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The cast is
    // needed only because SDL asks for a pointer that isn't constant.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
    }
    return bytes;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // Encoding comes before the file is opened, so a failure to encode leaves an existing file as
    // it was.
    const std::vector<uint8_t> bytes = EncodePng(bitmap);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the check has to follow it.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

}  // namespace veltrix::engine
