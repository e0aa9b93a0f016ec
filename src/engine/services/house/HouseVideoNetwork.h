#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/services/adverts/BannerNetwork.h"
#include "engine/services/adverts/VideoNetwork.h"

namespace Kovra::Engine {

/// A short film of the game's own that covers the screen until it ends or is skipped.
class HouseVideo : public Component {
public:
    ShowResultCallback OnClosed;

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    void Skip() { Close(ShowResult::Skipped); }
    void Close(ShowResult result);

    float _seconds = 5;
    Ref<Image> _progress;
    Ref<Text> _countdown;
    float _elapsed = 0;
};

/// Stands in for a video network, with the placements "video", which shows the template
/// "Scene/House/Video", and "banner". Both are ready as soon as it is initialised.
class HouseVideoNetwork : public VideoNetwork {
public:
    void Initialize(const std::string&, bool) override { _isInitialized = true; }
    bool IsReady(const std::string& placement) const override;
    bool HasVideo(const std::string& placement) const override { return placement == "video"; }

    /// Fails while another video is showing.
    void ShowVideo(const std::string& placement, ShowResultCallback onClosed) override;
    void ShowBanner(const std::string& placement) override;
    void DestroyBanner() override { _banner.reset(); }

private:
    bool _isInitialized = false;
    Ref<HouseVideo> _video;
    std::unique_ptr<BannerView> _banner;
};

}  // namespace Kovra::Engine
