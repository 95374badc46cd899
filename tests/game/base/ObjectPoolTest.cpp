/*
 * Fills an object pool from a small library of templates and checks how copies are taken,
 * returned, swept and destroyed. Each kind of item differs in one return option, and its Carrier
 * counts the resets, which shows whether a copy was handled once, twice or not at all. A Carrier
 * also returns its cargo from within its own reset, so one return can set off others while the
 * pool is still at work. SetUp has to step until the pool reports that it is filled.
 */
#include "content/Library.h"
#include "engine/ui/Canvas.h"
#include "game/base/ObjectPool.h"
#include "game/ui/UIAnimator.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

/// Returns its cargo when it is reset, as a platform does with its tiles.
class Carrier : public Component, public IResetToDefaults {
public:
    void ResetToDefaults() override {
        ++resets;
        // The list is emptied before the first return, so a reset that comes back to this carrier
        // finds no cargo and cannot disturb the loop.
        for (const auto& item : std::exchange(cargo, {})) ObjectPool::Instance().ReturnItemToPool(item);
    }

    std::vector<Ref<SceneObject>> cargo;
    int resets = 0;
};

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::Library library;
        const Template carrier = [](SceneObject& root) { root.Add<Carrier>(); };
        library.AddPooled(GameTags::Misc, "Plain", carrier, {.minCount = 3});
        library.AddPooled(GameTags::Misc, "Parked", carrier, {.minCount = 4, .isActiveAfterReturn = true});
        library.AddPooled(GameTags::Misc, "Once", carrier, {.minCount = 0, .isSingleUse = true});
        library.AddPooled(GameTags::Misc, "Pinned", carrier, {.minCount = 0, .forceReturnOnly = true});
        library.AddPooled(GameTags::UI, "Screen",
                          [](SceneObject& root) {
                              root.Add<Canvas>();
                              root.Add<CanvasGroup>();
                              root.Add<UIAnimator>().openType = UIAnimator::OpenType::Fade;
                          },
                          {.minCount = 0});

        pool = ObjectPool::Instance();
        pool->assetDetails = library.Pooled();
        bool filled = false;
        pool->Init([&] { filled = true; });
        // Init spreads its work over frames and reports the end through the callback, so the
        // frames are counted until then.
        for (; !filled; ++fillFrames) Step();
    }

    Carrier& Take(std::string_view name) { return pool->Take<Carrier>(GameTags::Misc, name); }

    Ref<ObjectPool> pool;
    int fillFrames = 0;
};

TEST_F(ObjectPoolTest, FillsOverFramesReusesCopiesAndGrowsOnDemand) {
    // The seven copies made in advance, three `Plain` and four `Parked`, take two frames.
    EXPECT_EQ(fillFrames, 2);
    const int objects = Scenes::ObjectCount();
    for (int i = 0; i < 3; ++i) Take("Plain");
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    int returns = 0;
    // The three copies made in advance are all in use, so this one is created on demand.
    SceneObject* fourth = pool->GetItemFromPool(GameTags::Misc, "Plain", [&] { ++returns; });
    pool->ReturnItemToPool(fourth);
    // The copy is already back. Of the two callbacks just one may run in total, and the reset must
    // not be repeated.
    pool->ReturnItemToPool(fourth, [&] { ++returns; });

    EXPECT_EQ(returns, 1);
    EXPECT_EQ(fourth->Require<Carrier>().resets, 1);
    EXPECT_FALSE(fourth->IsActiveSelf());
    EXPECT_EQ(&Take("Plain").Object(), fourth);
    EXPECT_EQ(Scenes::ObjectCount(), objects + 1);
}

TEST_F(ObjectPoolTest, RefusesWhatItDoesNotKnow) {
    EXPECT_EQ(pool->GetItemFromPool("Nonsense", "Plain"), nullptr);
    // The name exists, but under the UI tag, so name and tag have to match together.
    EXPECT_EQ(pool->GetItemFromPool(GameTags::Misc, "Screen"), nullptr);
    EXPECT_TRUE(Logged("Tag Name does not exist") && Logged("Item Name does not exist: Screen"));

    // Shares its name with a pooled item, yet the pool did not make it, so it has to be left
    // active and where it is.
    SceneObject& stranger = SceneObject::Create("Plain");
    stranger.SetTag("Misc");
    pool->ReturnItemToPool(&stranger);

    EXPECT_TRUE(stranger.IsActiveSelf() && !stranger.Parent());
    EXPECT_THAT(TakeErrors(), ElementsAre("Plain did not come from the pool"));
}

TEST_F(ObjectPoolTest, TheSweepResetsEachCopyOnceEvenWhenReturnsCauseOthers) {
    Carrier& parked = Take("Parked");
    Carrier& pinned = Take("Pinned");
    // Held by Ref because single-use copies are destroyed on return, and the test looks afterwards
    // whether they are gone.
    const Ref<Carrier> early = Take("Once");
    const Ref<Carrier> late = Take("Once");
    Carrier& child = Take("Plain");
    // `child` hangs below a copy that is about to be destroyed. It has to be taken out in time, or
    // it would be destroyed as well.
    child.Object().SetParent(&late->Object());
    // The cargo includes its own carrier and copies that the sweep meets by itself, so several
    // returns are asked for twice.
    late->cargo = {early->Object(), child.Object(), parked.Object(), late->Object()};

    pool->DisablePoolItems();
    Step();

    EXPECT_FALSE(early || late);
    EXPECT_THAT((std::array{child.resets, parked.resets, pinned.resets}), ElementsAre(1, 1, 0));
    EXPECT_TRUE(parked.Object().IsActiveInHierarchy());
    EXPECT_EQ(parked.Object().LocalPosition(), Vec3(10000, 10000, -10000));
    // `pinned` is the one left: the sweep passes over items that must be returned explicitly,
    // which is also why its reset count is 0.
    EXPECT_EQ(pool->CountInUse(), 1);
}

TEST_F(ObjectPoolTest, AScreenReturnedTwiceAndTakenAgainStaysUp) {
    SceneObject* screen = pool->GetItemFromPool(GameTags::UI, "Screen");
    RunFor(1);

    // The callback takes the same screen out again, and the second return is made two frames after
    // the first. A closing fade left over from either would show below as an inactive, faded or
    // deaf screen.
    pool->ReturnItemToPool(screen, [&] { EXPECT_EQ(pool->GetItemFromPool(GameTags::UI, "Screen"), screen); });
    Step(2);
    pool->ReturnItemToPool(screen);
    RunFor(1);

    EXPECT_TRUE(screen->IsActiveSelf());
    EXPECT_EQ(screen->Require<CanvasGroup>().alpha, 1);
    EXPECT_TRUE(screen->Require<CanvasGroup>().interactable);
}

}  // namespace
}  // namespace hh
