#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

/// The checks of an event's configuration entry.
struct MasterConfigEventExt {
    /// Awards and packages present, and one package of each of the four types; every failure is reported.
    static bool ValidatePostcard(const events::MasterConfigEvent* config);
    static bool IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType type);
    /// The handled failure of a configuration entry.
    static void HandleException(std::string_view subject, std::string_view message);
};

/// The checks that a balance must pass before an event runs on it. Errors are the texts the reports carry.
struct PostcardEventBalanceDataExt {
    static bool IsValid(const PostcardEventBalanceData* balance, std::string& error);
    static bool IsStagesAndAwardsValid(const PostcardEventBalanceData& balance, std::string& error);
    /// A square number of levels, 1 to 225; in the keys mode each level has a price.
    static bool IsStageValid(const PostcardEventBalanceStage* stage, uint32_t index, bool isThroughProgress,
                             std::string& error);
    static bool IsPaymentsValid(const PostcardEventBalanceData& balance, std::string& error);
};

struct PostcardEventRewardExt {
    static bool IsValid(const std::vector<PostcardEventBalanceReward>& rewards, std::string& error);
};

struct BalanceHelper {
    /// "postcard_balance" for segment 0, else "postcard_balance_{segment}".
    static std::string GetBalancePath(uint8_t segment, bool& isDefaultSegment);
};

/// Downloaded pictures and tween stops of the module's screens.
struct PostcardEventExt {
    /// PNG or JPEG bytes; bytes that do not decode leave the texture at 1x1.
    static TexturePtr ToTexture(ByteView bytes);
    /// A PVR picture with the filter set, or null (and a log line) when it does not load.
    static TexturePtr ToTexturePvr(ByteView bytes, FilterMode filter);
    /// The whole picture, pivot at its centre; PVR pictures are filtered bilinearly. Null when PVR bytes do not load.
    static SpritePtr ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit);
    /// Kills the tween, completing it first when asked, only while it exists and is active.
    static void SafeKill(const Tween& tween, bool complete);
};

}  // namespace veltrix::postcard
