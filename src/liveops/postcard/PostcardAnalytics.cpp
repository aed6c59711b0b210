#include "liveops/postcard/PostcardAnalytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Enum.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

using events::EventTypeAnalytics;
using platform::TolvaneAnalytics;

namespace {

constexpr std::string_view kTypeName = Constants::Common::EventTypeName;
constexpr std::string_view kVersion = Constants::Common::Version;

PostcardAnalytics::Params Additions(const PostcardEvent& event) {
    return PostcardAnalytics::GetAdditionsDict(&event).value_or(PostcardAnalytics::Params());
}

std::string_view StateName(PostcardGeneralState state) {
    switch (state) {
        case PostcardGeneralState::Idle: return "Idle";
        case PostcardGeneralState::Active: return "Active";
        case PostcardGeneralState::Finished: return "Finished";
    }
    return "";
}

std::string_view RewardTypeName(uint8_t type) {
    switch (static_cast<events::EventsRewardType>(type)) {
        case events::EventsRewardType::Hints: return "Hints";
        case events::EventsRewardType::Coins: return "Coins";
        case events::EventsRewardType::Custom: return "Custom";
    }
    return "";
}

}  // namespace

std::optional<PostcardAnalytics::Params> PostcardAnalytics::GetAdditionsDict(const PostcardEvent* event) {
    if (!event) return std::nullopt;
    return Params{{"mode", std::string(GetEventMode(*event))},
                  {"lo_progress_source", event->IsThroughProgress() ? "cross_levels" : "unique_levels"}};
}

std::string_view PostcardAnalytics::GetEventMode(const PostcardEvent& event) {
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    const bool open = !gradual || !gradual->IsConditionsExist() ||
                      event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed);
    return open ? "active" : "locked";
}

void PostcardAnalytics::StateChanged(std::string_view state, const PostcardEventMetaBase& meta,
                                     std::string_view message) {
    const events::AnalyticsEventMeta analytics(meta.eventId, std::string(kTypeName), std::string(kVersion));
    EventTypeAnalytics::State(analytics, state, meta.segment, message);
}

void PostcardAnalytics::StateNew(const PostcardEvent& event) {
    StateChanged("new", event.MetaData(), {});
}

void PostcardAnalytics::StateWait(const PostcardEvent& event) {
    using enum events::EventPackageType;
    std::string message;
    const auto add = [&](std::string_view item) {
        message += item;
        message += ',';
    };
    if (event.MetaData().HasFlag(PostcardEventFlags::ConditionsPassed)) add("conditions_passed");
    if (const events::CommonEventPackagesController* packages = event.PackagesController()) {
        const std::pair<events::EventPackageType, std::string_view> order[] = {
            {Banner, "banner"}, {Resources, "res"}, {Levels, "levels"}, {Localization, "loc"}};
        if (packages->IsAllDownloaded()) {
            add("all_downloaded");
        } else {
            for (const auto& [type, name] : order) {
                const events::CommonEventPackageFileController* file = packages->GetPackageFileController(type);
                if (file && file->IsDownloaded()) add(fmt::format("{}_downloaded", name));
            }
        }
        if (packages->IsAllValid()) {
            add("all_valid");
        } else {
            for (const auto& [type, name] : order) {
                const events::ICommonEventPackageValidator* validator = packages->GetPackageValidator(type);
                if (validator && validator->IsPackageValidated() && validator->IsPackageValid()) {
                    add(fmt::format("{}_valid", name));
                }
            }
        }
    }
    if (!message.empty()) message.pop_back();
    StateChanged("wait", event.MetaData(), message);
}

void PostcardAnalytics::StateActive(const PostcardEvent& event) {
    StateChanged("active", event.MetaData(), {});
}
void PostcardAnalytics::StateTimeout(const PostcardEvent& event) {
    StateChanged("time_out", event.MetaData(), {});
}
void PostcardAnalytics::StateRemoved(const PostcardEventMetaBase& meta) {
    StateChanged("disappeared", meta, {});
}
void PostcardAnalytics::StateCompleted(const PostcardEvent& event) {
    StateChanged("completed", event.MetaData(), {});
}
void PostcardAnalytics::StateTerminated(const PostcardEvent& event) {
    StateChanged("terminated", event.MetaData(), {});
}

void PostcardAnalytics::EventStart(const PostcardEvent& event) {
    EventTypeAnalytics::Start(event.AnalyticsEventMeta(), event.MetaData().segment, Additions(event));
}

void PostcardAnalytics::EventFinish(const PostcardEvent& event, bool isComplete) {
    Params extras = Additions(event);
    if (event.IsThroughProgress()) {
        const PostcardEventProgressData& progress = event.Progress().ProgressData();
        const uint32_t earned = progress.currencyEarnedTotal;
        const uint32_t left = progress.currency;
        extras.emplace_back("currency_earned_total", earned);
        extras.emplace_back("currency_left_total", left);
        extras.emplace_back("currency_spent_total", earned >= left ? earned - left : 0u);
    }
    EventTypeAnalytics::Finish(event.AnalyticsEventMeta(), isComplete ? "win" : "time",
                               event.Progress().CurrentStageIndex() + 1, event.MetaData().segment, extras);
}

void PostcardAnalytics::StageFinish(const PostcardEvent& event, uint32_t stage, uint32_t seconds) {
    EventTypeAnalytics::StageFinish(event.AnalyticsEventMeta(), event.MetaData().segment, stage,
                                    event.Progress().CurrentLevelIndexGlobal(), seconds, Additions(event));
}

void PostcardAnalytics::RewardsClaim(const PostcardEvent& event, std::optional<uint32_t> awardId,
                                     const std::vector<PostcardEventBalanceReward>& rewards,
                                     std::optional<uint32_t> avatarId) {
    // One entry per key: rewards of one type are summed, not listed twice.
    std::vector<std::pair<std::string, uint32_t>> entries;
    const auto add = [&](std::string_view key, uint32_t amount) {
        const auto found = std::ranges::find(entries, key, &std::pair<std::string, uint32_t>::first);
        if (found == entries.end()) {
            entries.emplace_back(std::string(key), amount);
        } else {
            found->second += amount;
        }
    };
    if (awardId) add("award", *awardId);
    for (const PostcardEventBalanceReward& reward : rewards) add(RewardTypeName(reward.rewardType), reward.amount);
    if (avatarId) add("avatar", *avatarId);
    if (entries.empty()) return;
    std::string message;
    for (const auto& [key, amount] : entries) {
        if (!message.empty()) message += ',';
        message += fmt::format("{}:{}", key, amount);
    }
    const uint32_t now = core::ToUnixTimestamp(core::KTime::Now());
    const uint32_t start = event.StartDate();
    events::EventsCoreAnalytics::RewardClaim(event.AnalyticsEventMeta(), event.MetaData().segment,
                                             now >= start ? now - start : 0, message, Additions(event));
}

void PostcardAnalytics::CurrencyGot(const PostcardEvent& event, uint32_t value, std::string_view source,
                                    bool isRewardedBoost) {
    Params params{{"uid", event.AnalyticsEventMeta().eventId},
                  {"lo_type", std::string(kTypeName)},
                  {"segment_id", event.MetaData().segment},
                  {"value", value},
                  {"currency_count", event.Progress().Currency().CurrentBalance()},
                  {"source", std::string(source)},
                  {"module_ver", std::string(kVersion)}};
    if (isRewardedBoost) params.emplace_back("boosters", "rewarded");
    TolvaneAnalytics::SendEvent("lo_currency_got", params, "CurrencyGot");
}

void PostcardAnalytics::OnBannerShown(const PostcardEvent& event, std::string_view bannerType) {
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    const bool ready = registrar && registrar->IsAllRegistered();
    events_ui::EventsUiAnalytics::ShowBanner(event.AnalyticsEventMeta(), ready ? "ready" : "loading",
                                             event.MetaData().segment, bannerType, Additions(event));
}

void PostcardAnalytics::OnSyncCurrent(uint32_t eventId, PostcardGeneralState state, uint32_t levelNumAfterMerge,
                                      uint32_t stageAfterMerge, int32_t segmentAfterMerge, uint32_t levelNumBeforeMerge,
                                      uint32_t stageBeforeMerge, int32_t segmentBeforeMerge) {
    TolvaneAnalytics::SendEvent("lo_synced",
                                {{"uid", eventId},
                                 {"lo_type", std::string(kTypeName)},
                                 {"state", std::string(StateName(state))},
                                 {"module_ver", std::string(kVersion)},
                                 {"level_num", levelNumAfterMerge},
                                 {"stage", stageAfterMerge},
                                 {"segment_id", segmentAfterMerge},
                                 {"message", fmt::format("segment_id:{}, stage:{}, level_num:{}", segmentBeforeMerge,
                                                         stageBeforeMerge, levelNumBeforeMerge)}},
                                "OnSyncCurrent");
}

void PostcardAnalytics::OnSyncFinished(const std::vector<uint32_t>& syncedIds) {
    if (syncedIds.empty()) return;
    std::string message;
    for (size_t i = 0; i < syncedIds.size() && i < 20; ++i) message += fmt::format("{}, ", syncedIds[i]);
    message.resize(message.size() - 2);
    TolvaneAnalytics::SendEvent("lo_synced",
                                {{"lo_type", std::string(kTypeName)},
                                 {"state", "Finished"},
                                 {"module_ver", std::string(kVersion)},
                                 {"message", std::move(message)}},
                                "OnSyncFinished");
}

void PostcardAnalytics::OnEventMigration(uint32_t eventId, PostcardGeneralState state, uint32_t levelNum,
                                         uint32_t stage, int32_t segment) {
    Params params{{"uid", eventId},
                  {"lo_type", std::string(kTypeName)},
                  {"state", std::string(StateName(state))},
                  {"module_ver", std::string(kVersion)}};
    if (state != PostcardGeneralState::Finished) {
        params.emplace_back("level_num", levelNum);
        params.emplace_back("stage", stage);
        params.emplace_back("segment_id", segment);
    }
    TolvaneAnalytics::SendEvent("lo_migrated", params, "OnEventMigration");
}

void PostcardAnalytics::HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                         events::ExceptionReason reason) {
    events::EventsCoreAnalytics::GameHandledException(kTypeName, kVersion, source, EnumName(reason), subject, message);
}

namespace {

/// "banner", "resources", "localization" or "levels".
std::string LowerTypeName(events::EventPackageType type) {
    std::string name = EnumName(type);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

void PostcardAnalytics::PackageInvalid(const events::AnalyticsEventMeta& meta,
                                       const events::MasterConfigEventPackage& package, std::string_view message) {
    TolvaneAnalytics::SendEvent(
        "lo_validation_error",
        {{"uid", meta.eventId},
         {"lo_type", meta.eventTypeName},
         {"module_ver", meta.moduleVersion},
         {"object", fmt::format("package_{}_{}", LowerTypeName(package.packageType), package.packageId)},
         {"message", std::string(message)}},
        "PackageInvalid");
}

void PostcardAnalytics::PackageException(const events::AnalyticsEventMeta& meta,
                                         const events::MasterConfigEventPackage& package, std::string_view message,
                                         events::ExceptionReason reason) {
    HandledException("packages",
                     fmt::format("ev_{}_{}_{}", meta.eventId, LowerTypeName(package.packageType), package.packageId),
                     message, reason);
}

void PostcardAnalytics::MigrationException(std::string_view subject, std::string_view message,
                                           events::ExceptionReason reason) {
    HandledException("migration", subject, message, reason);
}

void PostcardAnalytics::HandleSyncException(const std::exception& exception, bool getData,
                                            events::ExceptionReason reason) {
    // There is no stack trace to add here: the message alone, cut as the report cuts it.
    std::string message = exception.what();
    if (message.size() > 128) message.resize(128);
    HandledException(getData ? "sync.getdata" : "sync.setData", {}, message, reason);
}

}  // namespace veltrix::postcard
