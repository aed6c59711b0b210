#pragma once

#include <any>
#include <memory>

#include "engine/base/Event.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/kit/utils/AbstractWidgetController.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::widgets {
class AbstractWidgetController;
}

namespace veltrix::daily_challenge {

/// A result-screen widget behind one face, whichever family it comes from. Without a live widget every getter answers
/// none, false or `Shared`, and every call does nothing.
class DailyChallengeWidgetAdapterBase : public Object {
public:
    explicit DailyChallengeWidgetAdapterBase(ui::UiTemplate widgetTemplate, int32_t priority)
        : _template(std::move(widgetTemplate)), _priority(priority) {}
    ~DailyChallengeWidgetAdapterBase() override;

    int32_t Priority() const { return _priority; }
    void SetPriority(int32_t priority) { _priority = priority; }
    bool IsLive() const { return static_cast<bool>(_instance); }
    Node* Transform() const { return _instance ? _instance->GetNode() : nullptr; }
    CanvasGroup* Group() const { return _instance ? _instance->Group() : nullptr; }
    Node* ContentParent() const { return _instance ? _instance->ContentParent() : nullptr; }
    // The animation type and the two animation flags are the widget's own and are read from it: a value stored in
    // the adapter would never be read, so they have no setters here.
    kit::WidgetAnimationType AnimationType() const;
    bool HasAnimation() const { return _instance && _instance->HasAnimation(); }
    bool IsNeedFocusForAnimation() const { return _instance && _instance->IsNeedFocusForAnimation(); }
    bool GetWidgetStateOnShow() const { return _instance && _instance->GetWidgetStateOnShow(); }

    /// The widget's own show and hide, relayed.
    Event<> OnShow;
    Event<> OnHide;

    void CreateInstance(Node* parent);
    virtual void Initialize() = 0;
    void Subscribe();
    void Unsubscribe();
    void Show();
    void Hide();
    void OnOrientationChanged();
    void LaunchAnimation(Action onComplete);
    virtual void OnWidgetTerminationRequest(const widgets::QuilWidgetId&) {}
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}

protected:
    kit::AbstractWidgetController* Instance() const { return _instance.Get(); }

private:
    ui::UiTemplate _template;
    int32_t _priority = 0;
    Ref<kit::AbstractWidgetController> _instance;
};

/// A widget of the widgets library.
class DailyChallengeWidgetAdapter final : public DailyChallengeWidgetAdapterBase {
public:
    DailyChallengeWidgetAdapter(ui::UiTemplate widgetTemplate, widgets::WidgetDataPtr data, int32_t priority)
        : DailyChallengeWidgetAdapterBase(std::move(widgetTemplate), priority), _data(std::move(data)) {}

    const widgets::WidgetDataPtr& Data() const { return _data; }
    void Initialize() override;
    void OnWidgetTerminationRequest(const widgets::QuilWidgetId& id) override;
    void OnScreenShow() override;
    void OnScreenHide() override;

private:
    widgets::AbstractWidgetController* Widget() const;

    widgets::WidgetDataPtr _data;
};

/// A widget of the kit's older family, whose data is anything.
class DailyChallengeWidgetLegacyAdapter final : public DailyChallengeWidgetAdapterBase {
public:
    DailyChallengeWidgetLegacyAdapter(ui::UiTemplate widgetTemplate, std::any data, int32_t priority)
        : DailyChallengeWidgetAdapterBase(std::move(widgetTemplate), priority), _data(std::move(data)) {}

    void Initialize() override;

private:
    std::any _data;
};

}  // namespace veltrix::daily_challenge
