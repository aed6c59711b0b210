#pragma once

#include <optional>
#include <string>

#include "engine/ui/Ui.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "ui/framework/windows/AbstractWindowViewController.h"

namespace veltrix::kit {
class QuilAnimatedButton;
}

namespace veltrix::events_ui {

/// What every common popup's settings carry beside their own.
struct CommonPopupSettingsBase {
    CommonPopupSettingsBase() = default;
    /// The shared fields, for the popups' own constructors.
    CommonPopupSettingsBase(std::optional<std::string> screenId, uint32_t eventType,
                            events::AnalyticsEventMeta analyticsEventMeta, uint32_t segment,
                            platform::AnalyticsParams additions, std::string openPlacement, bool isOverrideSorting,
                            int32_t sortingIndex, Action onOpen, Action onClosed, Action soundClick)
        : screenId(std::move(screenId)),
          eventType(eventType),
          analyticsEventMeta(std::move(analyticsEventMeta)),
          segment(segment),
          additions(std::move(additions)),
          openPlacement(std::move(openPlacement)),
          isOverrideSorting(isOverrideSorting),
          sortingIndex(sortingIndex),
          onOpen(std::move(onOpen)),
          onClosed(std::move(onClosed)),
          soundClick(std::move(soundClick)) {}

    /// The window id and the analytics screen; missing or empty, each popup has its own.
    std::optional<std::string> screenId;
    uint32_t eventType = 0;
    /// Its `eventId` is the event's for themes, strings and buttons.
    events::AnalyticsEventMeta analyticsEventMeta;
    uint32_t segment = 0;
    platform::AnalyticsParams additions;
    std::string openPlacement;
    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
    Action onOpen;
    Action onClosed;
    Action soundClick;

    uint32_t EventId() const { return analyticsEventMeta.eventId; }
};

/// The event's own block in a popup's content slot. Its template is an element whose root carries a subclass.
class CommonPopupContentBase : public Component {
public:
    virtual void SetEventId(uint32_t eventId) { _eventId = eventId; }
    /// Lays the block out for that width and gives its height.
    virtual float ShowAndGetHeight(float width) = 0;
    /// After the popup really closed.
    virtual void AfterHide() {}

    uint32_t EventId() const { return _eventId; }
    Node* Rt() const { return GetNode(); }

private:
    uint32_t _eventId = 0;
};

/// The blocks of the promo, the gradient promo, the finish and the gradual-launch locked popups: each event type
/// derives its own from the one of its popup.
class CommonPromoPopupContent : public CommonPopupContentBase {};
class CommonPromoPopupWithGradientContent : public CommonPopupContentBase {};
class CommonFinishPopupContent : public CommonPopupContentBase {};
class CommonGradualLaunchLockedPopupContent : public CommonPopupContentBase {};

/// A content block of a fixed height around any element, for events whose block has no logic of its own.
class SimplePopupContent final : public CommonPopupContentBase {
public:
    static ui::Element Template(ui::Element content, float height);

    explicit SimplePopupContent(float height) : _height(height) {}
    float ShowAndGetHeight(float) override { return _height; }

private:
    float _height;
};

/// min(maxWidth, parent − 2 × minIndent); the max width without a parent.
struct PopupWidthRule {
    float minIndent = 16;
    float maxWidth = 327;

    float Width(std::optional<float> parentWidth) const {
        return parentWidth ? std::min(maxWidth, *parentWidth - 2 * minIndent) : maxWidth;
    }
};

/// Base of the common event popups: the shared animation, which one opening may skip, the real-hide flag, the
/// content block, the width rule and the button press.
class CommonEventCorePopupVcBase : public ui::AbstractWindowViewController {
public:
    /// Texts and buttons keep this far from the card's sides.
    static constexpr float kSideInset = 24;

    bool IsRealHide() const { return _isRealHide; }
    float Width() const { return _width; }
    CommonPopupContentBase* Content() const { return _content; }

protected:
    /// The one popup look of the project: the dimmer and this card, under the kit's popup animation on the plain
    /// out-back ease.
    static ui::Element Frame(ui::Element card);
    /// The card in the events' popup colour, which the width rule sizes.
    static ui::Element Card();
    static ui::Element Title(EventsCoreThemeColorKey color = EventsCoreThemeColorKey::um_ev_core_popup_title);
    /// A pill button whose colours come from the event's theme once it is bound to the event.
    static ui::Element EventButton(Ref<kit::QuilAnimatedButton>& into, CommonEventsButtonKeys keys);
    /// A kit icon button that waits for its event, as `EventButton` does.
    static ui::Element EventIconButton(const ui::Element& button);

    void InitShowHideAnimations() override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;

    /// The common opening: a reused view starts afresh, then sorting, the screen analytics and the width. The
    /// placement is the settings' unless it is empty and the popup has a default of its own.
    void BeginOpen(const CommonPopupSettingsBase& settings, const std::string& analyticsScreen,
                   std::string_view defaultPlacement = {});
    /// Ends the opening with `OnOpen`.
    void EndOpen() const;
    /// Sizes the card by the width rule against the window's parent.
    void ApplyWidthRule();
    /// Replaces the content block with one made from the template; its height for the popup's inner width.
    float ShowContent(const ui::Element& contentTemplate, Node& holder, float innerWidth);
    struct BodyHeights {
        float title, text, content;
    };
    /// The title, the text and the content block, each laid out across the card inside its margins.
    BodyHeights ShowBody(Label* title, const std::string& titleText, Label* text, const std::string& bodyText,
                         const ui::Element& contentTemplate, Node& holder);
    float InnerWidth() const { return _width - 2 * kSideInset; }
    /// Gives an event button the colours of the popup's event.
    static void BindEventButton(kit::QuilAnimatedButton* button, const CommonPopupSettingsBase& settings);
    /// Analytics, the click sound, the callback, then back, which closes the popup.
    void Press(std::string_view action, const Action& callback);
    void SetBackKey(Action action);

    /// Sets a text, wrapping, and gives its height at that width.
    static float SetText(Label* label, const std::string& text, float width);
    /// A served title or text may be any length. When the card would outgrow the screen, with `others` for all
    /// but the two, it takes the safe area less the popup margins: the text gives way first and the title keeps at
    /// least a third of the room; a label that is cut ends in an ellipsis.
    void FitTexts(float others, Label* title, float& titleHeight, Label* text, float& textHeight) const;
    /// In Arabic, puts the wrapped lines of these labels in reading order once they are laid out; a right-to-left
    /// label orders its own and is left as it is.
    static void FixArabicLines(std::initializer_list<Label*> labels);
    /// The card, which the width rule sizes.
    Ref<Node> _card;

private:
    const CommonPopupSettingsBase* _base = nullptr;
    std::string _analyticsScreen;
    Ref<CommonPopupContentBase> _content;
    bool _isRealHide = false;
    float _width = 327;
};

/// The screen id of a popup: the settings' when it is set, else the default.
inline std::string ScreenIdOr(const std::optional<std::string>& screenId, std::string_view fallback) {
    return screenId ? *screenId : std::string(fallback);
}
/// The analytics screen: the settings' when it is not empty, else the default.
inline std::string AnalyticsScreenOr(const std::optional<std::string>& screenId, std::string_view fallback) {
    return screenId && !screenId->empty() ? *screenId : std::string(fallback);
}

}  // namespace veltrix::events_ui
