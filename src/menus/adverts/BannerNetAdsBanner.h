#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/adverts/BannerNetwork.h"
#include "foundation/scenes/SceneType.h"

namespace Kovra {

/// One screen's banner. It is requested when first shown, and one that arrives after its screen
/// has been left is never seen.
class BannerNetAdsBanner : public Component {
public:
    /// Show the banner once it has loaded.
    bool ShowRequest = false;
    /// A hide that waits for the banner to load.
    bool HideRequest = false;

    void Describe(Fields& fields) override;

    SceneType ShowSceneID() const { return _showSceneID; }
    /// The setting named for the screen, such as "MissionListAdUnitID", or else the template's own.
    std::string GetAdID() const;

    void ShowBanner();
    void HideBanner();

protected:
    void Update() override;
    void OnDestroy() override { _bannerView.reset(); }

private:
    void RequestBanner(bool showAfterLoad);
    void OnLoaded();
    void ShowView();

    SceneType _showSceneID = SceneType::AreaCutScene;
    BannerPosition _position = BannerPosition::Bottom;
    Vector2 _size{600, 200};
    std::unique_ptr<BannerView> _bannerView;
    std::string _androidAdUniqueID;
    std::string _iosUniqueAD;
    bool _isLoadedBanner = false;
    bool _isShowingBanner = false;
};

}  // namespace Kovra
