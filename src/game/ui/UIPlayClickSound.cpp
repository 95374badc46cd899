/*
 * Sounds on the press itself and not on the release, so it is heard even if the pointer then
 * slides off.
 */
#include "game/ui/UIPlayClickSound.h"

#include "engine/ui/Button.h"
#include "game/feedback/AudioManager.h"

namespace hh {

void UIPlayClickSound::OnPointerDown(const PointerEvent& /*event*/) {
    if (!HasUnusableControl(Object())) AudioManager::Instance().PlayAudioClip("UIClick");
}

}  // namespace hh
