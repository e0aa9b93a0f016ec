return Object "TitleBanner" {
  BannerNetAdsBanner { _showSceneID = "StandAloneTitle", _position = "Bottom" },
}
