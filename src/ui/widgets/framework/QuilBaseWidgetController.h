#pragma once

#include "ui/widgets/framework/QuilAbstractWidgetContent.h"
#include "ui/widgets/header/QuilWidgetButton.h"
#include "ui/widgets/header/QuilWidgetTimer.h"

namespace veltrix::widgets {

struct QuilBaseWidgetData : QuilAbstractWidgetControllerData {
    QuilBaseWidgetData(QuilWidgetId id, QuilWidgetContentDataPair contentData,
                       std::shared_ptr<QuilWidgetTimerData> timerData = {},
                       std::shared_ptr<QuilWidgetButtonData> buttonData = {}, WidgetAnalyticsDataPtr analyticsData = {})
        : QuilAbstractWidgetControllerData(id, std::move(analyticsData)),
          contentData(std::move(contentData)),
          timerData(std::move(timerData)),
          buttonData(std::move(buttonData)) {}

    const QuilWidgetContentDataPair contentData;
    /// Without these, the timer or the button is hidden.
    const std::shared_ptr<QuilWidgetTimerData> timerData;
    const std::shared_ptr<QuilWidgetButtonData> buttonData;
};

struct BaseWidgetOptions {
    float headerHeight = 36;
    /// Off, the widget only tells its layout element of its height.
    bool updateRectHeight = true;
    bool hasTimer = true;
};

/// The ready-made widget: a translucent card with a countdown and a button above one content.
class QuilBaseWidgetController : public AbstractWidgetController {
public:
    static constexpr float kCornerRadius = 18;
    static constexpr float kSidePadding = 16;
    static constexpr Color kBackingColor = Color::White().WithAlpha(0.16f);

    explicit QuilBaseWidgetController(BaseWidgetOptions options = {}) : _options(options) {}

    static ui::Element Template(BaseWidgetOptions options = {});

    CanvasGroup* Group() const override { return _canvasGroup; }
    Node* ContentParent() const override { return _contentParentRect; }
    bool HasAnimation() const override { return _content && _content->HasAnimation(); }
    bool IsNeedFocusForAnimation() const override { return _content && _content->IsNeedFocusForAnimation(); }

    void Initialize(WidgetDataPtr data) override;
    bool GetWidgetStateOnShow() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void OnScreenShow() override;
    void OnScreenHide() override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const QuilWidgetId& id) override;
    void LaunchAnimation(Action onComplete) override;
    float GetHeight() const override;

    /// `UpdateLayout`, and tells the host.
    virtual void ContentHeightUpdate();
    virtual void UpdateLayout();

    float HeaderHeight() const { return _options.headerHeight; }
    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    const std::shared_ptr<QuilBaseWidgetData>& Data() const { return _data; }
    QuilAbstractWidgetContent* Content() const { return _content; }
    QuilWidgetButton* Button() const { return _button; }
    /// May be null.
    QuilWidgetTimer* Timer() const { return _timer; }
    /// Header and content together, for animations; the host leaves it alone.
    Node* Card() const { return _card; }
    /// For a content that draws a background of its own.
    void HideBacking() { _backing->SetActive(false); }
    /// The backing of header and content, for a content that brings it back.
    Node* Backing() const { return _backing; }

protected:
    /// For the `Template` of a derived widget.
    ui::Element Compose();

    /// A derived widget follows its own sources between these.
    virtual void InternalSubscribe() { _isInternalSubscribed = true; }
    virtual void InternalUnsubscribe() { _isInternalSubscribed = false; }
    virtual QuilAbstractWidgetContent* CreateContent(const ui::UiTemplate& contentTemplate, WidgetContentDataPtr data);
    virtual void OnContentHideRequest() { Hide(); }
    void OnDestroy() override;
    void OnRectSizeChanged() override { FitHeader(); }

private:
    /// Sizes the header's pill to the room that the countdown leaves it.
    void FitHeader();
    BaseWidgetOptions _options;
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<Node> _contentParentRect;
    Ref<Node> _card;
    Ref<Node> _backing;
    Ref<Node> _internalContentParentRect;
    Ref<QuilWidgetButton> _button;
    Ref<QuilWidgetTimer> _timer;
    Ref<Node> _header;
    std::shared_ptr<QuilBaseWidgetData> _data;
    Ref<QuilAbstractWidgetContent> _content;
    bool _isInternalSubscribed = false;
};

}  // namespace veltrix::widgets
