#include "engine/services/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/services/Resources.h"
#include "engine/services/audio/AudioDevice.h"

namespace Kovra::Engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file)
    : _path(std::move(path)), _file(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto clip = std::make_shared<AudioClip>(std::string(path), Resources::FilePath(path));
    AudioDevice::Get().Expect(clip);
    return clip;
}

void AudioClip::CheckKind() const {
    if (_file.extension() != ".ogg") throw Error("{} is not a sound", _path);
}

float AudioClip::Length() const {
    if (!_length) {
        CheckKind();
        constexpr int AllStreams = -1;
        OggVorbis_File ogg;
        if (ov_fopen(_file.c_str(), &ogg) != 0) throw Error("Can't read {} as Ogg Vorbis", _path);
        _length = static_cast<float>(ov_time_total(&ogg, AllStreams));
        ov_clear(&ogg);
    }
    return *_length;
}

}  // namespace Kovra::Engine
