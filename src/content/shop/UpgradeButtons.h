#pragma once

namespace hh {
class SceneObject;
}

namespace hh::content {

/// One card for each upgrade, whose button is named like "KickForceUpgrade".
void AddUpgradeButtons(SceneObject& row);

}  // namespace hh::content
