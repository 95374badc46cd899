/*
 * Plays a clip through one mixer voice and counts down its remaining real time in `OnUpdate`. A
 * count above zero means that the voice is still this source's to command, and pausing freezes the
 * count.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace hh {

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (m_SecondsLeft > 0) Mixer::Main().SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    const float rate = std::max(pitch, 0.01f);
    m_Voice = Mixer::Main().Start(*clip, group, m_Volume, rate, loop);
    // A 2 s clip at pitch 2 lasts 1 s. A loop's infinity never counts down, so it plays until
    // `Stop`.
    m_SecondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->Seconds() / rate;
}

void AudioSource::Stop() {
    if (m_SecondsLeft > 0) Mixer::Main().Stop(m_Voice);
    m_SecondsLeft = 0;
    m_Paused = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_Paused = true;
    Mixer::Main().SetPaused(m_Voice, true);
}

void AudioSource::Resume() {
    if (std::exchange(m_Paused, false)) Mixer::Main().SetPaused(m_Voice, false);
}

bool AudioSource::IsPlaying() const { return m_SecondsLeft > 0 && !m_Paused; }

void AudioSource::OnUpdate() {
    if (IsPlaying()) m_SecondsLeft -= Time::UnscaledDelta();
}

}  // namespace hh
