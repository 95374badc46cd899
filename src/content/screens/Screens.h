#pragma once

#include <string_view>

namespace hh::content {

class Library;

/// Made on demand, long after start-up, so start-up checks it.
inline constexpr std::string_view kTutorialClip = "Videos/Tutorial.gif";

void RegisterMenuScreens(Library& library);
void RegisterMenuExtras(Library& library);
void RegisterWordScreen(Library& library);
void RegisterGuideScreens(Library& library);
void RegisterRunScreens(Library& library);
void RegisterFinishGames(Library& library);
void RegisterResultScreens(Library& library);
void RegisterRewardScreens(Library& library);

/// The screens of the main loop, from the menu to the reward.
inline void RegisterScreens(Library& library) {
    RegisterMenuScreens(library);
    RegisterMenuExtras(library);
    RegisterWordScreen(library);
    RegisterGuideScreens(library);
    RegisterRunScreens(library);
    RegisterFinishGames(library);
    RegisterResultScreens(library);
    RegisterRewardScreens(library);
}

}  // namespace hh::content
