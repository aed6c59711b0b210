#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace veltrix::screens {

enum class ScrollFreezeFlags { NotSubscribed = 1, IsAnimationInProgress = 2 };

/// Keeps the scroll view on its node still while there is any reason to.
class ScrollController final : public Component {
public:
    ScrollView& ScrollRect() const;
    void SetScrollFreezeFlag(ScrollFreezeFlags flag, bool value);
    bool IsInteractable() const { return _freezeFlags == 0; }

private:
    int _freezeFlags = 0;
};

}  // namespace veltrix::screens
