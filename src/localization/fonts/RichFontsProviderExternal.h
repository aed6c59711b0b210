#pragma once

#include <map>

#include "engine/base/Event.h"
#include "localization/fonts/RichFontsControllerSettings.h"

namespace veltrix::net {
class ResourcesProvider;
}

namespace veltrix::localization {

struct RichFontsControllerSetup {
    /// Without one, nothing is downloaded.
    Ref<net::ResourcesProvider> resourcesProvider;
    std::optional<DynamicMaterials> dynamicMaterials;
    /// For a module that reports failures in its own name: these get the bundle's id, and the broken file's path.
    std::function<void(const std::string&)> onDownloadFailed;
    std::function<void(const std::string&)> onReadFailed;
};

/// Fetches font files from the asset service. Entries are told apart by address, so they must outlive this.
class RichFontsProviderExternal final : public Object {
public:
    /// Throws for a setup without materials.
    explicit RichFontsProviderExternal(RichFontsControllerSetup setup);

    /// When it is not, the download starts.
    bool IsFontDownloaded(const RichFontFileMeta& requiredMeta);
    /// Null when the bundle is not there, or is broken: then it is reported and dropped from the cache.
    RichFontFilePtr GetFontFile(const RichFontFileMeta& meta);
    void UnloadFont(const RichFontFileMeta& meta) { _loadedFiles.erase(&meta); }

    Event<const RichFontFileMeta&> FontDownloaded;

private:
    RichFontFilePtr LoadFont(const RichFontFileMeta& meta, const std::string& path);
    std::shared_ptr<const FontMaterial> MaterialFor(const Font& font) const;
    void InvalidateFontAndSendException(const RichFontFileMeta& meta, const std::string& path);

    Ref<net::ResourcesProvider> _resourcesProvider;
    DynamicMaterials _dynamicMaterials;
    std::function<void(const std::string&)> _onDownloadFailed;
    std::function<void(const std::string&)> _onReadFailed;
    std::map<const RichFontFileMeta*, RichFontFilePtr> _loadedFiles;
};

}  // namespace veltrix::localization
