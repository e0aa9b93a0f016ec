return Object "BannerADSManager" { BannerADSManager {} }
