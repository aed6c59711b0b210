#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace veltrix::engine {

class Node;

/// A scene is a name and a function that builds its nodes.
class Scenes {
public:
    static void Register(std::string name, Action build);

    /// At the start of the next frame: destroys every root that is not kept across scenes, raises `Unloaded`, builds
    /// the scene, raises `Loaded` and calls `done`. A load asked while another waits replaces it, `done` and all. An
    /// unknown name throws now.
    static void Load(const std::string& name, Action done = {});
    static bool IsLoading();
    /// Empty before the first load.
    static const std::string& ActiveName();
    static Event<const std::string&>& Loaded();
    static Event<const std::string&>& Unloaded();

    /// The nodes without a parent, kept ones included. Live, like `Node::Children`.
    static const std::vector<Node*>& Roots();
    static int NodeCount();
    /// Rises whenever a node or component comes, goes, moves in the tree or is switched on or off.
    static uint64_t StructureVersion();

private:
    friend class Engine;
    static void RunPendingLoads();
};

}  // namespace veltrix::engine
