return Object "MissionListBanner" {
  BannerNetAdsBanner { _showSceneID = "MissionList", _position = "Bottom" },
}
