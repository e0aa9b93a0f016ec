#pragma once

#include <string>

#include "foundation/tables/LocalizeWordDataManager.h"

namespace Kovra {

enum class LocalizeType { JAPAN, ENGLISH, KORIAN };

/// Looks words up in the current language.
class LocalizeManager {
public:
    explicit LocalizeManager(LocalizeType type) : CurrentLocalizeType(type) {}

    /// Empty for an ID that the table doesn't have.
    std::string GetWord(const std::string& id) const;

    LocalizeType CurrentLocalizeType;
    LocalizeWordDataManager DataManager;
};

}  // namespace Kovra
