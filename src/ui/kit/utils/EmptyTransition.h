#pragma once

#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::kit {

/// Animates nothing: it completes at once, and then runs an action of its creator's.
class EmptyTransition : public ui::IWindowTransition {
public:
    explicit EmptyTransition(Action afterOnComplete = {}) : _afterOnComplete(std::move(afterOnComplete)) {}

    void Transition(Node*, Node*, Action onComplete) override {
        const Action after = _afterOnComplete;
        onComplete();
        after();
    }

private:
    Action _afterOnComplete;
};

}  // namespace veltrix::kit
