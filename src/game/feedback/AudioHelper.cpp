/*
 * Plays a named clip through the audio manager after a delay in seconds.
 */
#include "game/feedback/AudioHelper.h"

#include "game/feedback/AudioManager.h"

namespace hh {

Routine AudioHelper::PlayAfterDelay() {
    co_await Wait::Seconds(startDelay);
    AudioManager::Instance().PlayAudioClip(audioClipName, volume);
}

}  // namespace hh
