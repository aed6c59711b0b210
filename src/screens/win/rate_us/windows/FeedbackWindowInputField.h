#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::screens {

/// The feedback text box. It grows with its text inside a scroller, which follows the caret.
class FeedbackWindowInputField final : public Component {
public:
    static ui::Element Template();

    /// The box cannot join Arabic or stack Thai letters, so it refuses them.
    static bool IsCharacterAllowed(char32_t character);

    void Init();
    void SetLocalization(const localization::LocalizationControllerBase& strings);
    void Subscribe(Callback<const std::string&> onTextChanged);
    void Unsubscribe();
    void ResizeInput();

    std::string Text() const { return _inputField->Text(); }
    bool WasCancelled() const { return _inputField->WasCanceled(); }

private:
    ui::Element Compose();
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnTextChanged(const std::string& text);

    void TrackSelection();
    void FollowScrollbar();
    /// Gives the number of lines that the scroller travels.
    int FollowCaret();
    Node* ScrollbarNode() const { return _scrollRect->GetScrollbar(Axis::Vertical)->GetNode(); }

    Ref<InputField> _inputField;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _topFade;
    Ref<Node> _bottomFade;
    Ref<Node> _selectedObject;
    std::string _savedText;
    int _maxVisibleLinesCount = 0;
    int _caretPosition = 0;
    bool _needApplyCaretPosition = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::screens
