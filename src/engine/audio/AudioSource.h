#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace hh {

/// Plays one clip at a time, the same from anywhere in the scene. Sound ignores the time scale.
class AudioSource : public Component {
public:
    /// Read by `Play`.
    AudioClipPtr clip;
    MixerGroup group = MixerGroup::Effects;
    float pitch = 1;
    bool loop = false;

    float Volume() const { return m_Volume; }
    /// 0..1; also changes what is playing.
    void SetVolume(float volume);

    /// From the beginning, cutting off what this source was playing.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    Mixer::VoiceId m_Voice = 0;
    float m_Volume = 1;
    float m_SecondsLeft = 0;  // kept here, so that the rules never depend on the audio thread's pace
    bool m_Paused = false;
};

}  // namespace hh
