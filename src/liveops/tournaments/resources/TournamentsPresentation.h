#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/TournamentsController.h"

namespace veltrix::localization {
class LocalizationTextFiles;
}
namespace veltrix::themes {
class BundleThemesProvider;
}

namespace veltrix::tournaments {

/// The current bundle's texts, joined to the game's while the tournament is current.
class TournamentsLocalizationController final : public TournamentsSubControllerBase {
public:
    static constexpr std::string_view kProviderType = "Tournaments";

    using TournamentsSubControllerBase::TournamentsSubControllerBase;

    void AddProvider(const std::shared_ptr<localization::LocalizationTextFiles>& files);
    void TryRemoveProvider();
    bool IsArabic() const;
    /// Empty for a missing or empty text.
    std::string GetTranslation(const std::string& key) const;
};

/// The current bundle's colours for the game's theme.
class TournamentsThemesController final : public Object {
public:
    void Initialize();
    void SetProvider(std::shared_ptr<themes::BundleThemesProvider> provider);
    /// Transparent black and false when neither the bundle nor, with the fallback, the game's theme has it.
    bool GetColor(const std::string& key, Color& color, bool useGameThemeAsFallback) const;

private:
    void OnThemeChanged();

    std::shared_ptr<themes::BundleThemesProvider> _provider;
};

}  // namespace veltrix::tournaments
