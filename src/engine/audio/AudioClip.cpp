/*
 * Turns WAV resources into clips of 16-bit samples. `Load` answers from the cache when it can, and
 * otherwise reads the file, has it decoded and checked, and stores the result. The cache shares
 * ownership of its clips, which keeps them alive for voices that hold a bare pointer.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <map>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/AppScoped.h"
#include "engine/core/Errors.h"
#include "engine/core/Resources.h"

namespace hh {
namespace {

AppScoped<std::map<std::string, AudioClipPtr, std::less<>>> g_Clips;

std::vector<std::int16_t> DecodeWav(const std::string& file, const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // A cut file would otherwise play what is left of it without a word.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        throw AssetError(file, SDL_GetError());
    }
    // Takes over SDL's buffer at once, so that the throw below frees it as well.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != Mixer::kSampleRate) {
        throw AssetError(file, "must be 16-bit mono at 44100 Hz");
    }
    // `size` is in bytes: 88200 of them make 44100 samples, or one second.
    std::vector<std::int16_t> samples(size / sizeof(Sint16));
    std::memcpy(samples.data(), data, samples.size() * sizeof(Sint16));
    return samples;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    if (const auto found = g_Clips->find(path); found != g_Clips->end()) return found->second;
    const std::string file = std::string(path) + ".wav";
    const auto bytes = Resources::TryRead(file);
    if (!bytes) return nullptr;
    // `rfind` gives `npos` for a path without a slash, and adding 1 wraps to 0, which keeps the
    // whole path.
    AudioClip clip{std::string(path.substr(path.rfind('/') + 1)), DecodeWav(file, *bytes)};
    return (*g_Clips)[std::string(path)] = std::make_shared<const AudioClip>(std::move(clip));
}

float AudioClip::Seconds() const { return static_cast<float>(samples.size()) / Mixer::kSampleRate; }

}  // namespace hh
