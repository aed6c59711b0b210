#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::kit {

/// Draws nothing itself, and lets several graphics be coloured and switched as one.
class ComplexImage : public EmptyGraphic {
public:
    /// With `autoApply` the graphics take its colour when it wakes.
    explicit ComplexImage(bool autoApply = false) : _autoApply(autoApply) {}

    void SetColor(Color color) override;
    void Apply();

    std::vector<Ref<Graphic>> images;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetImagesEnabled(bool enabled);

    bool _autoApply;
};

}  // namespace veltrix::kit
