#pragma once

#include "engine/core/Component.h"
#include "engine/services/share/ShareSheet.h"

namespace Kovra::Engine {

/// The window of the house share sheet.
class HouseShareWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Present(const std::string& message, const std::filesystem::path& image);
    void Close() { Destroy(&Object()); }

private:
    Ref<Text> _message;
    Ref<Image> _picture;
    Ref<Text> _savedAt;
    /// One of the two is shown, by whether there is a picture.
    Ref<SceneObject> _withPicture;
    Ref<SceneObject> _withoutPicture;
};

/// Stands in for a share sheet with the template "Scene/House/ShareSheet": it shows the picture,
/// says where that is saved, and copies the text to the clipboard.
class HouseShareSheet : public ShareSheet {
public:
    void Open(const std::string& text, const std::string& link,
              const std::filesystem::path& image) override;

private:
    Ref<HouseShareWindow> _window;
};

}  // namespace Kovra::Engine
