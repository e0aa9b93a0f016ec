return Object "EndlessShake" {
  CameraShake { _shake = "Constant", _moveExtents = { 10, 10, 0 }, _speed = 10, _duration = -1 },
}
