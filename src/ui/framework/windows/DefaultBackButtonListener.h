/*
 * Polls the back key on update and runs the stored action when it is pressed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::ui {

/// Reports the device's back key.
class DefaultBackButtonListener final : public Component, public IBackButtonListener {
public:
    const Action& BackClick() const override { return _backClick; }
    // Replaces the earlier action: the listener holds one at a time.
    void SetBackClick(Action action) override { _backClick = std::move(action); }

private:
    void Update() override {
        if (Input::BackPressed()) _backClick();
    }
    /// Input brings its own frames.
    bool NeedsEveryFrame() const override { return false; }

    Action _backClick;
};

}  // namespace veltrix::ui
