#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::widgets {

using TimerFormatter = kit::CountdownFormatter;

struct QuilWidgetTimerData {
    /// In local time, or in UTC when `endIsUtc`.
    DateTime endDate;
    std::shared_ptr<kit::ITimerFormatter> timerFormatter = std::make_shared<TimerFormatter>();
    bool endIsUtc = false;
};

/// The countdown in a widget's header. It hides itself once its date has passed.
class QuilWidgetTimer : public Component {
public:
    explicit QuilWidgetTimer(bool updateSize = true) : _updateSize(updateSize) {}

    /// With `updateSize` it is as wide as its icon and text.
    static ui::Element Template(bool updateSize = true);

    virtual void Initialize(std::shared_ptr<QuilWidgetTimerData> data) { _data = std::move(data); }
    virtual void StartTimer();
    virtual void StopTimer(bool andHide);

    Node* Rect() const { return _root; }
    CanvasGroup* Group() const { return _canvasGroup; }

    Event<> TextUpdated;

protected:
    virtual void UpdateText(TimeSpan left);
    virtual void UpdateSize();

private:
    ui::Element Compose();
    Routine InnerTimer();
    void OnLanguageChanged();
    TimeSpan TimeLeft() const;

    Ref<Node> _root;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _text;
    bool _updateSize;
    std::shared_ptr<QuilWidgetTimerData> _data;
    RoutineHandle _timer;
    /// Owns the language handler while the timer runs.
    std::unique_ptr<Object> _subscription;
};

}  // namespace veltrix::widgets
