#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace veltrix::events {

/// The problems an event type's validator finds in package data, as short snake_case texts joined by commas, the way
/// the handled-failure reports carry them.
class ValidationErrors {
public:
    void Add(std::string_view error) {
        _text += error;
        _text += ',';
    }
    bool Empty() const { return _text.empty(); }
    /// Without the final comma.
    std::string Text() const { return _text.empty() ? std::string() : _text.substr(0, _text.size() - 1); }

    /// Puts the text in `error` and gives whether there was none.
    bool Finish(std::string& error) const {
        error = Text();
        return Empty();
    }

private:
    std::string _text;
};

/// "reward-{i}-amount-is-zero" for each reward of a balance that grants nothing, joined by commas; true when there is
/// none. No rewards at all are valid.
template <class Reward>
bool CheckRewardAmounts(const std::vector<Reward>& rewards, std::string& error) {
    ValidationErrors errors;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].amount == 0) errors.Add(fmt::format("reward-{}-amount-is-zero", i));
    }
    return errors.Finish(error);
}

/// A balance's awards against its stages, the first failure winning: no awards ("awards-list-is-null-or-empty"), no
/// stages ("stages-list-is-null-or-empty"), not one award a stage ("wrong-awards-count"); then stage by stage the
/// type's own `checkStage` (index, stage, error), and award i at the running level total ("award[{i}]-wrong-position").
template <class Balance, class StageCheck>
bool CheckAwardsAndStages(const Balance& balance, std::string& error, StageCheck&& checkStage) {
    error.clear();
    // An empty list reads back as absent, so the two are one case.
    if (balance.awards.empty()) {
        error = "awards-list-is-null-or-empty";
        return false;
    }
    if (balance.stages.empty()) {
        error = "stages-list-is-null-or-empty";
        return false;
    }
    if (balance.awards.size() != balance.stages.size()) {
        error = "wrong-awards-count";
        return false;
    }
    size_t total = 0;
    for (size_t i = 0; i < balance.stages.size(); ++i) {
        if (!checkStage(i, balance.stages[i], error)) return false;
        total += balance.stages[i].levels.size();
        if (balance.awards[i].level != total) {
            error = fmt::format("award[{}]-wrong-position", i);
            return false;
        }
    }
    error.clear();
    return true;
}

}  // namespace veltrix::events
