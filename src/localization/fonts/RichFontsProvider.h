#pragma once

#include "localization/fonts/RichFontsProviderExternal.h"

namespace veltrix::localization {

/// Finds the font entry of a language, and the best file that the entry has at the moment.
class RichFontsProvider final : public Object {
public:
    RichFontsProvider(RichFontsControllerSettings settings, RichFontsControllerSetup setup);

    void Initialize();
    /// The first entry that serves the code, or null.
    const RichFontFileMeta* SelectFontFileMeta(const std::string& code) const;
    bool IsSameFonts(const std::string& code1, const std::string& code2) const;
    /// The downloaded file if there is a sound one, and otherwise the built-in one.
    RichFontFilePtr GetFontFile(const RichFontFileMeta& requiredMeta);
    void UnloadFont(const RichFontFileMeta& meta) { _providerExternal.UnloadFont(meta); }

    /// An entry's download has arrived.
    Event<const RichFontFileMeta&> FontsUpdated;

private:
    const std::vector<RichFontFileMeta> _fontsMetas;
    RichFontsProviderExternal _providerExternal;
};

}  // namespace veltrix::localization
