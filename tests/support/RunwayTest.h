#pragma once

#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "support/GameTest.h"

namespace hh {

/// The real character on a long, empty, straight road far to the side of the level's track, so that it meets only what
/// the test puts there. Positions are from the road's start.
class RunwayTest : public GameTest {
protected:
    static constexpr Vec3 kStart{500, 0, 0};

    void SetUp() override { Prepare(); }
    /// Boots in that cohort and puts the character at the start.
    void Prepare(const std::string& cohort = {});
    /// Starts the run and waits for cruising speed, which takes about 15 units.
    void Start();

    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerController& Player() { return *Ref<PlayerController>(Game().LocalPlayerController()); }
    static Vec3 Place();
    static BlockColor WrongColor();

    /// A tile `distance` ahead of the character, in its colour unless another is given.
    static ColorBlock& LayAhead(float distance, std::optional<BlockColor> color = {}, ColorBlockDetails details = {});
    /// Runs through that many tiles and waits for them to settle. The oldest comes first.
    std::vector<Ref<ColorBlock>> Collect(int count, ColorBlockHeight height = ColorBlockHeight::Default);
    /// A bar across the road, between two heights.
    static BoxCollider& BarAhead(float distance, std::string_view tag, float bottom = 0, float top = 3);
    /// Takes the ground away for `length` units, from `distance` ahead on.
    void GapAhead(float distance, float length);
    /// Does what a watched continue video does, and waits until the character runs again.
    void Revive();

    /// Owns a test's subscriptions.
    Owner listener;

private:
    static SceneObject& AddGround(float from, float to);

    Ref<SceneObject> m_Ground;
};

}  // namespace hh
