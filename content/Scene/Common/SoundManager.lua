return Object "SoundManager" { SoundManager {} }
