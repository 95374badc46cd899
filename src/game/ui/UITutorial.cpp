/*
 * Plays a clip each time the screen is enabled. The image stays hidden until the video is prepared
 * and its texture is in place, so no old picture shows meanwhile.
 */
#include "game/ui/UITutorial.h"

#include "engine/render/VideoPlayer.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"

namespace hh {

Routine UITutorial::PlayVideo() {
    rawImg->SetEnabled(false);
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await Wait::EndOfFrame();
    rawImg->sprite.texture = videoPlayer->GetTexture();
    rawImg->SetEnabled(true);
    videoPlayer->Play();
}

void UITutorial::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

}  // namespace hh
