/*
 * Lays grids of pickups, letters and floating text on a loaded course and checks where they stand,
 * what they pay and when they go back to the pool. Payments arrive through the static pickup
 * event, which SetUp connects to a running total, so a test reads the total after it has touched
 * or collected something. LayGrid advances enough frames for a grid to be laid, because a
 * generator does not finish within the call that starts it.
 */
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/Pickup.h"
#include "game/track/PickupGenerator.h"
#include "game/track/Text3D.h"
#include "support/CourseTest.h"

namespace hh {
namespace {

class PickupTest : public CourseTest {
protected:
    void SetUp() override {
        LoadCourse("PlatformBigBlock1", "BigBlock", 2);
        Pickup::onPickup.Subscribe(&listener, [this](PickupType, int amount, Vec3) { paid += amount; });
    }

    // The generator is moved before it is started. The number of frames grows with the grid: 3
    // across and 2 rows give (3 + 1) * 2 = 8 steps.
    PickupGenerator& LayGrid(const Vec3& position, int across, int layers, int rows) {
        auto& grid = SceneObject::Create("Grid").Add<PickupGenerator>();
        grid.Object().SetPosition(position);
        grid.InitWithDetails(across, layers, rows);
        Step((across + 1) * rows);
        return grid;
    }

    static std::vector<Vec3> Places(const PickupGenerator& grid) {
        std::vector<Vec3> places;
        for (const SceneObject* pickup : grid.Object().Children()) places.push_back(pickup->LocalPosition());
        return places;
    }

    static std::string LettersOnTrack() {
        std::string letters;
        for (const auto* letter : Scenes::FindAll<AlphabetPickup>()) {
            if (!letter->IsCollected()) letters += letter->Object().Name();
        }
        return letters;
    }

    // Far enough to the side that the character does not touch what is laid there.
    static constexpr Vec3 kAside{100, 0, 0};
    int paid = 0;
};

TEST_F(PickupTest, GridsAreCentredOnTheirGenerator) {
    using testing::UnorderedElementsAre;
    // Neighbours are 2.5 apart across and 4 apart along the track. Only those two directions are
    // centred: layers start at 2.5 and go up by 2.5, so two layers lie at 2.5 and 5.
    EXPECT_THAT(Places(LayGrid(kAside, 1, 1, 3)),
                UnorderedElementsAre(Vec3(0, 2.5f, 0), Vec3(0, 2.5f, -4), Vec3(0, 2.5f, 4)));
    EXPECT_THAT(Places(LayGrid(kAside, 2, 2, 1)), UnorderedElementsAre(Vec3(1.25f, 2.5f, 0), Vec3(1.25f, 5, 0),
                                                                       Vec3(-1.25f, 2.5f, 0), Vec3(-1.25f, 5, 0)));
}

TEST_F(PickupTest, CollectingOrReturningAGridSkipsNoneAndLaysNoMore) {
    RunFor(2);  // until the level has laid all of its own
    const int inUse = ObjectPool::Instance().CountInUse();
    PickupGenerator& grid = LayGrid(kAside, 3, 1, 2);
    grid.PickupAll();
    // 3 across, 1 layer and 2 rows make 6 pickups, each worth 1.
    EXPECT_EQ(paid, 6);
    EXPECT_THAT(Places(grid), testing::IsEmpty());

    grid.Init();
    Step(2);
    // Two steps leave the grid partly laid. The ten that follow exceed the 8 a whole grid is
    // given, so a generator that kept on laying would raise the count in use.
    grid.ReturnPickupsToPool();
    Step(10);
    EXPECT_EQ(ObjectPool::Instance().CountInUse(), inUse);

    grid.spawnProbability = 0;
    grid.Init();
    EXPECT_THAT(Places(grid), testing::IsEmpty());
}

TEST_F(PickupTest, TouchingPaysOnceAndOnlyDuringARun) {
    // The generator's height of -1 and the first layer's 2.5 put the pickup 1.5 above the origin.
    LayGrid({0, -1, 1}, 1, 1, 1);
    RunFor(0.2);
    EXPECT_EQ(paid, 0);
    // The rows lie at z 46, 50 and 54, and 3 is one payment for each.
    LayGrid({0, -1, 50}, 1, 1, 3);
    RunUp();
    EXPECT_EQ(paid, 3);
}

TEST_F(PickupTest, AMagnetDrawsOnlyThoseWithinItsReach) {
    const Vec3 scoop = Player().GetMainColliderPosition();
    // The -2.5 cancels the height of the first layer, so each pickup is level with the collider
    // and its distance is purely sideways: 29 for one, 31 for the other.
    const SceneObject& near = *LayGrid(scoop + Vec3(29, -2.5f, 0), 1, 1, 1).Object().Children().at(0);
    const SceneObject& far = *LayGrid(scoop + Vec3(31, -2.5f, 0), 1, 1, 1).Object().Children().at(0);
    PowerUpData magnet;
    magnet.type = PowerUpType::Magnet;
    // With the player unsubscribed, only the other listeners answer the event raised next.
    PowerUpsManager::onPowerUpStatus.Unsubscribe(&Player());
    PowerUpsManager::onPowerUpStatus.Raise(magnet, true);
    RunFor(0.2);
    // Drawn in from 29 to about 19 within 0.2 s, while the one at 31 has not moved at all.
    EXPECT_NEAR(near.Position().x, 19, 1);
    EXPECT_FLOAT_EQ(far.Position().x, 31);
}

TEST_F(PickupTest, TheTrackShowsTheLetterThatIsNeededAndNoneForACompleteWord) {
    EXPECT_EQ(LettersOnTrack(), "BB");
    std::string taken;
    AlphabetPickup::onAlphabetPickup.Subscribe(&listener, [&](char letter) { taken += letter; });
    RunUp();
    ASSERT_TRUE(Drive({{40, 3.5f}}));
    EXPECT_EQ(taken, "B");
    // Taking one B also changes the letter that is still standing, so the other B now shows as O.
    EXPECT_EQ(LettersOnTrack(), "O");

    GameDataManager::Instance().GetPickupWordsData().lastPickedLetterIndex = 3;
    AlphabetPickup::onAlphabetPickup.Raise('S');
    EXPECT_EQ(LettersOnTrack(), "");
}

TEST_F(PickupTest, FloatingTextRisesAndReturnsItself) {
    auto& text = ObjectPool::Instance().Take<Text3D>(GameTags::Misc, "3DText");
    text.Object().SetPosition({0, 1, 0});
    text.Init("+5", 25, 2);
    RunFor(0.7);
    // The text climbs from 1 to 3 in 0.7 s, which is the 2 passed as the last argument of Init.
    EXPECT_NEAR(text.Object().Position().y, 3, 0.01f);
    RunFor(0.1);
    EXPECT_FALSE(text.Object().IsActiveSelf());
}

}  // namespace
}  // namespace hh
