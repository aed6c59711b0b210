/*
 * Declares the static reporting interface of the postcard type, grouped by life cycle, interface
 * actions, sync and failures. The class has no data members, so no instance or setup call is
 * needed and the functions depend on what the caller passes in. Functions that take an event read
 * its live progress and metadata; those that take metadata or plain numbers also serve events that
 * exist just as records, as sync and migration do. The enums name screens, widgets and actions for
 * the interface calls.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/postcard/PostcardRecords.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::postcard {

// A forward declaration is enough because the event is taken by reference or pointer here; code
// that reads an event must include its header itself.
class PostcardEvent;

/// Every analytics event of the postcard type. Most are the framework's "lo_" events with the postcard's values; a
/// few are the module's own. All name the module "postcard", version "1.9.0".
class PostcardAnalytics {
public:
    using Params = platform::AnalyticsParams;

    // The enums here number their values from 0 in the order written, so a value inserted in the
    // middle shifts those after it.
    enum class ScreenType : int32_t { ge_screen, ge_rewarded_no_ads, g_event_need_more_currency };
    // Renaming a value does not rename the event for lo_migrated, lo_synced and lo_currency_got:
    // their senders pass the name as a text literal.
    enum class AnalyticsEvent : int32_t { lo_migrated, lo_synced, lo_currency_got, lo_level_start, lo_level_finish };
    enum class WidgetType : int32_t { progress, promo, currency, locked };
    enum class WidgetActionType : int32_t { open, double_currency };
    enum class ScreenAction : int32_t { play, cancel, back, tutorial, g_event_get_more_moves };
    // The two names match the texts that GetEventMode returns; keep them in step.
    enum class BannerState : int32_t { active, locked };

    /// "mode" and "lo_progress_source"; none without an event.
    static std::optional<Params> GetAdditionsDict(const PostcardEvent* event);
    /// "active" without gradual conditions or once they passed, else "locked".
    static std::string_view GetEventMode(const PostcardEvent& event);

    // "lo_state".
    static void StateChanged(std::string_view state, const PostcardEventMetaBase& meta, std::string_view message);
    // Like the other state calls except StateWait, it sends an empty message, so the state name is
    // all that tells them apart.
    static void StateNew(const PostcardEvent& event);
    /// Lists what the event has so far: passed conditions, downloads, valid packages.
    static void StateWait(const PostcardEvent& event);
    static void StateActive(const PostcardEvent& event);
    static void StateTimeout(const PostcardEvent& event);
    // Takes metadata instead of an event, so a removal can be reported when just the record is
    // left.
    static void StateRemoved(const PostcardEventMetaBase& meta);
    static void StateCompleted(const PostcardEvent& event);
    static void StateTerminated(const PostcardEvent& event);

    // The event's life.
    static void EventStart(const PostcardEvent& event);
    // isComplete picks the reason, win or time. For a through-progress event the earned, left and
    // spent currency is read during the call, so the progress must still be intact.
    static void EventFinish(const PostcardEvent& event, bool isComplete);
    /// "lo_stage_finish" of the 0-based stage just finished.
    static void StageFinish(const PostcardEvent& event, uint32_t stage, uint32_t seconds);
    /// "lo_reward_claim"; rewards of one type are summed. Nothing when there is nothing to list.
    static void RewardsClaim(const PostcardEvent& event, std::optional<uint32_t> awardId,
                             const std::vector<PostcardEventBalanceReward>& rewards, std::optional<uint32_t> avatarId);
    /// "lo_currency_got" with the balance after the addition.
    static void CurrencyGot(const PostcardEvent& event, uint32_t value, std::string_view source, bool isRewardedBoost);

    // Banners, screens and widgets.
    static void OnBannerShown(const PostcardEvent& event, std::string_view bannerType);
    static void OnBannerClick(const PostcardEvent& event, std::string_view bannerType);
    // The screen can be given as an enum value or as text, for a screen that ScreenType does not
    // list; the type of the argument picks the overload.
    static void OnScreenShow(const PostcardEvent& event, ScreenType screen, std::string_view placement);
    static void OnScreenShow(const PostcardEvent& event, std::string_view screen, std::string_view placement);
    static void OnScreenAction(const PostcardEvent& event, ScreenType screen, events_ui::ScreenActionType action);
    static void OnScreenAction(const PostcardEvent& event, std::string_view screen, std::string_view action);
    // Mixes a text screen with a typed action, beside the overloads where both are typed or both
    // are text.
    static void OnScreenAction(const PostcardEvent& event, std::string_view screen, events_ui::ScreenActionType action);
    static void WidgetShow(const PostcardEvent& event, WidgetType type, int32_t position, int32_t amount,
                           bool rewardedEnable);
    static void WidgetAction(const PostcardEvent& event, WidgetType type, WidgetActionType actionType, int32_t position,
                             int32_t value, bool clickOnRewarded);
    static Params GetWidgetAdditions(const PostcardEvent& event, int32_t position, WidgetType type, int32_t value,
                                     std::optional<std::string> boosters);
    static void Deeplink(const PostcardEvent* event, std::string_view url, bool isOpen);
    static void AnyLevelStart(const PostcardEvent& event, int32_t difficulty, const std::string& levelId);
    static void AnyLevelFinish(const PostcardEvent& event, int32_t difficulty, const std::string& levelId);

    // Sync and migration.
    static void OnSyncCurrent(uint32_t eventId, PostcardGeneralState state, uint32_t levelNumAfterMerge,
                              uint32_t stageAfterMerge, int32_t segmentAfterMerge, uint32_t levelNumBeforeMerge,
                              uint32_t stageBeforeMerge, int32_t segmentBeforeMerge);
    /// At most the first 20 ids; nothing for none.
    static void OnSyncFinished(const std::vector<uint32_t>& syncedIds);
    // For the Finished state the level number, stage and segment are not sent, whatever values are
    // passed.
    static void OnEventMigration(uint32_t eventId, PostcardGeneralState state, uint32_t levelNum, uint32_t stage,
                                 int32_t segment);
    // The zeros are placeholders that never reach the record, because OnEventMigration leaves
    // those three values out for a finished event.
    static void OnFinishedEventMigration(uint32_t eventId) {
        OnEventMigration(eventId, PostcardGeneralState::Finished, 0, 0, 0);
    }

    // Handled failures.
    static void HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                 events::ExceptionReason reason);
    // Reports under the source "packages" with a subject built from the event id in meta and the
    // package. It records a handled failure, while PackageInvalid below reports a package that did
    // not pass validation.
    static void PackageException(const events::AnalyticsEventMeta& meta,
                                 const events::MasterConfigEventPackage& package, std::string_view message,
                                 events::ExceptionReason reason);
    // Has no event parameter, so the subject text must say what was being migrated.
    static void MigrationException(std::string_view subject, std::string_view message, events::ExceptionReason reason);
    static void ActionSheetDataError(const PostcardEvent& event, std::string_view message);
    static void WinScreenDataError(const PostcardEvent& event, std::string_view message);
    // getData chooses between the reading and the writing side of the sync as the source. Just
    // what() is used, up to 128 characters, so put the telling part of an exception text first.
    static void HandleSyncException(const std::exception& exception, bool getData, events::ExceptionReason reason);
    /// "lo_validation_error" of one package.
    static void PackageInvalid(const events::AnalyticsEventMeta& meta, const events::MasterConfigEventPackage& package,
                               std::string_view message);
};

}  // namespace veltrix::postcard
