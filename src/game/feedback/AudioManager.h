#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// Plays every sound of the game. Clips are named by their file in assets/Audio/.
class AudioManager : public KOB_JY_Singleton<AudioManager>, public IInitCallBack {
public:
    enum class SourceType { Music, SFX };

    /// Settings: 1 for muted, and two levels in decibels.
    static constexpr std::string_view kMuteKey = "MuteToggle";
    static constexpr std::string_view kMusicVolumeKey = "MusicVolume";
    static constexpr std::string_view kEffectsVolumeKey = "SFXVolume";

    int InitialPoolSize = 10;

    void Init(Action callBack) override;
    /// Gives the mixer the stored volumes and the mute switch.
    static void InitSoundVolumes();

    /// On a source of its own, which is the caller's only until the sound ends. Null if there is no such clip.
    AudioSource* PlayAudioClip(std::string_view clipName, float volume = 1, float pitch = 1, bool isLoop = false,
                               bool isFadeIn = false, Ease fadeType = Ease::Linear, float delay = 0);
    AudioSource* PlayAudioClip(const AudioClipPtr& clip, float volume = 1, float pitch = 1, bool isLoop = false,
                               bool isFadeIn = false, Ease fadeType = Ease::Linear, float delay = 0);
    /// On the one source that rapid effects share, cutting off the one before.
    void PlayFrequentFXClip(std::string_view clipName, float volume = 1, float pitch = 1, bool isLoop = false);

    /// Not started: pass it to `PlayAudioSource`.
    AudioSource& GetNewAudioSourceWithClip(std::string_view clipName, bool isLoop = false);
    void PlayAudioSource(AudioSource& source);
    void StopAudioSource(AudioSource& source, float fadeDuration);

    /// Both call back at once if a stop is already in progress.
    void StopAllAudio(Action callback = {});
    void StopMusic(Action callback = {});

    void PauseAllAudio();
    void ResumeAllAudio();
    bool GetPauseStateOf(const AudioSource& source) const;
    /// Silence the effects, and bring the stored volumes back.
    static void OnGamePaused();
    static void OnGameResumed() { InitSoundVolumes(); }

    void PlayPlayList(std::vector<AudioClipPtr> clips, float volume, bool isLoop, bool isRandom);
    void StopPlayList(Action callback = {});
    static void RandomizePlaylist(std::vector<AudioClipPtr>& clips);
    /// Multiplies the music's volume.
    void SetMusicVolume(float percent);
    bool IsMusicPlaying() const { return playListSource && playListSource->IsPlaying(); }

private:
    using Sources = std::vector<Ref<AudioSource>>;

    void SubscribeToGame();
    const AudioClipPtr& FindClip(std::string_view clipName);
    AudioSource& AddSource();
    AudioSource& TakeSource(SourceType type, bool isLoop);
    void ReturnSource(AudioSource& source);
    void Silence(AudioSource& source);
    /// Marks a stop as in progress from now until `afterMusic` calls `done`.
    void Stop(Action callback, const std::function<void(const Action& done)>& afterMusic);
    bool IsSounding(const AudioSource& source) const { return source.IsPlaying() || GetPauseStateOf(source); }
    static Tween Fade(AudioSource& source, float volume, float seconds);

    Routine PlayUntilDone(Ref<AudioSource> source, float delay);
    Routine RunPlayList(std::vector<AudioClipPtr> clips, bool isLoop);

    Ref<AudioSource> frequentFXSource;
    Sources audioSourcePool;  // idle
    Sources playingSources;   // looping ones too
    Sources pausedStateList;
    Ref<AudioSource> playListSource;
    RoutineHandle m_PlayListRoutine;
    std::map<std::string, AudioClipPtr, std::less<>> soundCache;  // misses too
    bool isBusyStoppingAudioSources = false;
};

}  // namespace hh
