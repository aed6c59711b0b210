/*
 * Turns a glyph and its recipe into RGBA pixels by one of two routes. Colour glyphs are scaled
 * down or up from the font's stored picture by averaging. Outline glyphs are thickened, slanted,
 * shifted and widened as vectors, then rendered to coverage that becomes the alpha of a white
 * bitmap, which may be blurred last. Failures on either route come back as a bitmap without
 * pixels. Loading a glyph overwrites the slot that the FreeType face owns, so each route copies
 * what it needs before it returns.
 */
#include "engine/text/GlyphRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/text/FontFace.h"
#include "engine/text/FontLibraries.h"

namespace veltrix::engine {
namespace {

/// The rasteriser counts 64ths of a pixel.
constexpr int kUnitsPerStep = 64 / GlyphRecipe::kStepsPerPixel;
/// A downloaded font may claim any outline; nothing honest is larger.
constexpr int kMaxSide = 1024;
// Thickening is a 28th of the size across and half that upwards. At 16 pixels the size is 1024
// units, which gives 36 and 18, or about a half and a quarter of a pixel.
constexpr int kEmboldenDivisor = 28;
// In 16.16 fixed point, 0x3000 is 0.1875: a point 16 pixels above the baseline moves 3 pixels
// right, and the baseline itself stays put.
constexpr FT_Matrix kSlant{0x10000, 0x3000, 0, 0x10000};

// Clear but white, so a caller that writes only alpha gets a white glyph with no dark fringe.
GlyphBitmap Blank(int width, int height, int left, int top) {
    GlyphBitmap bitmap{width, height, left, top, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4, 255)};
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 0;
    return bitmap;
}

uint8_t* PixelAt(GlyphBitmap& bitmap, int x, int y) {
    return &bitmap.pixels[static_cast<size_t>(y * bitmap.width + x) * 4];
}

/// Owns a glyph that the rasteriser replaces step by step.
struct OwnedGlyph {
    // Stroking and rendering put a new glyph here and destroy the old one. It may still be null at
    // the end, which FT_Done_Glyph ignores.
    FT_Glyph handle = nullptr;

    ~OwnedGlyph() { FontLibraries().FT_Done_Glyph(handle); }
};

// The radius is in 64ths of a pixel. Without a stroker the glyph keeps its plain shape.
void Widen(OwnedGlyph& glyph, FT_Library library, int radius) {
    FT_Stroker stroker = nullptr;
    if (FontLibraries().FT_Stroker_New(library, &stroker) != 0) return;
    FontLibraries().FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The false picks the outside border, which gives the whole glyph grown by the radius rather
    // than a hollow ring; the true frees the glyph that it replaces.
    FontLibraries().FT_Glyph_StrokeBorder(&glyph.handle, stroker, false, true);
    FontLibraries().FT_Stroker_Done(stroker);
}

GlyphBitmap FromOutline(FT_Face face, const GlyphRecipe& recipe) {
    // A recipe size of 48 is 12 pixels, so 768 units. At 72 dots per inch a point is a pixel, so
    // the size needs no further conversion.
    const int size = recipe.size * kUnitsPerStep;
    // Light hinting moves edges vertically only, so stems of small text are crisp and advances stay as measured.
    if (FontLibraries().FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return {};
    if (FontLibraries().FT_Load_Glyph(face, recipe.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

    // This outline lies in the face's slot and is edited in place, so all three changes must come
    // before FT_Get_Glyph copies it.
    FT_Outline& outline = face->glyph->outline;
    if (recipe.embolden)
        FontLibraries().FT_Outline_EmboldenXY(&outline, size / kEmboldenDivisor, size / kEmboldenDivisor / 2);
    if (recipe.slant) FontLibraries().FT_Outline_Transform(&outline, &kSlant);
    FontLibraries().FT_Outline_Translate(&outline, recipe.shift * kUnitsPerStep, 0);

    OwnedGlyph glyph;
    if (FontLibraries().FT_Get_Glyph(face->glyph, &glyph.handle) != 0) return {};
    if (recipe.outline > 0) Widen(glyph, face->glyph->library, recipe.outline * kUnitsPerStep);
    FT_BBox box;
    FontLibraries().FT_Glyph_Get_CBox(glyph.handle, FT_GLYPH_BBOX_PIXELS, &box);
    // Measured after widening and before rendering, so an oversized glyph never gets a bitmap
    // allocated.
    if (box.xMax - box.xMin > kMaxSide || box.yMax - box.yMin > kMaxSide) return {};
    if (FontLibraries().FT_Glyph_To_Bitmap(&glyph.handle, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};

    // The handle is a bitmap glyph only once FT_Glyph_To_Bitmap has succeeded; before that this
    // cast would be wrong.
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph.handle);
    const FT_Bitmap& coverage = drawn->bitmap;
    GlyphBitmap bitmap =
        Blank(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), drawn->left, drawn->top);
    // Source rows are pitch bytes apart, which need not equal the width.
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) PixelAt(bitmap, x, y)[3] = coverage.buffer[y * coverage.pitch + x];
    }
    return bitmap;
}

/// The mean premultiplied BGRA of the square of the source that starts at (x, y).
std::array<float, 4> Average(const FT_Bitmap& source, float x, float y, float side) {
    // The length that a cell shares with the square on one axis. For a square from 2.5 with side
    // 2.5, cells 2, 3 and 4 share 0.5, 1 and 1, and so weigh 0.2, 0.4 and 0.4.
    const auto overlap = [side](int cell, float start) {
        return std::min(static_cast<float>(cell + 1), start + side) - std::max(static_cast<float>(cell), start);
    };
    const int endRow = std::min(static_cast<int>(source.rows), static_cast<int>(std::ceil(y + side)));
    const int endColumn = std::min(static_cast<int>(source.width), static_cast<int>(std::ceil(x + side)));
    // Parts of the square beyond the source add nothing but still count in its area, so the last
    // row and column fade out.
    std::array<float, 4> mean{};
    for (int row = static_cast<int>(y); row < endRow; ++row) {
        for (int column = static_cast<int>(x); column < endColumn; ++column) {
            const float share = overlap(row, y) * overlap(column, x) / (side * side);
            const uint8_t* pixel = source.buffer + row * source.pitch + column * 4;
            for (size_t channel = 0; channel < 4; ++channel) mean[channel] += share * pixel[channel];
        }
    }
    return mean;
}

/// Colour fonts hold each picture at one size only.
GlyphBitmap FromPicture(FT_Face face, const GlyphRecipe& recipe) {
    if (FontLibraries().FT_Select_Size(face, 0) != 0 ||
        FontLibraries().FT_Load_Glyph(face, recipe.glyph, FT_LOAD_COLOR) != 0)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    // A y_ppem of 0 would make the scale below a division by zero.
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || face->size->metrics.y_ppem == 0) return {};

    // A recipe size of 80 is 20 pixels; from a picture made for 80 pixels the scale is 0.25, and
    // each pixel averages a 4 by 4 square.
    const float scale = static_cast<float>(recipe.size) / GlyphRecipe::kStepsPerPixel / face->size->metrics.y_ppem;
    const float width = std::ceil(static_cast<float>(source.width) * scale);
    const float height = std::ceil(static_cast<float>(source.rows) * scale);
    if (width > kMaxSide || height > kMaxSide) return {};
    GlyphBitmap bitmap = Blank(static_cast<int>(width), static_cast<int>(height),
                               static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_left) * scale)),
                               static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_top) * scale)));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto [blue, green, red, alpha] =
                Average(source, static_cast<float>(x) / scale, static_cast<float>(y) / scale, 1 / scale);
            // Such alpha would round to 0, and skipping it also keeps the division below away from
            // zero.
            if (alpha < 0.5f) continue;
            uint8_t* pixel = PixelAt(bitmap, x, y);
            // Dividing by alpha undoes the premultiplication: red 64 at alpha 128 becomes 127.5,
            // stored as 128. The order changes from BGRA to RGBA here.
            for (const float value : {red * 255 / alpha, green * 255 / alpha, blue * 255 / alpha, alpha}) {
                *pixel++ = static_cast<uint8_t>(std::min(value + 0.5f, 255.0f));
            }
        }
    }
    return bitmap;
}

/// Blurs along rows and swaps the axes, so that two passes blur both ways.
std::vector<float> BlurAndTranspose(const std::vector<float>& values, int width, int height,
                                    const std::vector<float>& kernel) {
    const int reach = static_cast<int>(kernel.size()) / 2;
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            // Samples beyond the row count as zero and the kernel is not rescaled, so callers must
            // pad the image to keep its full strength.
            for (int from = std::max(0, x - reach); from <= std::min(width - 1, x + reach); ++from) {
                sum += values[y * width + from] * kernel[from - x + reach];
            }
            // The result is height wide and width high: the value at (x, y) lands in row x, column
            // y.
            result[x * height + y] = sum;
        }
    }
    return result;
}

GlyphBitmap Blurred(GlyphBitmap sharp, float radius) {
    // A radius of 2 pixels gives a reach of 3, a sigma of 1 and a kernel of 7 weights. The radius
    // must be above 0, or sigma would divide by zero.
    const int reach = static_cast<int>(std::ceil(radius * 1.25f));
    const float sigma = radius / 2;
    std::vector<float> kernel;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += kernel.emplace_back(std::exp(static_cast<float>(-i * i) / (2 * sigma * sigma)));
    }
    // Weights that sum to 1 keep solid areas at their alpha and the rounded result within 255.
    for (float& weight : kernel) weight /= total;

    // Room for the blur on all sides. The top grows because y points up.
    GlyphBitmap soft = Blank(sharp.width + 2 * reach, sharp.height + 2 * reach, sharp.left - reach, sharp.top + reach);
    std::vector<float> alpha(static_cast<size_t>(soft.width * soft.height));
    for (int y = 0; y < sharp.height; ++y) {
        for (int x = 0; x < sharp.width; ++x) alpha[(y + reach) * soft.width + x + reach] = PixelAt(sharp, x, y)[3];
    }
    // The second pass gets the sides swapped, and its own swap restores the original layout.
    alpha = BlurAndTranspose(BlurAndTranspose(alpha, soft.width, soft.height, kernel), soft.height, soft.width, kernel);
    for (size_t i = 0; i < alpha.size(); ++i) soft.pixels[i * 4 + 3] = static_cast<uint8_t>(alpha[i] + 0.5f);
    return soft;
}

}  // namespace

GlyphBitmap RasterizeGlyph(const FontFace& face, const GlyphRecipe& recipe) {
    if (recipe.size == 0) return {};
    // Pictures take only the glyph and size from the recipe; shift, outline, blur and style do not
    // affect them.
    if (face.IsColor()) return FromPicture(face.Native(), recipe);
    GlyphBitmap bitmap = FromOutline(face.Native(), recipe);
    // An empty bitmap must stop here, since blurring would pad it into a clear one that no longer
    // counts as blank.
    if (recipe.blur == 0 || bitmap.pixels.empty()) return bitmap;
    return Blurred(std::move(bitmap), static_cast<float>(recipe.blur) / GlyphRecipe::kStepsPerPixel);
}

}  // namespace veltrix::engine
