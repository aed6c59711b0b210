#include "board/boosters/EraserGeometryController.h"

#include <limits>

#include "board_view/field/DotController.h"

namespace veltrix::board {
namespace {

using board_view::ArrowController;

/// An arrow that the sweep has yet to reach, with its points from the head to the tail.
struct Member {
    ArrowController* arrow;
    std::vector<Vec2> points;
};

struct Entrance {
    size_t member = 0;
    bool fromHead = true;
};

/// The end that costs least. Among equals the earlier member wins, and its head before its tail.
Entrance CheapestEnd(const std::vector<Member>& members, const std::function<float(Vec2)>& cost) {
    Entrance best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < members.size(); ++i) {
        for (const bool fromHead : {true, false}) {
            const float candidate = cost(fromHead ? members[i].points.front() : members[i].points.back());
            if (candidate >= bestCost) continue;
            bestCost = candidate;
            best = {i, fromHead};
        }
    }
    return best;
}

/// The leftmost end of a group that is wide, or the lowest of one that is tall.
Entrance FirstEnd(const std::vector<Member>& members) {
    Vec2 min = members.front().points.front();
    Vec2 max = min;
    for (const Member& member : members) {
        for (const Vec2& end : {member.points.front(), member.points.back()}) {
            min = glm::min(min, end);
            max = glm::max(max, end);
        }
    }
    const bool isWide = max.x - min.x >= max.y - min.y;
    return CheapestEnd(members, [isWide](Vec2 end) { return isWide ? end.x : end.y; });
}

/// Keeps the sweep at one cell a step across the gap to the next arrow.
void BridgeGap(std::vector<Vec2>& sweep, Vec2 to, float cellStep) {
    if (cellStep <= 0 || sweep.empty()) return;
    const Vec2 from = sweep.back();
    const int steps = RoundToInt(glm::distance(from, to) / cellStep);
    for (int i = 1; i < steps; ++i) sweep.push_back(Lerp(from, to, static_cast<float>(i) / steps));
}

}  // namespace

ArrowErasePlan EraserGeometryController::BuildPlan(ArrowController& arrow,
                                                   std::span<ArrowController* const> group) const {
    if (group.size() < 2) return {.iconPath = PointsFromHead(arrow), .steps = {{.arrow = arrow}}};

    std::vector<Member> members;
    for (ArrowController* member : group) {
        if (member) members.push_back({member, PointsFromHead(*member)});
    }
    std::erase_if(members, [](const Member& member) { return member.points.empty(); });

    ArrowErasePlan plan;
    std::vector<Vec2> sweep;
    float cellStep = 0;
    while (!members.empty()) {
        const auto gapTo = [&](Vec2 end) { return glm::distance(sweep.back(), end); };
        const Entrance entrance = sweep.empty() ? FirstEnd(members) : CheapestEnd(members, gapTo);
        Member member = std::move(members[entrance.member]);
        members.erase(members.begin() + entrance.member);

        if (!entrance.fromHead) std::ranges::reverse(member.points);
        if (cellStep == 0 && member.points.size() > 1) cellStep = glm::distance(member.points[0], member.points[1]);
        BridgeGap(sweep, member.points.front(), cellStep);
        plan.steps.push_back({member.arrow, entrance.fromHead, static_cast<int>(sweep.size())});
        sweep.insert(sweep.end(), member.points.begin(), member.points.end());
    }
    plan.iconPath.assign(sweep.rbegin(), sweep.rend());
    return plan;
}

std::vector<Vec2> EraserGeometryController::PointsFromHead(const ArrowController& arrow) const {
    std::vector<Vec2> points;
    for (const board_view::DotController* dot : arrow.Model().GetOrderedDotsFromTail())
        points.push_back(_project(*dot));
    return points;
}

}  // namespace veltrix::board
