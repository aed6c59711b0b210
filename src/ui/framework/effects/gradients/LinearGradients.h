#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "ui/framework/effects/gradients/ThemedGradient.h"

namespace veltrix::ui {

/// Cuts the graphic's own triangles along the stops' lines, at any angle, and recolours them.
class QuilLinearGradientBase : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override;
    void SetDirty() { SetVerticesDirty(); }

    /// The slope of the lines at that angle. One that is all but vertical is tilted a little further.
    static float CalculateK(float degrees);

protected:
    virtual QuilLinearGradientData GetGradientData() const = 0;
};

/// An angled gradient with its own data.
class QuilLinearGradient : public QuilLinearGradientBase {
public:
    explicit QuilLinearGradient(QuilLinearGradientData data = {}) : _data(std::move(data)) {}

    const QuilLinearGradientData& Data() const { return _data; }
    void SetData(QuilLinearGradientData data) {
        _data = std::move(data);
        SetDirty();
    }

protected:
    QuilLinearGradientData GetGradientData() const override { return _data; }

private:
    QuilLinearGradientData _data;
};

/// An angled gradient over shared data.
class QuilLinearGradientSoBased : public QuilLinearGradientBase {
public:
    explicit QuilLinearGradientSoBased(QuilLinearGradientDataSo data = {}) : _data(std::move(data)) {}

    const QuilLinearGradientDataSo& DataScriptable() const { return _data; }
    void SetDataScriptable(QuilLinearGradientDataSo data) {
        _data = std::move(data);
        SetDirty();
    }

protected:
    QuilLinearGradientData GetGradientData() const override { return _data ? *_data : QuilLinearGradientData(); }

private:
    QuilLinearGradientDataSo _data;
};

/// An angled gradient of theme colours.
class QuilThemedLinearGradientSoBased : public ThemedGradient<QuilLinearGradientBase, QuilThemedLinearGradientDataSo> {
public:
    using ThemedGradient::ThemedGradient;

protected:
    QuilLinearGradientData GetGradientData() const override {
        return {DataScriptable().Points(), DataScriptable().angle};
    }
};

}  // namespace veltrix::ui
