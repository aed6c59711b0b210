#pragma once

#include <string>
#include <string_view>

#include "core/diagnostics/KLog.h"
#include "liveops/awards/AwardsConstants.h"

namespace veltrix::awards {

/// The module's debug log: its tag, the areas under it, and writes that the shared switch lets through for the tag.
/// The product's switch is off, so nothing is written and no text is made.
struct Logs {
    static constexpr std::string_view Tag = constants::kLogTag;

    struct SubTags {
        static constexpr std::string_view BackendApi = "[BackendApi]";
        static constexpr std::string_view Backend = "[Backend]";
        static constexpr std::string_view AwardsAssetBundlesResourceManager = "[AwardsAssetBundlesResourceManager]";
        static constexpr std::string_view Events = "[Events]";
        static constexpr std::string_view Challenges = "[Challenges]";
        static constexpr std::string_view AwardsScreen = "[AwardsScreen]";
        static constexpr std::string_view ScrollSnap = "[ScrollSnap]";
        static constexpr std::string_view CellView = "[CellView]";
        static constexpr std::string_view ChallengeAward = "[ChallengeAward]";
        static constexpr std::string_view AwardsTabEvents = "[AwardsTabEvents]";
        static constexpr std::string_view Localization = "[Localization]";
        static constexpr std::string_view ResourceManager = "[ResourceManager]";
        static constexpr std::string_view AwardsSystem = "[AwardsSystem]";
        static constexpr std::string_view Migration = "[Migration]";
        static constexpr std::string_view Fallbacks = "[Fallbacks]";
        static constexpr std::string_view DataManager = "[DataManager]";
        static constexpr std::string_view Extensions = "[Extensions]";
        static constexpr std::string_view Sync = "[Sync]";
    };

    static constexpr bool IsLog() { return core::KLog::IsLog(Tag); }

    /// `message` gives the text; it is asked for only when the line is written.
    template <class Message>
    static void Log(std::string_view subTag, const Message& message) {
        if (IsLog()) core::KDebug::LogD(Tag, Line(subTag, message()));
    }
    template <class Message>
    static void LogW(std::string_view subTag, const Message& message) {
        if (IsLog()) core::KDebug::LogW(Tag, Line(subTag, message()));
    }
    template <class Message>
    static void LogE(std::string_view subTag, const Message& message) {
        if (IsLog()) core::KDebug::LogE(Tag, Line(subTag, message()));
    }
    /// Whatever the switch says.
    static void LogForce(std::string_view message) { core::KDebug::LogD(Tag, message); }

private:
    static std::string Line(std::string_view subTag, std::string_view message) {
        return std::string(subTag) + " " + std::string(message);
    }
};

}  // namespace veltrix::awards
