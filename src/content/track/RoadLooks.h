#pragma once

#include <vector>

namespace hh {
class SceneObject;
struct Sprite;
}  // namespace hh

namespace hh::content {

/// The samples that the icons show.
void RegisterRoadSamples();
/// A picture of each road skin, named by its catalogue id.
void AddRoadIcons(std::vector<Sprite>& sprites);
/// Makes the scene's road wear the chosen skin.
void AddRoadSkins(SceneObject& scene);

}  // namespace hh::content
