#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace hh {

/// Builds an object tree under the root that it is given. No hook runs until it has returned.
using Template = std::function<void(SceneObject& root)>;

/// Templates by resource path, such as "Prefabs/_UI/UI_LoadingCanvas". A copy is named after the path's last part.
namespace Templates {

void Register(std::string path, Template build);
bool Exists(std::string_view path);

/// `Inactive` runs `OnCreate` but leaves the root switched off.
enum class Start { Active, Inactive };

/// Throws `FatalError` for an unknown path. The copy keeps the template's local pose under `parent`.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr, Start start = Start::Active);
/// The same for a tree that needs no registration.
SceneObject& Build(std::string name, const Template& build, SceneObject* parent = nullptr, Start start = Start::Active);

/// Shows `look` a throwaway copy on which no hook ever runs, to check what a template carries.
void Inspect(std::string_view path, const std::function<void(const SceneObject&)>& look);

}  // namespace Templates
}  // namespace hh
