#pragma once

#include "localization/fonts/RichFontsProviderExternal.h"

namespace veltrix::localization {

/// Finds the font entry of a language, and the best file that the entry has at the moment.
class RichFontsProvider final : public Object {
public:
    RichFontsProvider(RichFontsControllerSettings settings, RichFontsControllerSetup setup);

    void Initialize();
    /// The entries whose files are downloaded, in settings order.
    void ConfigureExternal();
    /// Entries are told apart by address.
    bool IsExternal(const RichFontFileMeta& meta) const;
    /// The first entry that serves the code, or null.
    const RichFontFileMeta* SelectFontFileMeta(const std::string& code) const;
    const RichFontFileMeta* GetFontFileMeta(const std::string& code) const { return SelectFontFileMeta(code); }
    bool IsSameFonts(const std::string& code1, const std::string& code2) const;
    /// The downloaded file if there is a sound one, and otherwise the built-in one.
    RichFontFilePtr GetFontFile(const RichFontFileMeta& requiredMeta);
    /// Only an external entry has a bundle to let go.
    void UnloadFont(const RichFontFileMeta& meta);

    /// An entry's download has arrived.
    Event<const RichFontFileMeta&> FontsUpdated;

private:
    const std::vector<RichFontFileMeta> _fontsMetas;
    std::vector<const RichFontFileMeta*> _fontsMetasExternal;
    RichFontsProviderExternal _providerExternal;
};

}  // namespace veltrix::localization
