#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Ui.h"

namespace veltrix::tournaments {

class TournamentsLocalizationController;

/// The notice under the leaderboards' tab bar while the server is on maintenance.
class LeaderboardsMaintenancePanel final : public Component {
public:
    static constexpr float kMinTextHeight = 54;
    static constexpr float kInnerOffsetsY = 24;
    /// The panel's width on a tablet, which centres it.
    static constexpr float kTabletWidth = 560;

    static ui::Element Template();

    Node* Rt() const { return GetNode(); }
    /// Lays the panel out under the top of its parent; gives its height.
    float Configure(float widthLimit);
    float TotalHeight() const { return _totalHeight; }

private:
    Ref<Label> _text;
    float _totalHeight = 0;
};

/// The win-screen widget's block that stands for its progress while the server is on maintenance.
class WidgetActiveStateMaintenanceContent final : public Component {
public:
    static constexpr float kMinHeight = 66;
    static constexpr float kPaddingY = 11;
    static constexpr float kSpacingY = 4;
    static constexpr float kTextsTopBottomOffset = 2;

    static ui::Element Template();

    void Initialize(const TournamentsLocalizationController* localization) { _localization = localization; }
    void SetActive(bool active) { GetNode()->SetActive(active); }
    void UpdateTexts();
    void UpdateLayout();
    float GetPreferredHeight() const;
    float GetHeight() const;

private:
    Ref<Label> _header;
    Ref<Label> _description;
    const TournamentsLocalizationController* _localization = nullptr;
};

}  // namespace veltrix::tournaments
