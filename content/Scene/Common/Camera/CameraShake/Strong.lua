return Object "Strong" {
  CameraShake { _moveExtents = { 20, 26, 0 }, _rotateExtents = { 0, 0, 0.8 }, _speed = 18, _duration = 0.4 },
}
