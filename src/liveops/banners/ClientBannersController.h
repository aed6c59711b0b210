#pragma once

#include "engine/base/OrderedMap.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/banners/carousel/BannerAnimator.h"
#include "liveops/banners/carousel/FocusStateController.h"

namespace veltrix::banners {

/// A missing animator or comparer is replaced by the default one; without a holder factory the carousel stays
/// uninitialised.
struct ClientBannersControllerData {
    std::vector<Ref<IBannersProvider>> providers;
    std::shared_ptr<BannerAnimator> animator = std::make_shared<BannerAnimator>();
    BannerComparer bannerComparer = OrderComparer();
    std::shared_ptr<IBannerHolderFactory> bannerHolderFactory = std::make_shared<BannerHolderFactory>();
};

struct BannersShowData {
    int snapIndex = 0;
    ScrollManner manner;
};

/// The main menu's carousel. Its owner calls `Initialize`, then on each showing `OnScreenShown`,
/// `OnOrientationChanged`, `ShowBanners` and `OnSubscribe`, and their opposites on each hiding.
class ClientBannersController final : public Component {
public:
    /// As high as a banner, and as wide as it is given room.
    static ui::Element Template(DeviceSpecificBannersLayoutSettings layout = DefaultLayout());
    static DeviceSpecificBannersLayoutSettings DefaultLayout();

    explicit ClientBannersController(DeviceSpecificBannersLayoutSettings layout) : _layoutSettings(std::move(layout)) {}

    void Initialize(ClientBannersControllerData data);
    void Dispose();

    /// The first call with the screen visible starts listening to the providers; later ones only scroll.
    void ShowBanners(const std::optional<BannersShowData>& showData = {});
    /// While the screen is hidden, show requests wait and hide requests do not.
    void OnScreenShown();
    void OnScreenHidden();
    void OnSubscribe();
    void OnUnsubscribe();
    void OnOrientationChanged();
    /// The older form of a provider's hide request.
    void OnHideRequest(QuilBannerId id) { OnHideRequest(id.ToQuilId()); }
    /// Raises `BeforeHolderDestroy`.
    void OnBeforeHolderDestroy(QuilBannerHolder& holder) { BeforeHolderDestroy.Raise(holder); }

    const OrderedMap<core::QuilId, Ref<QuilBannerHolder>>& ActiveBanners() const { return _banners; }
    const OrderedMap<core::QuilId, BannerCreationData>& PendingBanners() const { return _pendingShowRequests; }
    BannersScrollController& ScrollController() const { return *_scrollController; }

    Event<QuilBannerHolder&> BeforeHolderDestroy;
    /// A banner has come into focus or left it.
    Event<QuilBannerHolder&> NearFocus;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }
    void OnRectSizeChanged() override { OnOrientationChanged(); }

    void ShowRequest(const BannerCreationData& request);
    void OnShowRequest(const BannerCreationData& request, bool isInitial);
    QuilBannerHolder* GetOrCreateHolder(const BannerCreationData& request);
    void OnCompleteBannerShow(QuilBannerHolder& holder);
    void OnHideRequest(core::QuilId id);
    /// The by-id form, which is the one subscribed to the providers.
    IBannersProvider::HideByIdHandler HideByIdHandler() {
        return {this,
                static_cast<void (ClientBannersController::*)(core::QuilId)>(&ClientBannersController::OnHideRequest)};
    }
    void OnCompleteBannerHide(QuilBannerHolder& holder);
    void OnHolderDestroy(QuilBannerHolder& holder);
    void DestroyHolderNode(QuilBannerHolder& holder);
    void UpdateScrollEnable();
    void UpdateFocusStates();
    bool IsCurrent(const QuilBannerHolder& holder) const;
    BannerHolders HoldersWithViews() const;
    bool IsInitialized() const { return _registry != nullptr; }

    DeviceSpecificBannersLayoutSettings _layoutSettings;
    Ref<BannersScrollController> _scrollController;
    ClientBannersControllerData _data;
    std::unique_ptr<BannersRegistry> _registry;
    std::unique_ptr<LayoutApiMarkup> _markup;
    std::unique_ptr<LayoutApiPositions> _positions;
    /// Made at the first initialisation and kept.
    std::unique_ptr<FocusStateController> _focusStateController;
    /// A holder leaves this as soon as its hide is asked for.
    OrderedMap<core::QuilId, Ref<QuilBannerHolder>> _banners;
    OrderedMap<core::QuilId, BannerCreationData> _pendingShowRequests;
    bool _showPerformed = false;
    bool _isDisposed = false;
    bool _isSubscribed = false;
    bool _isScreenActive = false;
};

}  // namespace veltrix::banners
