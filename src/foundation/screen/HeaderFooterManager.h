#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// Keeps the bars above and below the safe area, which are its object's content, through every
/// scene.
class HeaderFooterManager : public SingletonComponent<HeaderFooterManager> {};

}  // namespace Kovra
