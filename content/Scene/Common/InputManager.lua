return Object "InputManager" { InputManager {}, InputManagerEffect { _cacheCountMax = 3 } }
