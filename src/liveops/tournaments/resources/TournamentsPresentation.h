#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "liveops/tournaments/TournamentsController.h"

namespace veltrix::localization {
class LocalizationTextFiles;
}
namespace veltrix::themes {
class BundleThemesProvider;
}

namespace veltrix::engine {
class Label;
}

namespace veltrix::tournaments {
class FormatterUtils;
}

namespace veltrix::tournaments {

class TimeStampController;

/// The current bundle's texts, joined to the game's while the tournament is current.
class TournamentsLocalizationController final : public TournamentsSubControllerBase {
public:
    static constexpr std::string_view kProviderType = "Tournaments";

    /// Makes the module's countdown formatter over the game's localization controller.
    TournamentsLocalizationController(TournamentsController& controller, const TournamentsInitializationData& data);
    ~TournamentsLocalizationController();

    void AddProvider(const std::shared_ptr<localization::LocalizationTextFiles>& files);
    void TryRemoveProvider();
    bool IsArabic() const;
    /// Empty for a missing or empty text. Labels shape what they show, so only a text bound elsewhere asks for
    /// `withShaping`.
    std::string GetTranslation(const std::string& key, bool withShaping = false) const;
    const FormatterUtils& Formatter() const { return *_formatter; }
    /// Two units of the module's countdowns ("2d 05h"); empty for a negative span. Through the running module's
    /// formatter, or a fresh one without a module.
    static std::string FormatTime(TimeSpan duration);
    /// Shows the label, then writes the server seconds left until `targetTime` into it once a second, ending after it
    /// has written 0. Without a clock the device's stands in. With `formatKey` the time goes into that text's {0}.
    static Routine TimerRoutine(int64_t targetTime, Ref<engine::Label> text, const TimeStampController* timeStamps,
                                std::string formatKey = {});

private:
    std::unique_ptr<FormatterUtils> _formatter;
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
