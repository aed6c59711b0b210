/*
 * Keeps a registry of per-tag switches and declared tag names as engine state, which the static
 * setters reach through `GetCurrent`, while `Save` and `IsLogEnabled` work on the registry they
 * are given.
 */
#include "core/diagnostics/KLog.h"

#include <set>

#include "core/container/ProjectContext.h"
#include "core/screen/SafeAreaAnchors.h"
#include "core/screen/ScreenUtils.h"
#include "core/time/KServerTime.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

KLog& KLog::GetCurrent() {
    return Engine::State<KLog>();
}

void KLog::SetLog(const std::string& tag, bool enabled) {
    GetCurrent()._logs[tag] = enabled;
}

bool KLog::IsLogEnabled(const std::string& tag) const {
    // A tag that was never set reads as disabled.
    return _logs.contains(tag) && _logs.at(tag);
}

void KLog::Save(KLog& registry) {
    // Without this, a second save would list the tags twice.
    registry._serialized.clear();
    for (const auto& [tag, enabled] : registry._logs) registry._serialized.push_back({tag, enabled});
}

void KLog::DeclareTags(const std::vector<std::string>& tags) {
    std::vector<std::string>& declared = GetCurrent()._declaredTags;
    declared.insert(declared.end(), tags.begin(), tags.end());
}

void KLog::UpdateLogTags(std::vector<std::string>& tags) {
    // The set sorts the tags and drops repeats. Its views borrow the registry's strings, which are
    // copied out below.
    std::set<std::string_view> known = {ProjectContext::kTag, KServerTime::kTag, ScreenUtils::kTag,
                                        SafeAreaAnchors::kTag};
    known.insert(GetCurrent()._declaredTags.begin(), GetCurrent()._declaredTags.end());
    tags = std::vector<std::string>(known.begin(), known.end());
}

}  // namespace veltrix::core
