#pragma once

#include "core/container/ProjectContext.h"
#include "engine/scene/Node.h"

namespace veltrix::test {

/// An empty, running project context for a test to bind into. Each service starts as it is bound.
class TestContext final : public core::ProjectContext {
public:
    /// This run's one, made on first use.
    static TestContext& Get() {
        if (auto* const existing = TryGetInstance<TestContext>()) return *existing;
        return *Node::Create("ProjectContext")->AddComponent<TestContext>();
    }

private:
    void InitContainer() override { Bind(this); }
};

}  // namespace veltrix::test
