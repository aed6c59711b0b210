#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "liveops/banners/views/IBannerView.h"

namespace veltrix::banners {

enum class BannerViewState : int32_t { Undefined, Showing, Shown, Hiding, Hidden, Destroying };

/// A holder plays one move and one other animation at a time; a new one ends the one before it, completed if asked.
class QuilBannerAnimations {
public:
    bool IsAnimated() const { return _moveSequence.IsActive() || _animationSequence.IsActive(); }
    const Sequence& MoveSequence() const { return _moveSequence; }
    const Sequence& AnimationSequence() const { return _animationSequence; }

    void Move(Sequence sequence, bool completeOld) { Replace(_moveSequence, std::move(sequence), completeOld); }
    void Animate(Sequence sequence, bool completeOld) { Replace(_animationSequence, std::move(sequence), completeOld); }
    void ForceKill(bool complete);
    void Dispose() { ForceKill(false); }

private:
    static void Replace(Sequence& slot, Sequence sequence, bool completeOld);

    Sequence _moveSequence;
    Sequence _animationSequence;
    /// A completion run by `ForceKill` may dispose these same animations; that inner kill is ignored, so the other
    /// sequence is still completed as asked.
    bool _isKillingSequences = false;
};

/// The frame around one banner's view, which the carousel moves, scales and fades.
class QuilBannerHolder final : public Component {
public:
    /// An unseen frame, anchored at the left middle of its parent, with the content rectangle inside it.
    static ui::Element Template();
    /// One from the template, at that size, for that banner.
    static QuilBannerHolder& Create(Node& parent, Vec2 size, BannerCreationData creationData);

    /// Takes the view's item id at every call; the view is kept from the first, and the holder goes when it does.
    void Initialize(IBannerView& view);

    /// The item id of the banner that the view last brought.
    int32_t ItemId() const { return _itemId; }
    bool IsInitialized() const { return _isInitialized; }

    IBannerView* BannerView() const { return _bannerView; }
    const BannerCreationData& CreationData() const { return _creationData; }
    void SetCreationData(BannerCreationData creationData) { _creationData = std::move(creationData); }
    void SetEnabled(bool isEnabled) { GetNode()->SetActive(isEnabled); }
    /// Holds the view, and shrinks when it is pressed.
    Node* ContentRt() const { return _contentRt; }
    CanvasGroup* Group() const { return _canvasGroup; }

    BannerViewState currentState = BannerViewState::Undefined;
    /// Its place in the carousel.
    int index = 0;
    QuilBannerAnimations animations;
    /// Kept for the host; the carousel keeps focus on the view itself.
    bool nearFocus = false;
    /// Set when the first view is kept.
    bool isViewCreated = false;
    Event<QuilBannerHolder&> OnBeforeDestroy;

private:
    void Build();
    void OnDestroy() override;

    BannerCreationData _creationData;
    int32_t _itemId = 0;
    bool _isInitialized = false;
    Ref<Node> _contentRt;
    Ref<CanvasGroup> _canvasGroup;
    Ref<IBannerView> _bannerView;
};

using BannerHolders = std::vector<Ref<QuilBannerHolder>>;

/// Makes the frame of one banner.
class IBannerHolderFactory {
public:
    virtual ~IBannerHolderFactory() = default;
    /// Null when no holder can be made.
    virtual QuilBannerHolder* GetBannerHolder(Node& parent, Vec2 size) = 0;
    virtual void Dispose() = 0;
};

/// Builds a copy of its template, which carries the holder on its root.
class BannerHolderFactory final : public IBannerHolderFactory {
public:
    explicit BannerHolderFactory(ui::Element holderTemplate = QuilBannerHolder::Template())
        : _holderTemplate(std::move(holderTemplate)) {}

    QuilBannerHolder* GetBannerHolder(Node& parent, Vec2 size) override;
    void Dispose() override {}

private:
    ui::Element _holderTemplate;
};

}  // namespace veltrix::banners
