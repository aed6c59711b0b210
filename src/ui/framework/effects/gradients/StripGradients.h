#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "ui/framework/effects/gradients/ThemedGradient.h"

namespace veltrix::ui {

/// Replaces the graphic's mesh with one band between each two stops. The graphic's own colour is not used.
class QuilBaseGradientMeshEffect : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override;

protected:
    virtual const GradientPoints& GetGradientData() = 0;
    virtual QuilGradientType GetGradientType() const = 0;
};

/// A strip gradient of fixed colours.
class QuilGradientMeshEffect : public QuilBaseGradientMeshEffect {
public:
    explicit QuilGradientMeshEffect(QuilGradientScriptable scriptable = {}) : _scriptable(std::move(scriptable)) {}

    const QuilGradientScriptable& Scriptable() const { return _scriptable; }
    void SetScriptable(QuilGradientScriptable scriptable) {
        _scriptable = std::move(scriptable);
        SetVerticesDirty();
    }

protected:
    const GradientPoints& GetGradientData() override { return _scriptable.points; }
    QuilGradientType GetGradientType() const override { return _scriptable.type; }

private:
    QuilGradientScriptable _scriptable;
};

/// A strip gradient of theme colours.
class QuilThemedGradientMeshEffect : public ThemedGradient<QuilBaseGradientMeshEffect, QuilThemedGradientScriptable> {
public:
    using ThemedGradient::ThemedGradient;

protected:
    const GradientPoints& GetGradientData() override { return ResolvedPoints(); }
    QuilGradientType GetGradientType() const override { return DataScriptable().type; }
};

}  // namespace veltrix::ui
