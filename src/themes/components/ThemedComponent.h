#pragma once

#include "engine/scene/Component.h"

namespace veltrix::themes {

/// Applies the theme when it is enabled and when the theme changes, but only if that is not the one it applied last.
class ThemedComponent : public Component {
public:
    void Initialize();
    void Apply();
    /// Applies even an unchanged theme, as after a change of key.
    void Reapply();
    void Subscribe();
    void Unsubscribe();

protected:
    virtual void OnApply() = 0;
    /// Once, before the first apply.
    virtual void OnInitialize() {}

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    static constexpr int kNoTheme = -1;

    bool _isInitialized = false;
    bool _isSubscribed = false;
    int _theme = kNoTheme;
};

}  // namespace veltrix::themes
