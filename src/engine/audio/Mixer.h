#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace hh {

enum class MixerGroup { Music, Effects };

/// Mixes the playing clips to mono. The game's thread posts commands to a fixed ring and the audio thread calls `Mix`,
/// which neither allocates nor waits.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kSilentDecibels = -80;

    using VoiceId = std::uint32_t;  // 0 is no voice

    static Mixer& Main();

    /// "masterVol", "musicVol" or "sfxVol", in decibels. Each starts at 0.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    /// `clip` must outlive the playing, as loaded clips do.
    VoiceId Start(const AudioClip& clip, MixerGroup group, float volume, float pitch, bool loop);
    void SetVolume(VoiceId voice, float volume);
    void SetPaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);

    /// Fills `output`. The only call for the audio thread.
    void Mix(std::span<float> output);

    /// Told of every start, on the game's thread.
    std::function<void(const AudioClip&)> onStart;

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        MixerGroup group = MixerGroup::Effects;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        float gain = 0;  // glides towards the wanted level, since a jump would click
        double position = 0;
    };

    struct Command {
        enum class Kind { Start, Volume, Pause, Stop } kind = Kind::Start;
        Voice voice;
    };

    void Post(const Command& command);
    void Apply(const Command& command);
    void MixVoice(Voice& voice, std::span<float> output) const;

    std::array<std::atomic<float>, 3> m_Decibels{};
    std::array<Command, 512> m_Commands;
    std::atomic<std::size_t> m_Posted = 0;
    std::atomic<std::size_t> m_Applied = 0;
    std::array<Voice, 48> m_Voices;
    VoiceId m_LastId = 0;
};

}  // namespace hh
