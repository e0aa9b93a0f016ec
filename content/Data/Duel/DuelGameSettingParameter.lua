-- The duel's power gauge. Two of these seconds pass each second.
return Asset {
  _fullGaugeCurve = { { 0, 0, 0.3, 0.3 }, { 1, 1, 1.8, 1.8 } }, _toFullTime = 1.4,
  _serviceTime = 0.4,
  _emptyGaugeCurve = { { 0, 1, -1.8, -1.8 }, { 1, 0, -0.3, -0.3 } }, _toEmptyTime = 1,
  _gameTime = 8.4,
}
