return Object "Light" {
  CameraShake { _noise = "Sin", _moveExtents = { 1, 5, 0 }, _speed = 55, _duration = 0.2 },
}
