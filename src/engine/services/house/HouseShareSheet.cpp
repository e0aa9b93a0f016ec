#include "engine/services/house/HouseShareSheet.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/assets/Texture.h"
#include "engine/services/Files.h"
#include "engine/services/Platform.h"
#include "engine/services/Png.h"
#include "engine/services/house/HouseOverlay.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra::Engine {
namespace {

std::shared_ptr<Sprite> TryReadPicture(const std::filesystem::path& file) {
    if (file.empty()) return nullptr;
    try {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Png::Decode(Files::Read(file))));
    } catch (const Error& error) {
        Log::Warning("Sharing without the picture: {}", error.what());
        return nullptr;
    }
}

}  // namespace

void HouseShareWindow::Describe(Fields& fields) {
    fields("message", _message);
    fields("picture", _picture);
    fields("savedAt", _savedAt);
    fields("withPicture", _withPicture);
    fields("withoutPicture", _withoutPicture);
    fields.Method("Close", this, &HouseShareWindow::Close);
}

void HouseShareWindow::Present(const std::string& message, const std::filesystem::path& image) {
    _message->Value = message;
    _picture->Sprite = TryReadPicture(image);
    _savedAt->Value = image.string();
    _withPicture->SetActive(_picture->Sprite != nullptr);
    _withoutPicture->SetActive(_picture->Sprite == nullptr);
}

void HouseShareSheet::Open(const std::string& text, const std::string& link,
                           const std::filesystem::path& image) {
    const std::string message = link.empty() ? text : text + "\n" + link;
    Platform::Get().SetClipboardText(message);
    if (!_window) _window = OpenHouseOverlay<HouseShareWindow>("Scene/House/ShareSheet");
    _window->Present(message, image);
}

}  // namespace Kovra::Engine
