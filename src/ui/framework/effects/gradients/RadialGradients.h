#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "ui/framework/effects/gradients/ThemedGradient.h"

namespace veltrix::ui {

/// Replaces the graphic's mesh with concentric ellipses: the first stop is the centre, and 1 touches the sides.
class QuilBaseRadialGradientMeshEffect : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override;

protected:
    virtual const GradientPoints& GetGradientData() = 0;
    virtual uint32_t GetPointsCount() const = 0;
};

/// A radial gradient of fixed colours.
class QuilRadialGradientMeshEffect : public QuilBaseRadialGradientMeshEffect {
public:
    explicit QuilRadialGradientMeshEffect(QuilRadialGradientScriptable scriptable = {})
        : _scriptable(std::move(scriptable)) {}

    const QuilRadialGradientScriptable& Scriptable() const { return _scriptable; }
    void SetScriptable(QuilRadialGradientScriptable scriptable) {
        _scriptable = std::move(scriptable);
        SetVerticesDirty();
    }

protected:
    const GradientPoints& GetGradientData() override { return _scriptable.points; }
    uint32_t GetPointsCount() const override { return _scriptable.pointsCount; }

private:
    QuilRadialGradientScriptable _scriptable;
};

/// A radial gradient of theme colours.
class QuilThemedRadialGradientMeshEffect
    : public ThemedGradient<QuilBaseRadialGradientMeshEffect, QuilThemesRadialGradientScriptable> {
public:
    using ThemedGradient::ThemedGradient;

protected:
    const GradientPoints& GetGradientData() override { return ResolvedPoints(); }
    uint32_t GetPointsCount() const override { return DataScriptable().pointsCount; }
};

}  // namespace veltrix::ui
