#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace veltrix::awards {

/// The award pictures' downloads into the cache, seen as one route. Each picture backs off on its own, but a dozen
/// of them failing side by side would still keep a failing CDN busy, so while the route is not known to answer
/// (from the start, and after any failure until a download comes) only one is asked at a time. It waits out its own
/// retries; after those the next is asked once on each CDN, and when that fails as well the route rests: the
/// pictures still waiting are given up until the next start or a screen that shows them. Once a download comes, the
/// waiting ones all go at once. Later pictures start at the CDN that served the last one: a CDN that fails would
/// otherwise cost every picture an attempt, or its whole time-out, before the one that answers.
class AwardPicturesRoute {
public:
    /// Asks for the download; with `singlePass`, once on each CDN and without retries. False when nothing needed
    /// asking, as the picture is in the cache by now.
    using Start = std::function<bool(bool singlePass)>;
    using GiveUp = std::function<void(const std::string& path)>;

    explicit AwardPicturesRoute(GiveUp giveUp) : _giveUp(std::move(giveUp)) {}

    /// Asked now or kept for later; a path asked or waiting already is not asked twice.
    void Ask(const std::string& path, Start start);
    /// A download of the path came from the CDN; any download counts, not only those asked here.
    void Answered(const std::string& path, const std::string& cdn);
    /// A download of the path failed for good.
    void Failed(const std::string& path);

    /// The CDNs in the order to ask them: the one that answered last first, then the others in their order, and for a
    /// download with retries that one again last, to wait them out.
    std::vector<std::string> InAskingOrder(std::vector<std::string> cdns, bool retried) const;

private:
    struct Waiter {
        std::string path;
        Start start;
    };

    void StartOne(Waiter waiter);
    void StartWaiting();

    GiveUp _giveUp;
    bool _answering = false;
    /// Kept through failures: until another answers, it is still the likeliest to.
    std::string _answeringCdn;
    /// An ask failed for good, its retries over, with no download since: the next is asked once, as a last try.
    bool _outOfRetries = false;
    /// The paths asked and not yet ended, each with whether it was the last try.
    std::map<std::string, bool> _asked;
    std::deque<Waiter> _waiting;
};

}  // namespace veltrix::awards
