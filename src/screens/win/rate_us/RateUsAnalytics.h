#pragma once

#include <string>
#include <vector>

#include "core/diagnostics/KLog.h"
#include "engine/base/Ref.h"
#include "game_services/features/IRateUs.h"

namespace veltrix::screens {

/// The events of rate-us. Enumerators are spelt as the events spell them.
class RateUsAnalytics {
public:
    enum class Events { rate_us_display, rate_us_failed, rate_us_action, game_handled_exception, download_error };
    using Placement = game_services::RateUsPlacement;
    enum class Type { custom, standart, filtred, feedback };
    enum class RateFailedReason {
        level_failed,
        previous_level_failed,
        days_after_rate,
        crash,
        anr,
        no_internet,
        other
    };
    enum class PopupAction { yes, no, close, stars1, stars5, send, cancel };
    enum class Reason { planned, extended };
    enum class LocalizationFailedReason { read_exception, download_error };

    /// The reason of the last display event, planned until one is sent.
    static Reason& ReasonType();

    struct Logs {
        static constexpr char kTag[] = "[RateEngineModule]";
        /// Whether the debug log is on for the module.
        static bool IsLog() { return core::KLog::IsLog(kTag); }
    };

    static void SendDisplayEvent(int32_t successCounter, Type type, Placement placement, Reason reason);
    /// Sorts the reasons.
    static void SendFailedEvent(int32_t successCounter, Type type, Placement placement,
                                std::vector<RateFailedReason>& reasons);
    static void SendActionEvent(int32_t successCounter, Type type, Placement placement, PopupAction action,
                                std::string_view scenario = "");

    /// With the reason of the prompt that led to it.
    static void SendFeedbackDisplayEvent(int32_t successCounter);
    static void SendFeedbackActionEvent(int32_t successCounter, PopupAction action);

    static void SendLocalizationReadFailedEvent(const std::string& source);
    static void SendLocalizationDownloadFailedEvent(const std::string& source);
    static void SendFontReadFailedEvent(const std::string& source);
    static void SendFontDownloadFailedEvent(const std::string& source);
};

}  // namespace veltrix::screens
