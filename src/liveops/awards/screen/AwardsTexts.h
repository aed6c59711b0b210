#pragma once

#include <string>

#include "liveops/awards/AwardsManager.h"

namespace veltrix::awards {

/// The screen's texts unshaped, as its labels and the kit's controls take them: the manager's own come in visual
/// order, for labels that do not shape.
namespace awards_texts {

std::string Tab(AwardsTabType tab);
std::string DcCompleted();
std::string Progress(int current, int required);
std::string Month(const AwardsManager& manager, uint32_t awardId);
std::string Year(int year);
/// The catalog's title; the tournaments' common one for their medals; empty without metadata.
std::string AwardTitle(const AwardsManager& manager, const AbstractAwardModel& award);
/// In the Hijri calendar where the Arabic language files ask for it.
std::string CollectedDate(const AwardsManager& manager, AwardSeconds seconds);
std::string RetryTitle(bool isOffline);
std::string RetryDescription(bool isOffline);

}  // namespace awards_texts

}  // namespace veltrix::awards
