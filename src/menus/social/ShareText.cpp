/*
 * Builds a share message from a text setting by filling in its placeholders, however often each
 * occurs.
 */
#include "menus/social/ShareText.h"

#include "engine/services/Settings.h"
#include "foundation/application/Version.h"

namespace Kovra {

namespace {

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // can't loop forever.
    for (auto at = text.find(placeholder); at != text.npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string ShareText(std::string_view setting) {
    std::string text = Engine::Settings::Text(setting);
    Replace(text, "@VERSION@", "ver." + Version::ClientVersionString());
    Replace(text, "@URL@", Engine::Settings::Text("SiteURL"));
    return text;
}

}  // namespace Kovra
