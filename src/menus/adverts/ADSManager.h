#pragma once

#include <string>

#include "foundation/singletons/Singleton.h"

namespace Kovra {

/// Starts the video-advert network when it is made.
class ADSManager : public Singleton<ADSManager> {
public:
    static constexpr bool IsTestMode = false;

    ADSManager();

    /// The setting "GameID".
    const std::string GameID;
};

}  // namespace Kovra
