#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Zip.h"

namespace veltrix::engine {

/// Makes a bundle: `BundleWriter("awards").AddSprite("cup", AsBytes(svg)).Finish()`.
/// The same assets always give the same bytes, and so the same CRC.
class BundleWriter {
public:
    explicit BundleWriter(std::string name = {});

    /// The writer chooses `asset.file`.
    BundleWriter& Add(BundleAsset asset, ByteView content);
    /// SVG, PNG or JPEG.
    BundleWriter& AddSprite(std::string name, ByteView image);
    BundleWriter& AddSound(std::string name, ByteView wav);
    BundleWriter& AddFont(std::string name, ByteView font);
    BundleWriter& AddSettings(std::string name, std::string_view json, std::string type = {});
    BundleWriter& AddTemplate(std::string name, std::string builder, std::string_view parameters = "{}");
    BundleWriter& AddData(std::string name, ByteView content);

    /// Throws `BundleError` when the result would not load.
    Bytes Finish() const;

private:
    BundleManifest _manifest;
    std::vector<ZipEntry> _files;
};

}  // namespace veltrix::engine
