#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/base/Bytes.h"

namespace veltrix::engine {

class AudioClip;
class Bundle;
class BundleTemplate;
class Font;
class Sprite;

using BundlePtr = std::shared_ptr<Bundle>;

/// Downloadable content: a ZIP archive whose manifest names sprites, sounds, fonts, settings, templates and plain data.
/// It holds no code. `BundleWriter` and the tool `bundle_packer` make them.
///
/// Every load gives a fresh object that outlives the bundle, or nothing when the bundle has no asset of that name and
/// kind. An asset that is there but cannot be decoded also gives nothing, and goes to `Problems`.
class Bundle {
public:
    static constexpr size_t kMaxArchiveSize = 64 << 20;
    static constexpr size_t kMaxFileSize = 32 << 20;
    static constexpr size_t kMaxUnpackedSize = 128 << 20;

    /// Null for anything missing, damaged or over the limits. Any thread may open a bundle.
    static BundlePtr LoadFromFile(const std::filesystem::path& path);
    static BundlePtr LoadFromBytes(ByteView bytes);
    /// As `LoadFromBytes`, but throws `BundleError` with the reason.
    static BundlePtr Open(ByteView bytes);

    /// Frees the content; the bundle is empty from then on. What was loaded lives for as long as anybody holds it.
    void Unload() { _content.reset(); }
    bool IsLoaded() const { return _content != nullptr; }

    std::string Name() const;
    /// In the manifest's order; valid until `Unload`.
    std::span<const BundleAsset> Assets() const;
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view name) const;
    const BundleAsset* Find(std::string_view name, AssetKind kind) const;
    /// The first settings asset of a type, such as "RichFontFile", or null.
    const BundleAsset* FindSettingsOfType(std::string_view type) const;

    std::shared_ptr<Sprite> LoadSprite(std::string_view name) const;
    std::shared_ptr<const AudioClip> LoadSound(std::string_view name) const;
    std::shared_ptr<const Font> LoadFont(std::string_view name) const;
    std::shared_ptr<Json> LoadSettings(std::string_view name) const;
    std::shared_ptr<const BundleTemplate> LoadTemplate(std::string_view name) const;
    /// The file of a data asset, or else of the settings of that name.
    std::optional<Bytes> LoadBytes(std::string_view name) const;
    std::optional<std::string> LoadText(std::string_view name) const;

private:
    struct Content;

    ByteView FileOf(const BundleAsset& asset) const;

    std::shared_ptr<const Content> _content;
};

}  // namespace veltrix::engine
