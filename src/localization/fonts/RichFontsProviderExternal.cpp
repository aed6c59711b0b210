/*
 * Fetches font bundles on demand and turns them into font files with materials attached.
 * IsFontDownloaded starts the fetch, FontDownloaded tells listeners that it arrived, and
 * GetFontFile then opens the bundle. Opened files are shared by entry until UnloadFont.
 */
#include "localization/fonts/RichFontsProviderExternal.h"

#include <map>

#include "engine/assets/Bundle.h"
#include "localization/LocalizationAnalytics.h"
#include "net/asset_service/ResourcesProvider.h"

namespace veltrix::localization {

RichFontsProviderExternal::RichFontsProviderExternal(RichFontsControllerSetup setup)
    : _resourcesProvider(setup.resourcesProvider),
      _onDownloadFailed(setup.onDownloadFailed),
      _onReadFailed(setup.onReadFailed) {
    if (!setup.dynamicMaterials) {
        throw std::invalid_argument(
            "[Localization] Please add DynamicMaterials scriptable when creating RichFontsControllerSetup. It is "
            "located in the module's assets.");
    }
    _dynamicMaterials = std::move(*setup.dynamicMaterials);
}

bool RichFontsProviderExternal::IsFontDownloaded(const RichFontFileMeta& requiredMeta) {
    if (!_resourcesProvider) return false;
    if (_resourcesProvider->IsResourceCached(requiredMeta.kgasLink)) return true;
    // The entry is captured by address, since listeners compare addresses to recognise it.
    const net::ResourcesProvider::PathCallback arrived{
        this, [this, meta = &requiredMeta](const std::string&) { FontDownloaded.Raise(*meta); }};
    const auto failed = [this, link = requiredMeta.kgasLink] {
        if (_onDownloadFailed) _onDownloadFailed(link);
    };
    _resourcesProvider->GetResourcePathAsync(requiredMeta.kgasLink, arrived, {this, failed}, arrived, 0);
    return false;
}

RichFontFilePtr RichFontsProviderExternal::GetFontFile(const RichFontFileMeta& meta) {
    // Relies on IsFontDownloaded having returned true, which implies that there is a resources
    // provider.
    const std::optional<std::string> path = _resourcesProvider->GetResourcePath(meta.kgasLink);
    return path ? LoadFont(meta, *path) : nullptr;
}

RichFontFilePtr RichFontsProviderExternal::LoadFont(const RichFontFileMeta& meta, const std::string& path) {
    if (const auto loaded = _loadedFiles.find(&meta); loaded != _loadedFiles.end()) return loaded->second;

    const BundlePtr bundle = Bundle::LoadFromFile(path);
    const std::shared_ptr<RichFontFile> file = bundle ? RichFontFile::Load(*bundle) : nullptr;
    // A failure is not stored in the loaded files, so a later call can try a fresh download.
    if (!file) {
        InvalidateFontAndSendException(meta, path);
        return nullptr;
    }
    // Once per asset name: the fonts of a file mostly share a few assets.
    std::map<std::string, std::shared_ptr<const FontMaterial>, std::less<>> materials;
    for (RichFont& font : file->fonts) {
        // A null result is remembered too, so an asset without a matching material is searched for
        // once per file.
        const auto [made, isNew] = materials.try_emplace(font.asset->Name());
        if (isNew) made->second = MaterialFor(*font.asset);
        font.material = made->second;
    }
    return _loadedFiles[&meta] = file;
}

std::shared_ptr<const FontMaterial> RichFontsProviderExternal::MaterialFor(const Font& font) const {
    // "Sans SDF" gives "Sans ", which matches "Sans Outline" but not "SansMono Outline" because
    // the space is kept. Without "SDF", find returns npos and the whole name is the prefix.
    const std::string fontName = font.Name().substr(0, font.Name().find("SDF"));
    for (const auto& material : _dynamicMaterials.materials) {
        if (material->name.starts_with(fontName)) return material;
    }
    return nullptr;
}

void RichFontsProviderExternal::InvalidateFontAndSendException(const RichFontFileMeta& meta, const std::string& path) {
    _resourcesProvider->InvalidateResource(meta.kgasLink);
    // A module's own handler replaces the analytics report.
    if (_onReadFailed) return _onReadFailed(path);
    LocalizationAnalytics::Ghe(meta.kgasLink, HandledExceptionReason::parse_error, "Can't parse font bundle from KGAS");
}

}  // namespace veltrix::localization
