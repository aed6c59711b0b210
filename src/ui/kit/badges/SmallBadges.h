#pragma once

#include "engine/ui/Ui.h"

// The notification marks of the menus. All start hidden.
namespace veltrix::kit {

/// A plain dot.
class BadgeTiny : public Component {
public:
    static ui::Element Template();

    bool IsShown() const { return _isShown; }
    virtual void Show();
    virtual void Hide();

protected:
    Ref<Node> _content;

private:
    bool _isShown = false;
};

/// Any of the marks that can carry a text.
class BadgeSmallBase : public BadgeTiny {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

/// A pill as wide as its text.
class BadgeSmall : public BadgeSmallBase {
public:
    static ui::Element Template(float minWidth = 19);

    std::string Text() const override { return _text->Text(); }
    void SetText(std::string text) override;
    void Show() override;

private:
    void UpdateWidth();

    Ref<Label> _text;
    float _minWidth = 0;
};

/// The pill for a short text, and the dot for none or a long one.
class BadgeTinySmall : public BadgeSmallBase {
public:
    static ui::Element Template(size_t maxCharacters = 2);

    std::string Text() const override { return _badgeSmall->Text(); }
    void SetText(std::string text) override;
    void Show() override;
    void Hide() override;

private:
    void ChooseBadge();

    Ref<BadgeTiny> _badgeTiny;
    Ref<BadgeSmall> _badgeSmall;
    size_t _maxCharacters = 0;
};

}  // namespace veltrix::kit
