#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/text/Font.h"
#include "localization/fonts/ProjectFontStyle.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::tournaments {

class AppInfoProvider;

/// The leaderboard rows' fonts: the settings' name fonts for the nickname, and the current language's faces for the
/// place and the score, read again whenever the language brings new ones.
class PlayerEntryFontsProvider final : public Object {
public:
    static constexpr localization::ProjectFontStyle BoldFontStyle = localization::ProjectFontStyle::SubheadlineBold;
    static constexpr localization::ProjectFontStyle DefaultFontStyle =
        localization::ProjectFontStyle::SubheadlineDefault;

    explicit PlayerEntryFontsProvider(const AppInfoProvider& appInfo);

    void UpdateRichFonts();
    /// Null while the language has no such face.
    const localization::RichFont* GetRichFont(bool bold);
    /// Null when the settings give none.
    const engine::FontPtr& GetEngineFont(bool bold) const { return bold ? _boldEngineFont : _defaultEngineFont; }

private:
    /// The fonts controller comes up with the asset service, which may be after the module, and a restart makes a
    /// new one: the faces are read from the one there is.
    void TrySubscribe();

    engine::FontPtr _defaultEngineFont;
    engine::FontPtr _boldEngineFont;
    const localization::RichFont* _defaultRichFont = nullptr;
    const localization::RichFont* _boldRichFont = nullptr;
    Ref<localization::RichFontsControllerBase> _fonts;
};

}  // namespace veltrix::tournaments
