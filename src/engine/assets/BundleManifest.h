#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

/// Says why bytes are not a sound bundle.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `Settings` and `Template` files are JSON; `Data` is any file, such as a text or a string pack.
enum class AssetKind { Sprite, Sound, Font, Settings, Template, Data };

/// One line of a bundle's manifest. A name may occur once for each kind.
struct BundleAsset {
    std::string name;
    AssetKind kind = AssetKind::Data;
    /// The archive's file with the content; for a template, with its parameters.
    std::string file;
    /// For settings, the name of the struct that they fill; for a template, the name of its builder.
    std::string type;
    /// For sprites, unless an SVG says otherwise. The border is left, bottom, right, top.
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;
};

/// The file "manifest.json" of a bundle.
struct BundleManifest {
    static constexpr std::string_view kFileName = "manifest.json";
    static constexpr int kFormat = 1;

    std::string name;
    std::vector<BundleAsset> assets;

    /// Throws `BundleError`.
    static BundleManifest Parse(std::string_view text);
    std::string ToText() const;
};

/// Parses JSON from outside, refusing sizes and nesting that would exhaust time or the stack. Throws `BundleError`.
Json ParseBundleJson(std::string_view text);

/// Takes "pivot", "border" and "pixelsPerUnit" from a JSON object that has any of them. Throws `BundleError`.
void ReadSpriteFields(const Json& object, BundleAsset& asset);

}  // namespace veltrix::engine
