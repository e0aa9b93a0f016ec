/*
 * Looks the ID up first and picks the language after, so an unknown ID gives an empty string in
 * every language.
 */
#include "foundation/application/LocalizeManager.h"

namespace Kovra {

std::string LocalizeManager::GetWord(const std::string& id) const {
    const LocalizeWordDataParam* word = DataManager.GetParam(id);
    if (!word) return "";
    if (CurrentLocalizeType == LocalizeType::JAPAN) return word->Japan;
    if (CurrentLocalizeType == LocalizeType::ENGLISH) return word->English;
    return "not define data.";
}

}  // namespace Kovra
