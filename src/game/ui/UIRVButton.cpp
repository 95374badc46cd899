/*
 * Offers rewarded videos. A click asks for the video, and OnRVWatched runs when the video is
 * reported as watched. The fever button puts a check before the request and an event after the
 * reward, while the stack button adds a label made from its count.
 */
#include "game/ui/UIRVButton.h"

#include <fmt/core.h>

#include "engine/core/DataNode.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "publisher/Corvane.h"

namespace hh {

void UIRVButton::OnFirstFrame() { Object().SetActive(Corvane::IsRewardedVideoAvailable()); }

void UIRVButton::OnButtonClick() {
    Corvane::ShowRewardedVideo(
        this,
        [this](bool watched) {
            // A video that was not watched to the end changes nothing, so the button stays for
            // another try.
            if (watched) OnRVWatched();
        },
        m_TrackingID);
}

void UIRVButton::OnRVWatched() { Object().SetActive(false); }

void UIFeverRVStart::OnButtonClick() {
    // A click during the entrance is dropped and not remembered, so the player has to press again.
    if (!GameManager::Instance().IsBossEntering()) UIRVButton::OnButtonClick();
}

void UIFeverRVStart::OnRVWatched() {
    UIRVButton::OnRVWatched();
    EventOnFeverRVStart.Raise();
}

StackRVStartData StackRVStartData::Load() {
    const DataNode data = DataNode::Load("Tuning/StackOffer.json");
    return {data["count"].AsInt(1), data["colorBlockHeight"].AsEnum<ColorBlockHeight>(
                                        {{"Default", ColorBlockHeight::Default}, {"Large", ColorBlockHeight::Large}})};
}

void UIStackRVStart::OnFirstFrame() {
    UIRVButton::OnFirstFrame();
    // A count of 3 reads "+3".
    m_StackRVText->text = fmt::format("+{}", m_StackRVStartData.count);
}

}  // namespace hh
