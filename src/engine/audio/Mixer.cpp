/*
 * Mixes voices into a mono buffer, steered by commands from another thread. `Start`, `Stop` and
 * the like post to a ring; `Mix` applies what has been posted, adds up the voices and limits the
 * sum. Two counters order the threads' access to the ring, and the voices are touched by `Mix` and
 * its helpers alone, so they need no lock. Levels bypass the ring as atomics.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/AppScoped.h"

namespace hh {
namespace {

enum Parameter { Master, Music, Effects };

constexpr float kGlidePerSample = 1.0f / 220;  // full level to silence in 5 ms

AppScoped<Mixer> g_Main;

Parameter ParameterNamed(std::string_view name) {
    if (name == "masterVol") return Master;
    if (name == "musicVol") return Music;
    if (name == "sfxVol") return Effects;
    throw std::invalid_argument(std::string("The mixer has no parameter ").append(name));
}

// 20 dB gives a gain of 10 and -20 dB gives 0.1; the floor is cut to true silence rather than
// 0.0001.
float ToGain(float decibels) { return decibels <= Mixer::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

/// Leaves ordinary levels alone and bends louder ones, so that a pile of sounds never reaches full scale.
float SoftLimit(float sample) {
    constexpr float kKnee = 0.7f;
    constexpr float kRoom = 0.28f;
    // Beyond the knee the curve nears 0.7 + 0.28 = 0.98: an input of 1.5 comes out at about 0.91.
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * over / (over + kRoom), sample);
}

}  // namespace

Mixer& Mixer::Main() { return *g_Main; }

void Mixer::SetFloat(std::string_view parameter, float decibels) {
    // `clamp` would let a NaN through to the gains, so it becomes 0 dB.
    m_Decibels[ParameterNamed(parameter)] = std::isnan(decibels) ? 0 : std::clamp(decibels, kSilentDecibels, 20.0f);
}

float Mixer::GetFloat(std::string_view parameter) const { return m_Decibels[ParameterNamed(parameter)]; }

Mixer::VoiceId Mixer::Start(const AudioClip& clip, MixerGroup group, float volume, float pitch, bool loop) {
    if (onStart) onStart(clip);
    Post({Command::Kind::Start, {++m_LastId, &clip, group, volume, pitch, loop}});
    return m_LastId;
}

void Mixer::SetVolume(VoiceId voice, float volume) { Post({Command::Kind::Volume, {.id = voice, .volume = volume}}); }

void Mixer::SetPaused(VoiceId voice, bool paused) { Post({Command::Kind::Pause, {.id = voice, .paused = paused}}); }

void Mixer::Stop(VoiceId voice) { Post({Command::Kind::Stop, {.id = voice}}); }

// The ring only fills when nothing plays the mixer, and then nobody misses a dropped command.
void Mixer::Post(const Command& command) {
    const std::size_t posted = m_Posted.load(std::memory_order_relaxed);
    // The counters run on past the ring's size, so a difference of 512 means full and 0 means
    // empty.
    if (posted - m_Applied.load(std::memory_order_acquire) == m_Commands.size()) return;
    m_Commands[posted % m_Commands.size()] = command;
    // Published after the slot is written, so the audio thread can't read half a command.
    m_Posted.store(posted + 1, std::memory_order_release);
}

void Mixer::Apply(const Command& command) {
    if (command.kind == Command::Kind::Start) {
        // A free voice has the id 0; failing that, the oldest gives way.
        *std::ranges::min_element(m_Voices, {}, &Voice::id) = command.voice;
        return;
    }
    const auto voice = std::ranges::find(m_Voices, command.voice.id, &Voice::id);
    if (voice == m_Voices.end()) return;
    if (command.kind == Command::Kind::Volume) voice->volume = command.voice.volume;
    if (command.kind == Command::Kind::Pause) voice->paused = command.voice.paused;
    if (command.kind == Command::Kind::Stop) voice->stopping = true;
}

void Mixer::Mix(std::span<float> output) {
    const std::size_t posted = m_Posted.load(std::memory_order_acquire);
    for (std::size_t i = m_Applied.load(std::memory_order_relaxed); i < posted; ++i)
        Apply(m_Commands[i % m_Commands.size()]);
    // Frees the slots only once their commands are applied; until then `Post` must not reuse them.
    m_Applied.store(posted, std::memory_order_release);

    std::ranges::fill(output, 0.0f);
    for (Voice& voice : m_Voices) {
        if (voice.id != 0) MixVoice(voice, output);
    }
    std::ranges::transform(output, output.begin(), SoftLimit);
}

void Mixer::MixVoice(Voice& voice, std::span<float> output) const {
    const bool silenced = voice.paused || voice.stopping;
    const float groupGain = ToGain(m_Decibels[voice.group == MixerGroup::Music ? Music : Effects]);
    const float wanted = silenced ? 0 : voice.volume * groupGain * ToGain(m_Decibels[Master]);
    if (voice.position == 0) voice.gain = wanted;  // a clip brings its own attack

    const AudioClip& clip = *voice.clip;
    const std::size_t count = clip.samples.size();
    const auto length = static_cast<double>(count);
    for (float& mixed : output) {
        // Keeping the remainder holds the loop's timing: 100.5 in a clip of 100 samples goes on
        // from 0.5. An empty clip fails this test and ends below.
        if (voice.position >= length && voice.loop && length > 0) voice.position = std::fmod(voice.position, length);
        // A stopped voice plays on until its gain has glided to zero, then frees its place by
        // going back to id 0.
        if (voice.position >= length || (voice.stopping && voice.gain == 0)) {
            voice = {};
            return;
        }
        // Returns with the position kept, so resuming goes on from here.
        if (voice.paused && voice.gain == 0) return;

        const auto index = static_cast<std::size_t>(voice.position);
        const float sample = clip.Sample(index);
        // The last sample has no successor, so it is blended with itself.
        const float next = clip.Sample(std::min(index + 1, count - 1));
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        voice.gain += std::clamp(wanted - voice.gain, -kGlidePerSample, kGlidePerSample);
        mixed += (sample + (next - sample) * fraction) * voice.gain;
        voice.position += voice.pitch;
    }
}

}  // namespace hh
