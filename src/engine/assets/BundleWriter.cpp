/*
 * Collects assets in memory and packs them, with a manifest, into one archive. The typed methods
 * all go through `Add`, which keeps the manifest's entries and the files in step. Nothing is
 * checked while adding; mistakes come out in `Finish`, which opens its own result.
 */
#include "engine/assets/BundleWriter.h"

#include "engine/assets/Bundle.h"

namespace veltrix::engine {

BundleWriter::BundleWriter(std::string name) : _manifest{.name = std::move(name)} {}

BundleWriter& BundleWriter::Add(BundleAsset asset, ByteView content) {
    // Files are named by their count, "assets/0" and then "assets/1", so assets of equal names
    // can't collide in the archive. This replaces whatever the caller put there.
    asset.file = "assets/" + std::to_string(_files.size());
    // Copies the content, so the caller's view need only last for the call. It must come before
    // the next line, which moves `asset` away together with its file name.
    _files.push_back({asset.file, Bytes(content.begin(), content.end())});
    _manifest.assets.push_back(std::move(asset));
    return *this;
}

BundleWriter& BundleWriter::AddSprite(std::string name, ByteView image) {
    return Add({.name = std::move(name), .kind = AssetKind::Sprite}, image);
}

BundleWriter& BundleWriter::AddSound(std::string name, ByteView wav) {
    return Add({.name = std::move(name), .kind = AssetKind::Sound}, wav);
}

BundleWriter& BundleWriter::AddFont(std::string name, ByteView font) {
    return Add({.name = std::move(name), .kind = AssetKind::Font}, font);
}

BundleWriter& BundleWriter::AddSettings(std::string name, std::string_view json, std::string type) {
    return Add({.name = std::move(name), .kind = AssetKind::Settings, .type = std::move(type)}, AsBytes(json));
}

// The builder's name travels as the asset's type. An empty one gets past here, but the manifest's
// parser refuses it.
BundleWriter& BundleWriter::AddTemplate(std::string name, std::string builder, std::string_view parameters) {
    return Add({.name = std::move(name), .kind = AssetKind::Template, .type = std::move(builder)}, AsBytes(parameters));
}

BundleWriter& BundleWriter::AddData(std::string name, ByteView content) {
    return Add({.name = std::move(name), .kind = AssetKind::Data}, content);
}

// Changes nothing in the writer, so more can be added afterwards and `Finish` called again.
Bytes BundleWriter::Finish() const {
    std::vector<ZipEntry> entries{{std::string(BundleManifest::kFileName), ToBytes(_manifest.ToText())}};
    entries.insert(entries.end(), _files.begin(), _files.end());
    Bytes archive = WriteZip(entries);
    // Better refused here than on a player's device.
    Bundle::Open(archive);
    return archive;
}

}  // namespace veltrix::engine
