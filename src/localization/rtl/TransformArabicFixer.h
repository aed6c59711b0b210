#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Component.h"

namespace veltrix::localization {

/// Flips its node on the x axis once for each change of the language's direction.
class TransformArabicFixer : public Component {
public:
    /// Flips now, whether or not a flip is due.
    void UpdateTransform();

protected:
    void Awake() override;
    void OnEnable() override;
    /// An override that mirrors something else must toggle `_alreadyReverted` too.
    virtual void OnUpdateTransform();

    bool _alreadyReverted = false;

private:
    void OnLocalizationChanged();

    /// The direction changed while the node was inactive.
    bool _isDirty = false;
};

}  // namespace veltrix::localization
