#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace veltrix::core {

/// Makes its node, the child of a full-screen one, span the screen's width and the safe area's height.
class SafeAreaAnchors final : public Component {
public:
    static constexpr std::string_view kTag = "[sa]";

private:
    void Start() override;
    void Fit();
};

}  // namespace veltrix::core
