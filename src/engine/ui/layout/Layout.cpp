/*
 * Collects nodes whose layout is out of date and arranges them in batches. A mark climbs to the
 * highest node whose arrangement depends on the marked one, and that root is queued once. Flushing
 * takes the queue, parents before children, and runs fitters and groups down each tree, first for
 * widths and then for heights. These call back into the measuring, which keeps no results and asks
 * the node's components each time. The queue and the root now being arranged are state shared by
 * all of it.
 */
#include "engine/ui/layout/Layout.h"

#include <climits>

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/BoxLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace veltrix::engine {
namespace {

/// Arranging can dirty more; components that keep dirtying each other get the rest of their turns next frame.
constexpr int kMaxRounds = 8;

struct LayoutQueue : Object {
    LayoutQueue() {
        // Arranged before the late updates too, so that those that follow the layout see what the updates changed.
        Engine::EveryFrame(FramePhase::Routines, &Layout::Flush);
        Engine::EveryFrame(FramePhase::Layout, &Layout::Flush);
        // What was marked after the arranging, or more than its rounds could settle, is arranged in the next frame.
        Engine::EveryFrame(FramePhase::EndOfFrame, [] {
            if (!Engine::State<LayoutQueue>().dirtyRoots.empty()) Engine::RequestFrame();
        });
    }

    std::vector<Ref<Node>> dirtyRoots;
    // The root of the innermost rebuild that is running, null between rebuilds.
    const Node* arranging = nullptr;
};

template <class T>
T* FindEnabled(const Node& node) {
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

bool HasController(const Node& node) {
    return FindEnabled<LayoutGroup>(node) || FindEnabled<ILayoutSelfController>(node);
}

/// The highest node whose arrangement depends on this one, or null when nothing does.
Node* FindRoot(Node& node) {
    // A node with only a box layout passes the search on to its parent but never becomes the root
    // itself, since it arranges nothing.
    Node* root = HasController(node) ? &node : nullptr;
    for (Node* child = &node; child->Parent(); child = child->Parent()) {
        Node& parent = *child->Parent();
        if (FindEnabled<LayoutGroup>(parent)) {
            // The group above takes no account of this child, so nothing from there up depends on
            // it.
            if (Layout::IsIgnored(*child)) break;
        } else if (!FindEnabled<BoxLayout>(parent)) {
            break;
        }
        if (HasController(parent)) root = &parent;
    }
    return root;
}

void Arrange(Node& node, Axis axis, bool everything) {
    bool hasFitter = false;
    // Goes by index and reads the size each turn, since setting a size can call into components
    // that change the list.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i];
        auto* fitter = dynamic_cast<ILayoutSelfController*>(component);
        if (!fitter || !component->IsEnabled()) continue;
        fitter->SetLayout(axis);
        hasFitter = true;
    }
    auto* group = FindEnabled<LayoutGroup>(node);
    if (group) group->Arrange(axis, everything);
    // A partial pass ends at nodes that take no part in layout. Whatever is dirty below them has
    // found a root of its own, because the search upwards stops at the same nodes.
    if (!everything && !group && !hasFitter && !FindEnabled<BoxLayout>(node)) return;

    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->IsActiveSelf()) Arrange(*node.Child(i), axis, everything);
    }
}

void Rebuild(Node& root, bool everything) {
    auto& queue = Engine::State<LayoutQueue>();
    // A rebuild can start inside another through `RebuildNow`, so the outer root is kept and put
    // back afterwards. If it were left set, `Flush` would return at once from then on.
    const Node* outer = std::exchange(queue.arranging, &root);
    Guarded([&] {
        Arrange(root, Axis::Horizontal, everything);
        Arrange(root, Axis::Vertical, everything);
    });
    queue.arranging = outer;
}

void Enqueue(Node* node, bool skipWhileArranged) {
    // Whatever is activated later marks itself then.
    if (!node || !node->IsActiveInHierarchy()) return;
    auto& queue = Engine::State<LayoutQueue>();
    Node* root = FindRoot(*node);
    // Sizes set by the running pass report back as resizes of the same root; queueing those would
    // arrange it again every round.
    if (!root || (skipWhileArranged && root == queue.arranging)) return;
    const auto isRoot = [root](const Ref<Node>& each) { return each.Get() == root; };
    if (std::ranges::none_of(queue.dirtyRoots, isRoot)) queue.dirtyRoots.emplace_back(root);
}

int DepthOf(const Node* node) {
    return node ? 1 + DepthOf(node->Parent()) : 0;
}

/// The winning answer for one of the sizes.
struct Vote {
    float value = 0;
    int priority = INT_MIN;

    // If priority 0 answers 80 and priority 1 answers 50, the result is 50; another 60 at priority
    // 1 makes it 60. Without any answer the value stays 0.
    void Cast(float answer, int answerPriority) {
        if (answer < 0 || answerPriority < priority) return;
        value = answerPriority > priority ? answer : std::max(value, answer);
        priority = answerPriority;
    }
};

}  // namespace

LayoutSizes Layout::Measure(const Node& node, Axis axis) {
    const auto* settings = FindEnabled<LayoutElement>(node);
    const Sizing sizing = settings ? settings->GetSizing(axis) : Sizing::Stretch;
    if (sizing == Sizing::Fixed) {
        const float stated = settings->GetLayoutSizes(axis).preferred;
        const float size = stated >= 0 ? stated : std::max(Along(node.Size(), axis), 0.0f);
        return {.min = size, .preferred = size, .flexible = 0, .max = size};
    }

    Vote min;
    Vote preferred;
    Vote flexible;
    LayoutSizes result;
    for (const Component* component : node.Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !component->IsEnabled()) continue;
        const LayoutSizes sizes = element->GetLayoutSizes(axis);
        min.Cast(sizes.min, element->LayoutPriority());
        preferred.Cast(sizes.preferred, element->LayoutPriority());
        flexible.Cast(sizes.flexible, element->LayoutPriority());
        // Maxima are not voted on: the smallest one holds, whatever its priority.
        result.max = std::min(result.max, sizes.max);
    }
    // The maximum beats the minimum: a minimum of 120 under a maximum of 100 becomes 100, which
    // also keeps the bounds of the clamp in order.
    result.min = std::min(min.value, result.max);
    result.preferred = Clamp(preferred.value, result.min, result.max);
    result.flexible = flexible.value;
    if (sizing == Sizing::Hug) result.max = result.preferred;
    return result;
}

void Layout::MarkDirty(Node* node) {
    Enqueue(node, false);
}

void Layout::MarkResized(Node* node) {
    Enqueue(node, true);
}

void Layout::RebuildNow(Node* node) {
    if (node) Rebuild(*node, true);
}

void Layout::Flush() {
    auto& queue = Engine::State<LayoutQueue>();
    if (queue.arranging) return;
    for (int round = 0; round < kMaxRounds && !queue.dirtyRoots.empty(); ++round) {
        // Emptying the queue first sends marks made during this round to the next one.
        std::vector<Ref<Node>> roots = std::exchange(queue.dirtyRoots, {});
        // An outer root may resize an inner one, so the inner one goes later and works with its
        // new size.
        std::ranges::stable_sort(roots, {}, [](const Ref<Node>& root) { return DepthOf(root); });
        for (const Ref<Node>& root : roots) {
            if (root && root->IsActiveInHierarchy()) Rebuild(*root, false);
        }
    }
}

bool Layout::IsIgnored(const Node& node) {
    const auto* element = FindEnabled<LayoutElement>(node);
    return element && element->IgnoresLayout();
}

bool Layout::IsSizedByParent(const Node& node, Axis axis) {
    const auto* group = node.Parent() ? FindEnabled<LayoutGroup>(*node.Parent()) : nullptr;
    return group && group->ControlsChildSize(axis) && !IsIgnored(node);
}

void Layout::SetSize(Node& node, Axis axis, float size) {
    axis == Axis::Horizontal ? node.SetWidth(size) : node.SetHeight(size);
}

}  // namespace veltrix::engine
