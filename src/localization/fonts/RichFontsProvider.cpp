#include "localization/fonts/RichFontsProvider.h"

namespace veltrix::localization {

RichFontsProvider::RichFontsProvider(RichFontsControllerSettings settings, RichFontsControllerSetup setup)
    : _fontsMetas(std::move(settings.fonts)), _providerExternal(std::move(setup)) {}

void RichFontsProvider::Initialize() {
    ConfigureExternal();
    _providerExternal.FontDownloaded.Subscribe(this,
                                               [this](const RichFontFileMeta& meta) { FontsUpdated.Raise(meta); });
}

void RichFontsProvider::ConfigureExternal() {
    _fontsMetasExternal.clear();
    for (const RichFontFileMeta& meta : _fontsMetas) {
        if (!meta.isDynamic) _fontsMetasExternal.push_back(&meta);
    }
}

bool RichFontsProvider::IsExternal(const RichFontFileMeta& meta) const {
    return std::ranges::count(_fontsMetasExternal, &meta) > 0;
}

void RichFontsProvider::UnloadFont(const RichFontFileMeta& meta) {
    if (IsExternal(meta)) _providerExternal.UnloadFont(meta);
}

const RichFontFileMeta* RichFontsProvider::SelectFontFileMeta(const std::string& code) const {
    for (const RichFontFileMeta& meta : _fontsMetas) {
        if (meta.Serves(code)) return &meta;
    }
    return nullptr;
}

bool RichFontsProvider::IsSameFonts(const std::string& code1, const std::string& code2) const {
    if (code1.empty()) return false;
    if (code1 == code2) return true;
    const RichFontFileMeta* const meta = SelectFontFileMeta(code1);
    return meta && meta == SelectFontFileMeta(code2);
}

RichFontFilePtr RichFontsProvider::GetFontFile(const RichFontFileMeta& requiredMeta) {
    if (IsExternal(requiredMeta) && _providerExternal.IsFontDownloaded(requiredMeta)) {
        // A bundle that fails to load has been dropped and reported. Giving no file then would leave every label
        // made afterwards in the default face, which lacks the script's letters until the next language switch;
        // the built-in file serves instead.
        if (RichFontFilePtr downloaded = _providerExternal.GetFontFile(requiredMeta)) return downloaded;
    }
    return requiredMeta.fontFileReference ? requiredMeta.fontFileReference() : nullptr;
}

}  // namespace veltrix::localization
