-- The power numbers of a duel's result: both climb and waver, then each adds its share of the rest.
-- Two of these seconds pass each second.
return Asset {
  _openingMoveCurve = { { 0, 0, 1, 1 }, { 0.6, 0.42, 0, 0 }, { 1, 0.28, 0, 0 }, { 1.4, 0.46, 0, 0 }, { 1.8, 0.31, 0, 0 } },
  _fixResultMoveCurve = { { 0, 0, 1.6, 1.6 }, { 0.9, 0.7, 0, 0 }, { 1.7, 0.7, 0, 0 } },
}
