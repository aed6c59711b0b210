/*
 * Turns moments in a postcard event's life into analytics records. Calls take the event, or just
 * its metadata or id where no live event is needed, read segment, progress and balance from it,
 * and either pass them to the shared events classes or build the parameter list here and send it
 * through TolvaneAnalytics. No state is kept between calls, so a record shows the event as it
 * stands at the moment of the call: report after the change that should be visible. Additions
 * supplies the same two extra parameters to the start, finish, stage, reward and banner records,
 * and handled exceptions funnel through HandledException.
 */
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
using Core = events::EventsCoreAnalytics;
using platform::TolvaneAnalytics;

namespace {

// The parameter lists below copy these views into std::string, so a list owns its text and does
// not depend on a view.
constexpr std::string_view kTypeName = Constants::Common::EventTypeName;
constexpr std::string_view kVersion = Constants::Common::Version;

// The address of a reference is never null, so the empty fallback is not reached from here;
// value_or just unwraps the optional that GetAdditionsDict needs for callers without an event.
PostcardAnalytics::Params Additions(const PostcardEvent& event) {
    return PostcardAnalytics::GetAdditionsDict(&event).value_or(PostcardAnalytics::Params());
}

// The returned view points at a literal, so it stays valid after the call. The switch has no
// default, which lets a compiler warn when a new state is added without a name.
std::string_view StateName(PostcardGeneralState state) {
    switch (state) {
        case PostcardGeneralState::Idle: return "Idle";
        case PostcardGeneralState::Active: return "Active";
        case PostcardGeneralState::Finished: return "Finished";
    }
    // Reached just for a value outside the three states, such as a number cast to the enum; the
    // record then carries an empty state.
    return "";
}

}  // namespace

// A pointer, so that a caller without an event gets nullopt, which differs from an empty list. An
// event gives exactly two entries, for example mode "locked" with source "unique_levels".
std::optional<PostcardAnalytics::Params> PostcardAnalytics::GetAdditionsDict(const PostcardEvent* event) {
    if (!event) return std::nullopt;
    return Params{{"mode", std::string(GetEventMode(*event))},
                  {"lo_progress_source", event->IsThroughProgress() ? "cross_levels" : "unique_levels"}};
}

std::string_view PostcardAnalytics::GetEventMode(const PostcardEvent& event) {
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    // The order matters: the null test comes before the call through the pointer. The metadata
    // flag decides just when gradual conditions exist, so an event with no conditions is "active"
    // even if the flag was never set.
    const bool open = !gradual || !gradual->IsConditionsExist() ||
                      event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed);
    return open ? "active" : "locked";
}

// The one path for all state records. It needs just the id and segment of the metadata, which is
// why StateRemoved can report an event that has no live object.
void PostcardAnalytics::StateChanged(std::string_view state, const PostcardEventMetaBase& meta,
                                     std::string_view message) {
    const events::AnalyticsEventMeta analytics(meta.eventId, std::string(kTypeName), std::string(kVersion));
    EventTypeAnalytics::State(analytics, state, meta.segment, message);
}

void PostcardAnalytics::StateNew(const PostcardEvent& event) {
    StateChanged("new", event.MetaData(), {});
}

// The one state with a message: WaitMessage builds it from the conditions flag and the packages
// controller, so it reflects the progress of the wait at this call.
void PostcardAnalytics::StateWait(const PostcardEvent& event) {
    StateChanged("wait", event.MetaData(),
                 EventTypeAnalytics::WaitMessage(event.MetaData().HasFlag(PostcardEventFlags::ConditionsPassed),
                                                 event.PackagesController()));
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

// Through-progress events also report their currency totals; the others send just the two common
// extras, so the absence of the totals tells the modes apart.
void PostcardAnalytics::EventFinish(const PostcardEvent& event, bool isComplete) {
    Params extras = Additions(event);
    if (event.IsThroughProgress()) {
        const PostcardEventProgressData& progress = event.Progress().ProgressData();
        // Both totals are unsigned, so a plain subtraction would wrap to a huge number when more
        // is left than was earned. Earned 50 with 20 left gives 30 spent; earned 50 with 60 left
        // gives 0.
        const uint32_t earned = progress.currencyEarnedTotal;
        const uint32_t left = progress.currency;
        extras.emplace_back("currency_earned_total", earned);
        extras.emplace_back("currency_left_total", left);
        // A balance raised by a sync is not earned here, so it may exceed what was earned: the spending is then 0.
        extras.emplace_back("currency_spent_total", earned >= left ? earned - left : 0u);
    }
    // The finish reason has two outcomes here: win for a completed event, time for one that ended
    // otherwise. The stage index is 0-based and goes out 1-based, so index 2 is reported as 3.
    EventTypeAnalytics::Finish(event.AnalyticsEventMeta(),
                               isComplete ? Core::EventFinishReason::win : Core::EventFinishReason::time,
                               event.Progress().CurrentStageIndex() + 1, event.MetaData().segment, extras);
}

// The stage comes from the caller, while the global level index is read from the progress now, so
// it depends on whether the progress has already moved on when this is called.
void PostcardAnalytics::StageFinish(const PostcardEvent& event, uint32_t stage, uint32_t seconds) {
    EventTypeAnalytics::StageFinish(event.AnalyticsEventMeta(), event.MetaData().segment, stage,
                                    event.Progress().CurrentLevelIndexGlobal(), seconds, Additions(event));
}

void PostcardAnalytics::RewardsClaim(const PostcardEvent& event, std::optional<uint32_t> awardId,
                                     const std::vector<PostcardEventBalanceReward>& rewards,
                                     std::optional<uint32_t> avatarId) {
    // Entries keep a fixed order: award, balance rewards, avatar. Each is a type name with a
    // number, which is an amount for rewards but the id itself for the award and the avatar.
    std::vector<EventTypeAnalytics::ClaimEntry> entries;
    // The test is for presence, not for zero: an award with id 0 is still listed.
    if (awardId) entries.emplace_back(events::EventsCoreAnalytics::kRewardAward, *awardId);
    for (const PostcardEventBalanceReward& reward : rewards) {
        entries.emplace_back(EventTypeAnalytics::RewardTypeName(reward.rewardType), reward.amount);
    }
    if (avatarId) entries.emplace_back(events::EventsCoreAnalytics::kRewardAvatar, *avatarId);
    // "time_1s" is read on the clock that the start date was kept in: the device's local time against a start on UTC
    // dates would be off by the time zone.
    EventTypeAnalytics::RewardsClaim(event.AnalyticsEventMeta(), event.MetaData().segment, event.StartDate(), entries,
                                     Additions(event), event.DatesClock());
}

// Call it after the currency was added, because currency_count is read from the live balance.
// Adding 5 to a balance of 10 must give value 5 and currency_count 15.
void PostcardAnalytics::CurrencyGot(const PostcardEvent& event, uint32_t value, std::string_view source,
                                    bool isRewardedBoost) {
    Params params{{"uid", event.AnalyticsEventMeta().eventId},
                  {"lo_type", std::string(kTypeName)},
                  {"segment_id", event.MetaData().segment},
                  {"value", value},
                  {"currency_count", event.Progress().Currency().CurrentBalance()},
                  {"source", std::string(source)},
                  {"module_ver", std::string(kVersion)}};
    // The key is left out for an ordinary gain instead of being sent empty, so its presence alone
    // marks a rewarded boost.
    if (isRewardedBoost) params.emplace_back("boosters", "rewarded");
    TolvaneAnalytics::SendEvent("lo_currency_got", params, "CurrencyGot");
}

void PostcardAnalytics::OnBannerShown(const PostcardEvent& event, std::string_view bannerType) {
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    // Without a registrar the banner counts as loading, the same as when some package is not
    // registered yet; the null test must stay first.
    const bool ready = registrar && registrar->IsAllRegistered();
    events_ui::EventsUiAnalytics::ShowBanner(event.AnalyticsEventMeta(),
                                             ready ? Core::EventShowState::ready : Core::EventShowState::loading,
                                             event.MetaData().segment, bannerType, Additions(event));
}

// Six neighbouring integers convert silently into one another, so the order at the call counts:
// the three values after the merge, then the three before it, each as level number, stage,
// segment.
void PostcardAnalytics::OnSyncCurrent(uint32_t eventId, PostcardGeneralState state, uint32_t levelNumAfterMerge,
                                      uint32_t stageAfterMerge, int32_t segmentAfterMerge, uint32_t levelNumBeforeMerge,
                                      uint32_t stageBeforeMerge, int32_t segmentBeforeMerge) {
    // The merged values get parameters of their own, while the earlier ones go into the message
    // text, there with the segment first. Levels 4, stage 1, segment 2 before the merge read
    // "segment_id:2, stage:1, level_num:4".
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
    // Needed for more than silence: with no ids the message would be empty, and taking 2 from its
    // size below would wrap around.
    if (syncedIds.empty()) return;
    std::string message;
    // Past the first 20 ids the rest are dropped without a mark, so a message with 20 ids may
    // stand for a longer list.
    for (size_t i = 0; i < syncedIds.size() && i < 20; ++i) message += fmt::format("{}, ", syncedIds[i]);
    // Drops the separator after the last id: "7, 12, " becomes "7, 12".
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
    // A finished event has no current position to report, so these keys are left out and the
    // arguments for them are ignored.
    if (state != PostcardGeneralState::Finished) {
        params.emplace_back("level_num", levelNum);
        params.emplace_back("stage", stage);
        params.emplace_back("segment_id", segment);
    }
    TolvaneAnalytics::SendEvent("lo_migrated", params, "OnEventMigration");
}

// Fixes the module name and version and turns the reason into its enumerator name, so renaming an
// ExceptionReason value changes what is reported.
void PostcardAnalytics::HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                         events::ExceptionReason reason) {
    events::EventsCoreAnalytics::GameHandledException(kTypeName, kVersion, source, EnumName(reason), subject, message);
}

void PostcardAnalytics::PackageInvalid(const events::AnalyticsEventMeta& meta,
                                       const events::MasterConfigEventPackage& package, std::string_view message) {
    EventTypeAnalytics::PackageInvalid(meta, package, message);
}

// The package becomes the subject of the report, described together with the event id, so that the
// same package in two events can be told apart.
void PostcardAnalytics::PackageException(const events::AnalyticsEventMeta& meta,
                                         const events::MasterConfigEventPackage& package, std::string_view message,
                                         events::ExceptionReason reason) {
    HandledException("packages", EventTypeAnalytics::PackageObject(meta.eventId, package), message, reason);
}

void PostcardAnalytics::MigrationException(std::string_view subject, std::string_view message,
                                           events::ExceptionReason reason) {
    HandledException("migration", subject, message, reason);
}

void PostcardAnalytics::HandleSyncException(const std::exception& exception, bool getData,
                                            events::ExceptionReason reason) {
    // There is no stack trace to add here: the message alone, cut as the report cuts it.
    std::string message = exception.what();
    // The size test is needed because resize also grows: a 40-character message would otherwise be
    // padded with 88 zero characters.
    if (message.size() > 128) message.resize(128);
    // The direction of the sync is carried by the source text alone; the subject stays empty,
    // since no single event is known here.
    HandledException(getData ? "sync.getdata" : "sync.setData", {}, message, reason);
}

}  // namespace veltrix::postcard
