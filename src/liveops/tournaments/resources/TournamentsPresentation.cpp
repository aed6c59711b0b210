/*
 * Connects the current tournament's texts and colours to the game's own localization and theme
 * systems, and runs the countdown labels. The localization part registers the bundle's texts as an
 * extra provider under one fixed type, by which it is later found and removed. The theme part
 * keeps one provider and sets the game's theme on it whenever either of the two changes. Lookups
 * then go through these controllers and report a missing value as an empty text or false.
 */
#include "liveops/tournaments/resources/TournamentsPresentation.h"

#include <algorithm>

#include "core/text/ArabicSupport.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/files/LocalizationFiles.h"
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"
#include "themes/BundleThemesProvider.h"
#include "themes/ThemeManager.h"

namespace veltrix::tournaments {

// ---- TournamentsLocalizationController ---------------------------------------------------------------------------

TournamentsLocalizationController::TournamentsLocalizationController(TournamentsController& controller,
                                                                     const TournamentsInitializationData& data)
    : TournamentsSubControllerBase(controller, data),
      _formatter(std::make_unique<FormatterUtils>(localization::LocalizationControllerBase::Instance())) {}

// Defined here and not in the header, where FormatterUtils is only declared: unique_ptr needs the
// complete type to delete it.
TournamentsLocalizationController::~TournamentsLocalizationController() = default;

void TournamentsLocalizationController::AddProvider(const std::shared_ptr<localization::LocalizationTextFiles>& files) {
    localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (!main || !files) return;
    const std::string type(kProviderType);
    auto provider = std::make_shared<localization::AdditionalLocalizationTextFileProvider>(type, type, files, 0);
    // The provider gets the current language before it joins, and the text components are
    // refreshed last, so that they are redrawn with the new texts already available.
    provider->Initialize(main->GetActual());
    main->TryAddAdditionalProvider(provider);
    main->UpdateTextComponents();
}

void TournamentsLocalizationController::TryRemoveProvider() {
    localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (main && main->HasProvider(std::string(kProviderType))) main->TryRemoveProvider(std::string(kProviderType));
}

bool TournamentsLocalizationController::IsArabic() const {
    const localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    // A prefix test, so "ar" and a regional form such as "ar-SA" both count.
    return main && main->GetActual().starts_with("ar");
}

std::string TournamentsLocalizationController::GetTranslation(const std::string& key, bool withShaping) const {
    const localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (!main) return {};
    std::string value = main->TryGetValue(key).value_or("");
    // Shaping is applied to Arabic only; in other languages the flag has no effect.
    if (value.empty() || !withShaping || !IsArabic()) return value;
    return core::ArabicSupport::Fix(value, false, main->UseHindu());
}

std::string TournamentsLocalizationController::FormatTime(TimeSpan duration) {
    const TournamentsController* controller = TournamentsController::Instance();
    // Both the module and its localization controller may be absent, and either case leads to the
    // temporary formatter below.
    if (const TournamentsLocalizationController* texts = controller ? controller->LocalizationController() : nullptr)
        return texts->Formatter().FormatTime(duration);
    return FormatterUtils(localization::LocalizationControllerBase::Instance()).FormatTime(duration);
}

// The label reference and the key are held by value because the routine lives on across its waits.
// The clock is a plain pointer and must outlive the routine.
Routine TournamentsLocalizationController::TimerRoutine(int64_t targetTime, Ref<engine::Label> text,
                                                        const TimeStampController* timeStamps, std::string formatKey) {
    if (engine::Label* label = text.Get()) label->GetNode()->SetActive(true);
    // The label is fetched anew after each wait, so the routine ends quietly once it is gone.
    while (engine::Label* label = text.Get()) {
        const int64_t now = timeStamps ? timeStamps->ServerTimeStamp() : TimeStampController::DeviceUnixTime();
        // Recomputed from the clock on every pass, so late wake-ups do not add up. With a target
        // of 1000 and a clock at 998 it writes 2, 1 and 0; a clock already at 1030 gives 0 at
        // once, not -30.
        const int64_t remaining = std::max<int64_t>(0, targetTime - now);
        const std::string time = FormatTime(TimeSpan::FromSeconds(static_cast<double>(remaining)));
        if (formatKey.empty()) {
            localization::ShowText(label, time);
        } else {
            localization::ShowLocalized(label, formatKey, time);
        }
        // Tested after the write and before the wait, so the final 0 is shown and no further
        // second is spent.
        if (remaining < 1) break;
        co_await engine::WaitRealSeconds(1);
    }
}

// ---- TournamentsThemesController ---------------------------------------------------------------------------------

void TournamentsThemesController::Initialize() {
    OnThemeChanged();
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &TournamentsThemesController::OnThemeChanged);
}

void TournamentsThemesController::OnThemeChanged() {
    // Without a theme name the provider is given an empty one.
    if (_provider) _provider->SetTheme(themes::ThemeManager::ThemeName().value_or(""));
}

void TournamentsThemesController::SetProvider(std::shared_ptr<themes::BundleThemesProvider> provider) {
    _provider = std::move(provider);
    // A new provider has not heard of earlier theme changes, so the present theme is set at once.
    // Null is accepted and drops the old provider.
    OnThemeChanged();
}

// The bundle's colour wins over the game's. The output is reset first, so a failed call never
// leaves the caller's old colour in place. With no provider set the answer is false straight away,
// and the game's theme is not consulted even with the fallback on.
bool TournamentsThemesController::GetColor(const std::string& key, Color& color, bool useGameThemeAsFallback) const {
    color = Color{0, 0, 0, 0};
    if (!_provider) return false;
    if (const std::optional<Color> own = _provider->GetColor(key)) {
        color = *own;
        return true;
    }
    if (!useGameThemeAsFallback) return false;
    if (const std::optional<Color> game = themes::ThemeManager::GetColorStatic(themes::ThemeKey(key), true)) {
        color = *game;
        return true;
    }
    return false;
}

}  // namespace veltrix::tournaments
