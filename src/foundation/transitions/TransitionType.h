#pragma once

namespace Kovra {

/// How the screen is covered during a scene change. With `None` the scene loads in plain view.
enum class TransitionType { AlphaFade, ScaleFade, None };

}  // namespace Kovra
