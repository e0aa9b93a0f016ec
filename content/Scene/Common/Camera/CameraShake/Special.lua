return Object "Special" {
  CameraShake { _moveExtents = { 34, 44, 0 }, _rotateExtents = { 0, 0, 2 }, _speed = 20, _duration = 0.7 },
}
