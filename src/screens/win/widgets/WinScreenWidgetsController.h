#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"
#include "game_services/widgets/WidgetsConfig.h"
#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::screens {

/// What holds back the next isolated animation.
enum class AnimationFreezeFlags { NotOnTop = 1, IsAnimationInProgress = 2 };

/// The list of cards under the miniature. It makes them one by one, slides them in and gives each its turn to animate.
class WinScreenWidgetsController final : public Component {
public:
    using Widget = widgets::AbstractWidgetController;

    static ui::Element Template();

    /// Only the first call counts. The scroll view may be null.
    void Initialize(std::vector<game_services::WidgetData> widgetsData, ScrollView* scrollRect);
    bool IsInitialized() const { return _isInitialized; }

    void Subscribe();
    void Unsubscribe();
    void OnScreenShow();
    void OnScreenHide();
    void OnOrientationChanged();
    void OnWindowStateChange(bool isTop) { SetAnimationFreezeFlag(AnimationFreezeFlags::NotOnTop, !isTop); }
    void SetAnimationFreezeFlag(AnimationFreezeFlags flag, bool value);

    /// Makes the widgets afresh. Hiding or clearing them part of the way drops the completion.
    void ShowWidgetsAnimated(Action onComplete = {});
    /// Shows those that exist, at once.
    void ShowWidgets();
    void CreateAllWidgets();
    void Hide();
    void ClearWidgets();
    void OnWidgetTerminationRequest(const widgets::QuilWidgetId& id);

    /// There is, or will be, something to see.
    bool HasActiveWidgets() const;
    bool IsWidgetsCreated() const { return !_widgetsInstances.empty(); }

    /// The first of exactly that type, or null.
    template <class T>
    T* GetWidgetByType() const {
        for (const WidgetWrap& wrap : LiveWidgets()) {
            Widget& widget = *wrap.widgetInstance;
            if (typeid(widget) == typeid(T)) return static_cast<T*>(&widget);
        }
        return nullptr;
    }

    /// Scrolls to the first of that type or a derived one, unless it is in view already or the player has touched the
    /// list; false when there is none.
    template <class T>
    bool FocusOnWidget(float duration) {
        for (const WidgetWrap& wrap : LiveWidgets()) {
            if (!dynamic_cast<T*>(wrap.widgetInstance.Get())) continue;
            FocusOn(*wrap.widgetInstance, duration);
            return true;
        }
        return false;
    }

    /// Glides the list until that part of it is in view, unless it is in view already or the player has touched the
    /// list; true when it glides.
    bool FocusOnPart(Node& part, float duration);

    /// A widget was shown or hidden, or changed its height.
    Event<> LayoutChanged;

private:
    struct WidgetWrap {
        widgets::WidgetDataPtr controllerData;
        Ref<Widget> widgetInstance;

        void SetPosition(int position) const;
    };

    /// A copy, without those that were destroyed elsewhere.
    std::vector<WidgetWrap> LiveWidgets() const;
    WidgetWrap CreateWidget(const game_services::WidgetData& data);
    /// Undoes what the screen's state gave the widget.
    void Release(Widget& widget) const;
    void Detach(Widget& widget);
    void DestroyWidget(Widget& widget);
    void FocusOn(const Widget& widget, float duration);
    /// The list takes taps again.
    void EndFocusGlide();
    void LaunchShared(Widget& widget);
    bool IsSharedAnimationRunning() const;
    Routine ShowWidgetsAnimationRoutine(Action onComplete);
    Routine PlayIsolated(Ref<Widget> widget);
    void OnDestroy() override { ClearWidgets(); }
    /// Notes a finger that lands anywhere, between glides too.
    void Update() override;
    bool NeedsEveryFrame() const override { return false; }

    Ref<ScrollView> _scrollRect;
    std::vector<game_services::WidgetData> _widgetsData;
    std::vector<WidgetWrap> _widgetsInstances;
    std::vector<Ref<Widget>> _sharedAnimatedWidgets;
    /// Those whose turn is still to come, in order.
    std::vector<Ref<Widget>> _isolatedAnimatedWidgets;
    RoutineHandle _widgetsShowRoutine;
    Tween _focusGlide;
    /// Once the player has touched the screen, the list moves only under their finger: a glide after a tap carried the
    /// title and the buttons away from where the player was about to tap next.
    bool _isTouched = false;
    int _animationFreezeFlags = 0;
    bool _isInitialized = false;
    bool _isWidgetsShown = false;
    bool _isScreenShown = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::screens
