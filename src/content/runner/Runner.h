#pragma once

namespace hh {
class SceneObject;
}

namespace hh::content {

class Library;

/// The character with its scoops and skins, and the block.
void RegisterRunner(Library& library);

/// A child that carries the main camera.
void AddCameraRig(SceneObject& scene);

}  // namespace hh::content
