#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::preparation {

class EventPreparationItem;

/// How one item shows, hides and replaces another. Each call builds a new tween; `playEffect` runs at the moment
/// the item's particles should burst.
class EventPreparationItemAnimationBase {
public:
    explicit EventPreparationItemAnimationBase(EventPreparationItem& item) : _item(&item) {}
    virtual ~EventPreparationItemAnimationBase() = default;

    virtual Tween GetSimpleShowTween() = 0;
    virtual Tween GetSimpleHideTween() = 0;
    virtual Tween GetOldShowTween() = 0;
    virtual Tween GetOldHideTween() = 0;
    virtual Tween GetShowTween(const MaterialPtr& material, const ShaderPtr& shader, float delay,
                               Action playEffect) = 0;
    virtual Tween GetHideTween(float delay, Action playEffect) = 0;
    virtual Tween GetReplaceTween(const MaterialPtr& material, const ShaderPtr& shader, float delay,
                                  Action playEffect) = 0;

    EventPreparationItem& Item() const { return *_item; }

protected:
    /// A fade of the item's picture to `color`.
    Tween ColorTween(Color color, float duration) const;

private:
    EventPreparationItem* _item;
};

/// An object grows, bounces and flashes under a highlight overlay.
class EventPreparationItemAnimationObject final : public EventPreparationItemAnimationBase {
public:
    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    static constexpr Color kOverlayColor = Color(207 / 255.0f, 207 / 255.0f, 207 / 255.0f, 1);
    static constexpr Color kFadeColor = Color(204 / 255.0f, 204 / 255.0f, 204 / 255.0f, 204 / 255.0f);
    static constexpr Color kGrey = Color(0.5f, 0.5f, 0.5f, 1);

    Tween GetSimpleShowTween() override;
    Tween GetSimpleHideTween() override;
    Tween GetOldShowTween() override;
    Tween GetOldHideTween() override;
    Tween GetShowTween(const MaterialPtr& material, const ShaderPtr& shader, float delay, Action playEffect) override;
    Tween GetHideTween(float delay, Action playEffect) override;
    Tween GetReplaceTween(const MaterialPtr& material, const ShaderPtr& shader, float delay,
                          Action playEffect) override;

private:
    Tween Blink(bool show);
};

/// A lighting item only fades, all of a step's together.
class EventPreparationItemAnimationLighting final : public EventPreparationItemAnimationBase {
public:
    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    Tween GetSimpleShowTween() override;
    Tween GetSimpleHideTween() override;
    Tween GetOldShowTween() override;
    Tween GetOldHideTween() override;
    Tween GetShowTween(const MaterialPtr& material, const ShaderPtr& shader, float delay, Action playEffect) override;
    Tween GetHideTween(float delay, Action playEffect) override;
    Tween GetReplaceTween(const MaterialPtr& material, const ShaderPtr& shader, float delay,
                          Action playEffect) override;

private:
    Tween Fade(bool show, float duration, float delay, Easing ease);
};

/// A glow that fades in and then pulses for as long as it is enabled.
class EventPreparationItemShine final : public Component {
public:
    EventPreparationItemShine(Image* image, float pulsationDuration, float pulsationAlpha)
        : _image(image), _pulsationDuration(pulsationDuration), _pulsationAlpha(pulsationAlpha) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoop();

    Ref<Image> _image;
    float _pulsationDuration;
    float _pulsationAlpha;
    Tween _showTween;
    Tween _loopTween;
};

}  // namespace veltrix::preparation
