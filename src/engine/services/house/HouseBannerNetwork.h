#pragma once

#include "engine/core/Component.h"
#include "engine/services/adverts/BannerNetwork.h"

namespace Kovra::Engine {

/// Stands in for a banner network: every banner is the game's own, and loads in a frame.
class HouseBannerNetwork : public BannerNetwork {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<BannerView> CreateView(const std::string& adUnitId,
                                           BannerPosition position) override;
};

/// A view that shows the template "Scene/House/Banner".
class HouseBannerView : public BannerView, public Referable {
public:
    explicit HouseBannerView(BannerPosition position);
    ~HouseBannerView() override;

    void Load() override;
    void Show() override;
    void Hide() override;

private:
    Ref<class HouseBanner> _banner;
};

/// The strip of a house banner on the screen.
class HouseBanner : public Component {
public:
    void Describe(Fields& fields) override;

    void Attach(HouseBannerView& view, BannerPosition position);
    Routine Load();
    void SetShown(bool isShown);

private:
    void Open();

    Ref<RectTransform> _strip;
    Ref<HouseBannerView> _view;
};

}  // namespace Kovra::Engine
