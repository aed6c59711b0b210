#pragma once

#include "liveops/awards/screen/AwardsWindowContent.h"
#include "ui/framework/Windows.h"

namespace veltrix::awards {

/// What the opener of the awards window gives it.
struct AwardsScreenData {
    /// A back arrow in the header; else a Done button.
    bool IsBackButtonType = false;
    /// Back, downwards, unless set.
    ui::TransitionPtr CloseTransition;
};

/// The header's back arrow or Done button.
class AwardsHeaderPanel final : public Component {
public:
    static ui::Element Template();

    void Setup(bool useBackButton);
    engine::Button* BackButton() const { return _backButton; }
    engine::Button* DoneButton() const { return _doneButton; }

private:
    ui::Element Compose();

    Ref<engine::Button> _backButton;
    Ref<engine::Button> _doneButton;
};

/// The trophy collection as a window: full screen on phones, a card on tablets.
class AwardsScreenVc final : public ui::AbstractWindowViewController, public ui::IOpen<AwardsScreenData> {
public:
    static constexpr const char* kScreenId = "awards_screen";

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(AwardsScreenData data) override;

    AwardsWindowContent& Content() const { return *_content; }
    AwardsHeaderPanel& Header() const { return *_header; }
    /// The close buttons' and the back key's action.
    void OnDone();

protected:
    void OnInit() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

private:
    ui::Element Compose();

    Ref<AwardsHeaderPanel> _header;
    Ref<AwardsWindowContent> _content;
    Ref<AwardsManager> _awardsManager;
    AwardsScreenData _data;
};

}  // namespace veltrix::awards
