#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fwd.h"

namespace Kovra::Engine {

/// A sound or a piece of music in an Ogg Vorbis file. Loading one reads nothing yet, so a scene may
/// name as many as it likes, and a file of another kind fails only when it is played, as a damaged
/// one does.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file);

    static std::shared_ptr<AudioClip> Load(std::string_view path);

    /// The resource path.
    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    /// Throws, naming the clip, when the file is of another kind than Ogg Vorbis, which the mixer
    /// might otherwise play after all.
    void CheckKind() const;
    /// In seconds. Throws, naming the clip, when the file isn't Ogg Vorbis.
    float Length() const;

private:
    std::string _path;
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}  // namespace Kovra::Engine
