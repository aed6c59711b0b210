#include "localization/fonts/RichFontsProvider.h"

namespace veltrix::localization {

RichFontsProvider::RichFontsProvider(RichFontsControllerSettings settings, RichFontsControllerSetup setup)
    : _fontsMetas(std::move(settings.fonts)), _providerExternal(std::move(setup)) {}

void RichFontsProvider::Initialize() {
    _providerExternal.FontDownloaded.Subscribe(this,
                                               [this](const RichFontFileMeta& meta) { FontsUpdated.Raise(meta); });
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
    if (!requiredMeta.isDynamic && _providerExternal.IsFontDownloaded(requiredMeta)) {
        // A bundle that fails to load has been dropped and reported; the built-in file then serves, so that
        // texts keep a font until the next download instead of losing theirs.
        if (RichFontFilePtr downloaded = _providerExternal.GetFontFile(requiredMeta)) return downloaded;
    }
    return requiredMeta.fontFileReference ? requiredMeta.fontFileReference() : nullptr;
}

}  // namespace veltrix::localization
