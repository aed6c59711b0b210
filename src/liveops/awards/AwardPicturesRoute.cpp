#include "liveops/awards/AwardPicturesRoute.h"

#include <algorithm>
#include <utility>

namespace veltrix::awards {

void AwardPicturesRoute::Ask(const std::string& path, Start start) {
    if (_asked.contains(path) ||
        std::ranges::any_of(_waiting, [&](const Waiter& waiter) { return waiter.path == path; })) {
        return;
    }
    if (_answering || _asked.empty()) return StartOne({path, std::move(start)});
    _waiting.push_back({path, std::move(start)});
}

void AwardPicturesRoute::Answered(const std::string& path, const std::string& cdn) {
    // Before the waiting ones start, so that they start there.
    _answeringCdn = cdn;
    _asked.erase(path);
    std::erase_if(_waiting, [&](const Waiter& waiter) { return waiter.path == path; });
    _answering = true;
    _outOfRetries = false;
    StartWaiting();
}

void AwardPicturesRoute::Failed(const std::string& path) {
    _answering = false;
    const auto asked = _asked.find(path);
    // A screen's load, asked elsewhere, only tells that the route fails.
    if (asked == _asked.end()) return;
    const bool wasLastTry = asked->second;
    _asked.erase(asked);
    if (!wasLastTry) {
        _outOfRetries = true;
    } else {
        // The route backed off as far as a picture does and still fails: the rest would only meet the same.
        const std::deque<Waiter> given = std::exchange(_waiting, {});
        for (const Waiter& waiter : given) _giveUp(waiter.path);
    }
    StartWaiting();
}

std::vector<std::string> AwardPicturesRoute::InAskingOrder(std::vector<std::string> cdns, bool retried) const {
    const auto answering = std::ranges::find(cdns, _answeringCdn);
    if (answering == cdns.end() || answering == cdns.begin()) return cdns;
    std::rotate(cdns.begin(), answering, answering + 1);
    // Only the last CDN waits out the retries: a hiccup of the one that answered would otherwise leave the picture to
    // the retries of one that has just failed.
    if (retried) cdns.push_back(_answeringCdn);
    return cdns;
}

void AwardPicturesRoute::StartOne(Waiter waiter) {
    const bool lastTry = _outOfRetries;
    _asked[waiter.path] = lastTry;
    // The download can end before the call returns, and start the next one.
    if (!waiter.start(lastTry)) _asked.erase(waiter.path);
}

void AwardPicturesRoute::StartWaiting() {
    while (!_waiting.empty() && (_answering || _asked.empty())) {
        Waiter next = std::move(_waiting.front());
        _waiting.pop_front();
        StartOne(std::move(next));
    }
}

}  // namespace veltrix::awards
