#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/render/assets/Sprite.h"
#include "engine/services/Resources.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {

/// The digit pictures, of any of the game's digit sets, that can be seen under the object, from
/// left to right.
inline std::string SeenDigits(const SceneObject& object) {
    std::multimap<float, char> seen;
    for (const Ref<Image>& image : object.GetComponentsInChildren<Image>()) {
        const bool isSeen = image->IsActiveAndEnabled() && image->Color.a > 0.5f &&
                            image->Object().WorldScale().x > 0;
        for (char digit = '0'; isSeen && digit <= '9'; ++digit) {
            for (const std::string_view set : {"Art/Digits", "Art/Digits/Chain"}) {
                if (image->Sprite == Resources::Load<Sprite>(fmt::format("{}/{}", set, digit)))
                    seen.emplace(image->Object().Position().x, digit);
            }
        }
    }
    std::string digits;
    for (const auto& [x, digit] : seen) digits += digit;
    return digits;
}

}  // namespace Kovra
