/*
 * Ties scene objects to small services: a button reference for the title's processor, a web
 * address passed on to the platform, and a version label filled once at Start, by which time its
 * reference must be set.
 */
#include "menus/title/TitleWidgets.h"

#include "engine/core/Fields.h"
#include "engine/services/Platform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Version.h"

namespace Kovra {

void EndlessGameStartButtonUI::Describe(Fields& fields) {
    fields("_gameStartButton", _gameStartButton);
}

void OpenUrlUI::Describe(Fields& fields) {
    fields.Method("OpenURL", this, &OpenUrlUI::OpenURL);
}

void OpenUrlUI::OpenURL(const std::string& url) {
    Platform::Get().OpenUrl(url);
}

void VersionUI::Describe(Fields& fields) {
    fields("_versionText", _versionText);
}

void VersionUI::Start() {
    _versionText->Value = Version::ClientVersionString();
}

}  // namespace Kovra
