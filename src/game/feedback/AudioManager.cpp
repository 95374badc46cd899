/*
 * Plays effects and music on sources drawn from one pool. An effect takes a source, a routine
 * waits until it falls silent, and the source goes back; frequent effects share a separate source
 * instead, where each cuts off the last. Music runs from a playlist routine on a source of its own
 * and is faded out before another list starts. Lists of playing and paused sources tell stops and
 * pauses what to act on, and a busy flag keeps stops from overlapping. Init comes first: it fills
 * the pool and subscribes to the game's events.
 */
#include "game/feedback/AudioManager.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/storage/Settings.h"
#include "game/base/KOB_Utilities.h"
#include "game/flow/GameManager.h"
#include "game/runner/ComboScoreData.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"

namespace hh {
namespace {

constexpr float fadeOutDuration = 0.25f;
constexpr float fadeInDuration = 1;
// Comes to 1.25 s: the fade takes 0.25 s, and the rest leaves PlayUntilDone, which checks every
// half second, time to return the sources.
constexpr float kStopAllSeconds = fadeOutDuration + 1;
constexpr float kEffectCheckSeconds = 0.5f;
constexpr float kMusicCheckSeconds = 1;

/// Every sound that the game plays, so that a missing one stops start-up rather than leaving a silence.
constexpr std::string_view kClips[]{"BlockStop2", "ChaChing", "ColorChange", "GemExplode", "GemPickup", "LetterPickup",
                                    "Thud",       "UIClick",  "UIError",     "Welcome",    "Whoosh",    "WordComplete",
                                    "cheer",      "combo1",   "combo2",      "combo3",     "combo4",    "combo5"};

}  // namespace

void AudioManager::Init(Action callBack) {
    for (int i = 0; i < InitialPoolSize; ++i) audioSourcePool.emplace_back(AddSource());
    for (const std::string_view name : kClips) {
        // The check also fills the cache, so these clips needn't be loaded at their first play.
        if (!FindClip(name)) throw AssetError(fmt::format("Audio/{}.wav", name), "missing or unreadable");
    }
    InitSoundVolumes();
    // Setting the volumes again also brings back the effects that OnGamePaused silenced.
    Scenes::sceneLoaded.Subscribe(this, [](const std::string& /*scene*/) { InitSoundVolumes(); });
    SubscribeToGame();
    FinishInit(callBack);
}

void AudioManager::InitSoundVolumes() {
    Mixer& mixer = Mixer::Main();
    mixer.SetFloat("musicVol", Settings::GetFloat(kMusicVolumeKey));
    mixer.SetFloat("sfxVol", Settings::GetFloat(kEffectsVolumeKey));
    // Mute acts on the master alone and leaves the music and effects levels as stored. The values
    // are decibels, so 0 means unchanged, not silent.
    mixer.SetFloat("masterVol", Settings::GetInt(kMuteKey) == 1 ? Mixer::kSilentDecibels : 0);
}

void AudioManager::OnGamePaused() { Mixer::Main().SetFloat("sfxVol", Mixer::kSilentDecibels); }

void AudioManager::SubscribeToGame() {
    PlayerController::onStackPieceAdded.Subscribe(this, [this](const StackPieceInfo& piece) {
        if (piece.isPreview) return;
        if (piece.height == ColorBlockHeight::Large) {
            PlayFrequentFXClip("combo5", 0.25f);
        } else {
            PlayFrequentFXClip("BlockStop2");
        }
    });
    // The collection is loaded once, here, and kept in the handler.
    ScoringSystem::onPerfectScore.Subscribe(this, [this, clips = ComboScoreAudioCollection::Load()](int value, bool) {
        PlayAudioClip(clips.GetAudioClipByValue(value), 0.5f);
    });
    PlayerController::onWrongStackPieceHit.Subscribe(this, [this] { PlayFrequentFXClip("UIError"); });
    GameManager::onGameStart.Subscribe(this, [this] { PlayAudioClip("Welcome", 0.65f); });
}

const AudioClipPtr& AudioManager::FindClip(std::string_view clipName) {
    if (const auto cached = soundCache.find(clipName); cached != soundCache.end()) return cached->second;
    const std::string name(clipName);
    // A null result is cached as well, so a missing clip isn't loaded again at each request.
    return soundCache[name] = AudioClip::Load("Audio/" + name);
}

// Each source has an object of its own, through which its fade is cancelled.
AudioSource& AudioManager::AddSource() { return Object().AddChild("AudioSource").Add<AudioSource>(); }

AudioSource& AudioManager::TakeSource(SourceType type, bool isLoop) {
    const bool isPooled = !audioSourcePool.empty();
    // With the pool empty a new source is made; it joins the pool when it is returned, so the pool
    // grows to meet demand.
    AudioSource& source = isPooled ? *audioSourcePool.back() : AddSource();
    if (isPooled) audioSourcePool.pop_back();
    // An effect beyond the pool just plays out, unless it loops: then only a stop can end it.
    if (type == SourceType::SFX && (isPooled || isLoop)) playingSources.emplace_back(source);
    source.group = type == SourceType::Music ? MixerGroup::Music : MixerGroup::Effects;
    source.loop = isLoop;
    source.SetVolume(1);
    return source;
}

void AudioManager::ReturnSource(AudioSource& source) {
    const Ref<AudioSource> ref = source;
    // A source listed twice in the pool would be handed to two sounds at once.
    if (std::ranges::find(audioSourcePool, ref) != audioSourcePool.end()) return;
    // A fade left running would go on changing the volume for the next sound on this source.
    Tween::CancelAll(source.Object());
    Silence(source);
    source.clip = nullptr;
    // TakeSource sets the volume but not the pitch, so it must be put back here.
    source.pitch = 1;
    source.loop = false;
    std::erase(playingSources, ref);
    audioSourcePool.push_back(ref);
}

void AudioManager::Silence(AudioSource& source) {
    source.Stop();
    // Otherwise ResumeAllAudio would resume a source that has been stopped.
    std::erase(pausedStateList, Ref<AudioSource>(source));
}

Tween AudioManager::Fade(AudioSource& source, float volume, float seconds) {
    // A source has one fade at a time, and the new one starts from the present volume, so a change
    // of direction makes no jump.
    Tween::CancelAll(source.Object());
    return Tween::Value(source.Object(), source.Volume(), volume, seconds,
                        [&source](float now) { source.SetVolume(now); });
}

AudioSource* AudioManager::PlayAudioClip(std::string_view clipName, float volume, float pitch, bool isLoop,
                                         bool isFadeIn, Ease fadeType, float delay) {
    return PlayAudioClip(FindClip(clipName), volume, pitch, isLoop, isFadeIn, fadeType, delay);
}

AudioSource* AudioManager::PlayAudioClip(const AudioClipPtr& clip, float volume, float pitch, bool isLoop,
                                         bool isFadeIn, Ease fadeType, float delay) {
    // Callers get null for a missing clip, and no source is taken from the pool.
    if (!clip) return nullptr;
    AudioSource& source = TakeSource(SourceType::SFX, isLoop);
    source.clip = clip;
    source.pitch = pitch;
    source.SetVolume(isFadeIn ? 0 : volume);
    if (isFadeIn) Fade(source, volume, fadeInDuration).SetEase(fadeType);
    StartRoutine(PlayUntilDone(source, delay));
    // Good only while the sound lasts: afterwards the source is back in the pool and may be given
    // to another.
    return &source;
}

Routine AudioManager::PlayUntilDone(Ref<AudioSource> source, float delay) {
    if (delay > 0) co_await Wait::Seconds(delay);
    source->Play();
    // The wait comes before the check, so a source is held for at least half a second, and a clip
    // of 0.7 s gives its source back after about 1 s.
    do {
        co_await Wait::Seconds(kEffectCheckSeconds);
    } while (IsSounding(*source));
    ReturnSource(*source);
}

void AudioManager::PlayFrequentFXClip(std::string_view clipName, float volume, float pitch, bool isLoop) {
    const AudioClipPtr& clip = FindClip(clipName);
    if (!clip) return;
    // This source stays out of the pool and of playingSources, so StopAllAudio and PauseAllAudio
    // don't reach it.
    if (!frequentFXSource) frequentFXSource = AddSource();
    AudioSource& source = *frequentFXSource;
    // Restarting the one source keeps a quick run of pieces from using up the pool.
    source.Stop();
    source.clip = clip;
    source.pitch = pitch;
    source.loop = isLoop;
    source.SetVolume(volume);
    source.Play();
}

AudioSource& AudioManager::GetNewAudioSourceWithClip(std::string_view clipName, bool isLoop) {
    // The source is handed out without playing. PlayAudioSource starts it and sees to its return
    // to the pool.
    AudioSource& source = TakeSource(SourceType::SFX, isLoop);
    source.clip = FindClip(clipName);
    return source;
}

void AudioManager::PlayAudioSource(AudioSource& source) {
    if (!source.clip) return;
    source.group = MixerGroup::Effects;
    StartRoutine(PlayUntilDone(source, 0));
}

void AudioManager::StopAudioSource(AudioSource& source, float fadeDuration) {
    // A source that has gone back to the pool is no longer listed, so a late stop is ignored.
    if (std::ranges::find(playingSources, Ref<AudioSource>(source)) == playingSources.end()) return;
    // The source is only silenced here; PlayUntilDone returns it at its next check.
    Fade(source, 0, fadeDuration).OnComplete([this, &source] { Silence(source); });
}

void AudioManager::StopAllAudio(Action callback) {
    Stop(std::move(callback), [this](const Action& done) {
        // Starting a fade takes nothing out of playingSources, so the list holds still during the
        // loop.
        for (AudioSource* source : playingSources) StopAudioSource(*source, fadeOutDuration);
        Tween::After(Object(), kStopAllSeconds, done);
    });
}

void AudioManager::StopMusic(Action callback) {
    Stop(std::move(callback), [](const Action& done) { done(); });
}

void AudioManager::Stop(Action callback, const std::function<void(const Action& done)>& afterMusic) {
    if (isBusyStoppingAudioSources) {
        // A call during another stop gets its callback at once, without waiting for that stop to
        // end.
        if (callback) callback();
        return;
    }
    isBusyStoppingAudioSources = true;
    const Action done = [this, callback = std::move(callback)] {
        // Cleared before the callback, so that the callback can itself start another stop.
        isBusyStoppingAudioSources = false;
        if (callback) callback();
    };
    StopPlayList([afterMusic, done] { afterMusic(done); });
}

void AudioManager::PauseAllAudio() {
    // A copy, so that the music's source can join the loop without being listed as an effect.
    Sources sources = playingSources;
    if (playListSource) sources.push_back(playListSource);
    for (AudioSource* source : sources) {
        // Only what is playing gets listed, so a second pause adds no duplicates, and resuming
        // leaves alone an effect that is still waiting out its delay.
        if (!source->IsPlaying()) continue;
        source->Pause();
        pausedStateList.emplace_back(source);
    }
}

void AudioManager::ResumeAllAudio() {
    // The list is emptied first, so GetPauseStateOf already answers false for these sources as
    // they resume.
    for (AudioSource* source : std::exchange(pausedStateList, {})) source->Resume();
}

bool AudioManager::GetPauseStateOf(const AudioSource& source) const {
    return std::ranges::any_of(pausedStateList, [&](const AudioSource* paused) { return paused == &source; });
}

void AudioManager::PlayPlayList(std::vector<AudioClipPtr> clips, float volume, bool isLoop, bool isRandom) {
    std::erase(clips, nullptr);
    if (isRandom) RandomizePlaylist(clips);
    isBusyStoppingAudioSources = true;
    StopPlayList([this, clips = std::move(clips), volume, isLoop] {
        isBusyStoppingAudioSources = false;
        // Another playlist may have been asked for, and started, while the old one faded.
        StopPlayList();
        // The source itself must not loop: it would never fall silent, and RunPlayList would stay
        // on the first clip.
        playListSource = TakeSource(SourceType::Music, false);
        playListSource->SetVolume(volume);
        m_PlayListRoutine = StartRoutine(RunPlayList(clips, isLoop));
    });
}

Routine AudioManager::RunPlayList(std::vector<AudioClipPtr> clips, bool isLoop) {
    // After the last of three clips, index 2 goes to 0 in a looping list and to 3, the end,
    // otherwise. An empty list never enters the loop, so the remainder is never taken by 0.
    for (std::size_t next = 0; next < clips.size(); next = isLoop ? (next + 1) % clips.size() : next + 1) {
        playListSource->clip = clips[next];
        playListSource->Play();
        do {
            co_await Wait::Seconds(kMusicCheckSeconds);
        } while (IsSounding(*playListSource));
    }
}

void AudioManager::StopPlayList(Action callback) {
    // The routine reads playListSource, so it must end before that field becomes null.
    m_PlayListRoutine.Stop();
    // The field is emptied at once and the fade keeps its own pointer, so a call made during the
    // fade finds no music and runs its callback straight away.
    AudioSource* source = std::exchange(playListSource, nullptr);
    if (!source) {
        if (callback) callback();
        return;
    }
    Fade(*source, 0, fadeOutDuration).OnComplete([this, source, callback = std::move(callback)] {
        ReturnSource(*source);
        if (callback) callback();
    });
}

void AudioManager::RandomizePlaylist(std::vector<AudioClipPtr>& clips) { KOB_Utilities::ShuffleList(clips); }

void AudioManager::SetMusicVolume(float percent) {
    if (playListSource) playListSource->SetVolume(playListSource->Volume() * percent);
}

}  // namespace hh
