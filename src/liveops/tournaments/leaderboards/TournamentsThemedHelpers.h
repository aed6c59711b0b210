#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"

namespace veltrix::engine {
class Graphic;
class Label;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

/// A colour of the tournament's theme, then of the game's; transparent black, and a problem, when neither has it.
Color TournamentsColor(const std::string& key);
/// The same, or none when neither theme has it.
std::optional<Color> FindTournamentsColor(const std::string& key);

/// One graphic coloured by a theme key; without `useAlpha` the graphic keeps its own alpha.
struct ThemedColorData {
    Ref<Graphic> graphic;
    std::string key;
    bool useAlpha = true;
};

/// Colours its graphics from the tournament's theme, again whenever the game's theme changes.
class TournamentsThemedColorList final : public Component {
public:
    std::vector<ThemedColorData> elements;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void OnApply();

protected:
    void OnDestroy() override;

private:
    static void Apply(const ThemedColorData& element);

    bool _isInitialized = false;
};

/// The colours of one selection state.
struct TournamentsThemedButtonStateData {
    SelectionState state = SelectionState::Normal;
    float alpha = 1;
    std::vector<ThemedColorData> stateElements;
};

/// A button whose state colours come from the tournament's theme instead of a tint.
class TournamentsThemedStatesButton final : public engine::Button {
public:
    bool changeStateWithAnimation = true;
    float animationDuration = 0.3f;
    /// Also the colours of every state without its own entry.
    TournamentsThemedButtonStateData normalStateData;
    std::vector<TournamentsThemedButtonStateData> statesData;

    void Initialize();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyState(const TournamentsThemedButtonStateData& data, bool instant);
    void StopSequence();

    bool _isInitialized = false;
    int _state = -1;
    Sequence _sequence;
};

/// A label that mirrors itself for Arabic: its alignment, its x scale and pivot and, when asked, its x position.
class TournamentsSimpleLocalizedRichFont final : public Component {
public:
    explicit TournamentsSimpleLocalizedRichFont(bool needArabicScaleInverse = true, bool needInversePosition = false)
        : _needArabicScaleInverse(needArabicScaleInverse), _needInversePosition(needInversePosition) {}

    void Init() { OnLanguageChange(); }
    void OnLanguageChange();
    Label* TextField() const { return _textField; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _needArabicScaleInverse;
    bool _needInversePosition;
    bool _isInitialized = false;
    Ref<Label> _textField;
    Vec2 _defaultScale{1, 1};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    TextAlignment _defaultAnchor = TextAlignment::Center;
};

/// Nickname measuring and cutting, on the label's font, size and style.
struct TournamentsTextUtils {
    static int GetTextWidth(const Label* label, const std::string& text);
    /// The longest prefix that stays under `maxWidth` together with the postfix, then the postfix.
    static std::string GetTrunkedUsername(const std::string& text, const std::string& postfix, int maxWidth,
                                          const Label* label);
    static std::string GetTwoLinesUsername(const std::string& text);
    /// Whether "{0}" up to "{n-1}" are all in the text.
    static bool CheckMaskArguments(const std::string& text, int count);
};

struct TournamentAnimationUtils {
    /// A cubic-Bézier ease from (0, 0) to (1, 1).
    static Curve CreateCurve(float x1, float y1, float x2, float y2);
};

/// The module's animation curves.
namespace animations {
Curve EaseOut();
Curve EaseIn();
Curve DefaultCurve();
/// `DefaultAnimationCurve` of the module constants, which every rank change runs on.
Curve DefaultAnimationCurve();
/// `FlyGiftScaleChangeCurve` of the module constants: a gift's pop-in once its copy has landed.
Curve FlyGiftScaleChangeCurve();
}  // namespace animations

}  // namespace veltrix::tournaments
