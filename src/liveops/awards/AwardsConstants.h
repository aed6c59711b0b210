#pragma once

#include <cstdint>
#include <string_view>

#include "engine/tween/Ease.h"

namespace veltrix::awards::constants {

/// The user-profile server's awards, and the catalog server's base; the host is the back end's.
constexpr std::string_view kUpServerPath = "/api/v2/awards";
constexpr std::string_view kAwardsServerPath = "/api/v1/";
constexpr std::string_view kAwardMetaCall = "awards";
constexpr std::string_view kMigrateCall = "migrate";

constexpr std::string_view kKaidHeader = "x-quil-kaid";
constexpr std::string_view kKuidHeader = "x-quil-kuid";
constexpr std::string_view kFromHeader = "x-quil-from";
constexpr std::string_view kLanguageHeader = "accept-language";
constexpr std::string_view kIfNoneMatchHeader = "If-None-Match";
constexpr std::string_view kEtagHeader = "x-quil-etag";
constexpr std::string_view kUserAgentHeader = "user-agent";
constexpr int64_t kNotModified = 304;
/// Seconds that an attempt of an awards request may take: an answer that hangs must not keep a screen loading.
constexpr float kRequestTimeoutSeconds = 30;
/// The same for an attempt of a picture download: a stalled CDN gives way to the next, and never holds the network
/// client's few slots for good.
constexpr float kPictureTimeoutSeconds = 30;

/// Keys of a cup's `uiParams`.
constexpr std::string_view kDcMonth = "dc_month";
constexpr std::string_view kDcYear = "dc_year";

constexpr std::string_view kVersion160 = "1.6.0";
constexpr std::string_view kVersion200 = "2.0.0";
/// Written into migrated data and sent with the module's analytics.
constexpr std::string_view kVersionStr = "2.7.1";

/// Seconds before the catalog is checked for newly pending awards.
constexpr double kCacheRequestDelay = 10;
/// A pending award is dropped after 90 days.
constexpr uint32_t kCacheEntryExpirationSeconds = 7'776'000;

/// The module's folder under the live-ops content root.
constexpr std::string_view kPackageId = "com.tolvane.awards";
/// The pictures' folder in the content cache.
constexpr std::string_view kPackageShortName = "awards";
constexpr std::string_view kModuleSaveFileName = "ModuleData";
constexpr std::string_view kSavedCatalogFileName = "Catalog";
constexpr std::string_view kMigrationGameHandledException = "Awards.MigrateTo200";

constexpr std::string_view kDataKey = "AwardsManager.Data";
constexpr std::string_view kSavedCatalogEtagKey = "Awards.CatalogEtag";
constexpr std::string_view kSavedUserAwardsTimestampKey = "Awards.UserAwardsTimestamp";

/// The awards screen's tab switch on tablets.
constexpr float kAnimInnerTotalDuration = 0.3f;
constexpr float kAnimInnerChangeDuration = 0.15f;
constexpr float kAnimInnerChangeDelay = 0.15f;
constexpr Ease kAnimInnerEase = Ease::InOutCubic;

constexpr std::string_view kLogTag = "[Awards]";

}  // namespace veltrix::awards::constants
