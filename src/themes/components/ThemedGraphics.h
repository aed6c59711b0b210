#pragma once

#include "themes/ThemedElements.h"
#include "themes/components/ThemedSingleBase.h"

namespace veltrix::themes {

// There is no editor, so no key picker to offer key names to.

/// Colours a graphic: its own, else the first among its children.
class ThemedColorBase : public ThemedSingleBase<Graphic> {
public:
    explicit ThemedColorBase(ThemeKey key = {}, bool useAlpha = true)
        : ThemedSingleBase(std::move(key), true), _useAlpha(useAlpha) {}

    bool UseAlpha() const { return _useAlpha; }
    void SetUseAlpha(bool useAlpha) { _useAlpha = useAlpha; }

protected:
    void OnApply() override { ApplyTheme(ThemedColorData{Target(), Key(), _useAlpha}); }

private:
    bool _useAlpha;
};

/// Gives an image its sprite, and with `usePpu` its pixels-per-unit multiplier.
class ThemedSpriteBase : public ThemedSingleBase<Image> {
public:
    explicit ThemedSpriteBase(ThemeKey key = {}, bool usePpu = false)
        : ThemedSingleBase(std::move(key), true), _usePpu(usePpu) {}

    bool UsePpu() const { return _usePpu; }
    void SetUsePpu(bool usePpu) { _usePpu = usePpu; }

protected:
    void OnApply() override { ApplyTheme(ThemedSpriteData{Target(), Key(), _usePpu}); }

private:
    bool _usePpu;
};

/// `element.With<ThemedColorCommon>(CommonThemeColor::Label)`.
class ThemedColorCommon final : public ThemedColorBase {
public:
    using ThemedColorBase::ThemedColorBase;
};

class ThemedSpriteCommon final : public ThemedSpriteBase {
public:
    using ThemedSpriteBase::ThemedSpriteBase;
};

}  // namespace veltrix::themes
