/*
 * Checks the postcard's UI settings and gathers the problems found into one comma-separated
 * message, so that several can be corrected at once.
 */
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"

namespace veltrix::postcard {

namespace {

// The separator goes in only between problems, so a first one stands without a leading comma.
void AddProblem(std::string& error, std::string_view problem) {
    if (!error.empty()) error += ", ";
    error += problem;
}

}  // namespace

engine::Curve PostcardWalletAnimationSettings::FlyStepEase() const {
    return PostcardAnimationUtils::CreateCurve(FlyStepRewardedEaseParams);
}

bool PostcardWalletAnimationSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (FragmentsLimit == 0) AddProblem(error, "FragmentsLimit must be at least 1");
    return error.empty();
}

bool PostcardEventScreenSettingsScriptable::IsDataValid(std::string& error) const {
    error.clear();
    if (PostcardStageViewTemplate.empty()) AddProblem(error, "PostcardStageViewTemplate is empty");
    if (PostcardLevelViewTemplate.empty()) AddProblem(error, "PostcardLevelViewTemplate is empty");
    // The nested check clears the string it is given, so it gets its own; passing `error` would
    // wipe the template problems already gathered.
    std::string wallet;
    if (!WalletAnimationSettings.IsDataValid(wallet)) AddProblem(error, wallet);
    return error.empty();
}

bool PostcardLevelViewSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (Difficulties.empty()) {
        AddProblem(error, "Difficulties is empty");
    } else if (SelectedItemDifficult >= Difficulties.size()) {
        AddProblem(error, "SelectedItemDifficult is past Difficulties");
    }
    return error.empty();
}

}  // namespace veltrix::postcard
