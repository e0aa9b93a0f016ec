return Object "FixFrameChecker" { FixFrameChecker {} }
