#include "engine/scene/Scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <malloc.h>

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneExtensions.h"
#include "engine/scene/SceneGraph.h"

namespace veltrix::engine {

namespace {

struct PendingLoad {
    std::string name;
    Action done;
};

struct ScenesState {
    std::map<std::string, Action, std::less<>> builders;
    std::optional<PendingLoad> pending;
    std::string active;
    Event<const std::string&> loaded;
    Event<const std::string&> unloaded;
};

ScenesState& State() {
    return Engine::State<ScenesState>();
}

int CountNodes(const std::vector<Node*>& nodes) {
    int count = 0;
    for (const Node* node : nodes) count += 1 + CountNodes(node->Children());
    return count;
}

}  // namespace

void Scenes::Register(std::string name, Action build) {
    State().builders[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name, Action done) {
    if (!State().builders.contains(name)) throw std::invalid_argument("No scene is named " + name);
    // The scene asked for last replaces any that waits: building both would leave the last `done` to act on a scene
    // that is then thrown away.
    State().pending = PendingLoad{name, std::move(done)};
}

bool SceneExtensions::IsSceneExists(std::string_view name) {
    return State().builders.contains(name);
}

bool Scenes::IsLoading() {
    return State().pending.has_value();
}

const std::string& Scenes::ActiveName() {
    return State().active;
}

Event<const std::string&>& Scenes::Loaded() {
    return State().loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return State().unloaded;
}

const std::vector<Node*>& Scenes::Roots() {
    return SceneGraph::Instance().Roots();
}

int Scenes::NodeCount() {
    return CountNodes(Roots());
}

uint64_t Scenes::StructureVersion() {
    return SceneGraph::Instance().StructureVersion();
}

void Scenes::RunPendingLoads() {
    const std::optional<PendingLoad> load = std::exchange(State().pending, std::nullopt);
    if (!load) return;
    SceneGraph::Instance().DestroyRoots(false);
    SceneGraph::Instance().FinishFrame();
    if (!ActiveName().empty()) {
        Guarded([] { Unloaded().Raise(ActiveName()); });
#ifdef __GLIBC__
        // The allocator keeps the pages of what is freed inside its heaps, one heap a thread or so: what the last
        // scene and the loads behind it freed goes back to the system before the next one is made.
        malloc_trim(0);
#endif
    }
    State().active = load->name;
    Guarded(State().builders.at(load->name));
    Guarded([] { Loaded().Raise(ActiveName()); });
    Guarded(load->done);
}

}  // namespace veltrix::engine
