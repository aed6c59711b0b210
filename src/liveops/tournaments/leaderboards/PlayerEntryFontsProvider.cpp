/*
 * Holds two name fonts, read once at construction, and two rich faces that follow the current
 * fonts controller. Each request for a rich face first checks for a new controller.
 */
#include "liveops/tournaments/leaderboards/PlayerEntryFontsProvider.h"

#include "liveops/tournaments/backend/RequestHeaders.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::tournaments {

PlayerEntryFontsProvider::PlayerEntryFontsProvider(const AppInfoProvider& appInfo)
    : _defaultEngineFont(appInfo.GetNameFont(false)), _boldEngineFont(appInfo.GetNameFont(true)) {
    TrySubscribe();
}

void PlayerEntryFontsProvider::TrySubscribe() {
    localization::RichFontsControllerBase* fonts = localization::RichFontsControllerBase::Instance();
    // The same controller is subscribed to once only. A null one goes on, so that faces of a
    // controller that is gone are cleared.
    if (fonts && fonts == _fonts.Get()) return;
    _fonts = fonts;
    if (fonts) fonts->FontsUpdated.Subscribe(this, &PlayerEntryFontsProvider::UpdateRichFonts);
    UpdateRichFonts();
}

void PlayerEntryFontsProvider::UpdateRichFonts() {
    const localization::RichFontsControllerBase* fonts = localization::RichFontsControllerBase::Instance();
    _defaultRichFont = fonts ? fonts->GetFont(DefaultFontStyle) : nullptr;
    _boldRichFont = fonts ? fonts->GetFont(BoldFontStyle) : nullptr;
}

const localization::RichFont* PlayerEntryFontsProvider::GetRichFont(bool bold) {
    // Picks up a controller that appeared or was replaced since the last call.
    TrySubscribe();
    return bold ? _boldRichFont : _defaultRichFont;
}

}  // namespace veltrix::tournaments
