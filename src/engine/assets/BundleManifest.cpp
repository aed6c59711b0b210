/*
 * Turns manifest text into a checked list of assets and back. `Parse` puts the text through the
 * size-limited JSON parser, checks the format and the count, then reads the assets one by one,
 * sprites with their extra fields. Whatever breaks a rule throws `BundleError`, so a caller gets a
 * whole manifest or none. `ToText` writes the same fields but checks nothing, so its output proves
 * valid only when it is parsed again.
 */
#include "engine/assets/BundleManifest.h"

#include <algorithm>
#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"

namespace veltrix::engine {
namespace {

// The shift makes 2 * 1048576 = 2097152 bytes. A text of exactly that length still passes.
constexpr size_t kMaxJsonSize = 2 << 20;
constexpr size_t kMaxAssets = 4096;
constexpr size_t kMaxNameLength = 256;
constexpr double kMaxSpriteMeasure = 16384;
constexpr float kMinPixelsPerUnit = 0.01f;
// The order must match `AssetKind`, because a position here is cast to the enum and the enum
// indexes this array: "font" is at 2, as is `AssetKind::Font`. A new kind needs its name at the
// same place.
constexpr std::array<std::string_view, 6> kKindNames{"sprite", "sound", "font", "settings", "template", "data"};

// A key that is not required may be absent or empty, but if present it must still be a text. The
// limit counts bytes, not characters: 256 pass and 257 throw. A null character is refused wherever
// it stands.
std::string ReadName(const Json& object, const std::string& key, bool required) {
    const auto found = object.find(key);
    if (found == object.end() && !required) return "";
    if (found == object.end() || !found->is_string()) throw BundleError("\"" + key + "\" must be a text");
    std::string name = found->get<std::string>();
    if ((required && name.empty()) || name.size() > kMaxNameLength || name.find('\0') != name.npos) {
        throw BundleError("\"" + key + "\" is no usable name");
    }
    return name;
}

// The range is checked as a double, before narrowing to float. Negative values pass, as a pivot
// may lie outside the sprite; where the sign matters, the caller checks it.
float ReadMeasure(const Json& value) {
    if (!value.is_number() || std::abs(value.get<double>()) > kMaxSpriteMeasure) {
        throw BundleError("A sprite's measure is out of range");
    }
    return value.get<float>();
}

// An absent key leaves the vector as it was, which keeps the defaults of `BundleAsset`. A present
// one must have exactly the vector's length, so a border of two numbers throws.
template <class Vector>
void ReadVector(const Json& object, const std::string& key, Vector& vector) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_array() || found->size() != Vector::length())
        throw BundleError("\"" + key + "\" has the wrong form");
    for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadMeasure((*found)[i]);
}

BundleAsset ReadAsset(const Json& object) {
    const std::string kindName = ReadName(object, "kind", true);
    const auto kind = std::ranges::find(kKindNames, kindName);
    if (kind == kKindNames.end()) throw BundleError("Unknown asset kind \"" + kindName + "\"");

    BundleAsset asset{.name = ReadName(object, "name", true),
                      .kind = static_cast<AssetKind>(kind - kKindNames.begin()),
                      .file = ReadName(object, "file", true)};
    // A template can't do without a type, which names its builder. For the other kinds it may be
    // left out and is then empty.
    asset.type = ReadName(object, "type", asset.kind == AssetKind::Template);
    if (asset.kind == AssetKind::Sprite) ReadSpriteFields(object, asset);
    return asset;
}

}  // namespace

Json ParseBundleJson(std::string_view text) {
    // The parse takes time in the length alone, so the length is the only limit it needs.
    if (text.size() > kMaxJsonSize) throw BundleError("JSON is too large");
    // Translates the library's exceptions, so that callers need to catch only `BundleError`.
    try {
        return ParseJson(text);
    } catch (const Json::exception& error) {
        throw BundleError(std::string("Malformed JSON: ") + error.what());
    }
}

void ReadSpriteFields(const Json& object, BundleAsset& asset) {
    ReadVector(object, "pivot", asset.pivot);
    ReadVector(object, "border", asset.border);
    if (object.contains("pixelsPerUnit")) asset.pixelsPerUnit = ReadMeasure(object["pixelsPerUnit"]);
    // Checks the finished values, whether read or left at their defaults. A density of -100 or 0
    // gets through `ReadMeasure` and is stopped here, as is a border with even one negative side.
    if (asset.pixelsPerUnit < kMinPixelsPerUnit || glm::any(glm::lessThan(asset.border, Vec4(0)))) {
        throw BundleError("A sprite's measure is out of range");
    }
}

BundleManifest BundleManifest::Parse(std::string_view text) {
    const Json root = ParseBundleJson(text);
    // `contains` has to come first, because indexing a constant JSON object with an absent key is
    // undefined. It is also false for a root that is no object, so such a text ends here too.
    if (!root.contains("format") || root["format"] != kFormat) throw BundleError("Unknown bundle format");
    if (!root.contains("assets") || !root["assets"].is_array()) throw BundleError("The manifest lists no assets");
    if (root["assets"].size() > kMaxAssets) throw BundleError("The manifest lists too many assets");

    BundleManifest manifest{.name = ReadName(root, "name", false)};
    std::set<std::pair<std::string, AssetKind>> seen;
    for (const Json& object : root["assets"]) {
        const BundleAsset& asset = manifest.assets.emplace_back(ReadAsset(object));
        // The key is the pair of name and kind: a sprite and a sound may both be "cup", but two
        // sprites may not.
        if (!seen.emplace(asset.name, asset.kind).second) throw BundleError("Two assets are named " + asset.name);
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    Json list = Json::array();
    for (const BundleAsset& asset : assets) {
        Json object{{"name", asset.name}, {"kind", kKindNames[static_cast<size_t>(asset.kind)]}, {"file", asset.file}};
        // An empty type is left out, and `Parse` reads the absence back as empty.
        if (!asset.type.empty()) object["type"] = asset.type;
        if (asset.kind == AssetKind::Sprite) {
            object["pivot"] = {asset.pivot.x, asset.pivot.y};
            object["border"] = {asset.border.x, asset.border.y, asset.border.z, asset.border.w};
            object["pixelsPerUnit"] = asset.pixelsPerUnit;
        }
        list.push_back(std::move(object));
    }
    return Json{{"format", kFormat}, {"name", name}, {"assets", std::move(list)}}.dump();
}

}  // namespace veltrix::engine
