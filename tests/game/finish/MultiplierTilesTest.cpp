/*
 * Checks how the multiplier tiles behind the finish are laid, lit and paid out. A test overrides
 * the chunk tuning, boots a level and waits until the generator lists its chunks. It then raises
 * the kick event itself and drops pieces by hand, or lets a real run kick its stack. The choice of
 * a tile arrives as an event that sets a flag, and the payment shows up later in the session
 * score.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/WorldText.h"
#include "game/base/CurrentGame.h"
#include "game/finish/Chunk.h"
#include "game/finish/IChunkEnd.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/EnvironmentGenerator.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Ten tiles, 4 long, worth 1, 1.5, 2 and so on.
constexpr std::string_view kTenTiles = R"({"kind": "Wall", "endObjectPoolId": "ScoreMultiplierEnd", "count": 10,
    "baseValue": 1, "curveValue": [[0, 1], [1, 51]], "platformLength": 4,
    "wall": {"material": "Materials/Wall/Brick", "health": 1, "resistance": 1, "score": 1, "length": 4}})";
constexpr std::string_view kBonusTiles = R"({"kind": "Bonus", "endObjectPoolId": "ScoreMultiplierEnd",
    "scoreMultiplierBaseCount": 6, "baseValue": 1, "curveValue": [[0, 1], [1, 5]], "platformLength": 4})";

EnvironmentGenerator& Generator() { return EnvironmentGenerator::Instance(); }
// An index past the chunks listed so far throws, so a test has to wait for them before it looks up
// a chunk or a tile.
Chunk& ChunkAt(std::size_t index) { return *Generator().MultiplierChunks().at(index); }
ScoreMultiplierPlatform& Tile(std::size_t index) { return *ChunkAt(0).Tiles().at(index); }
int Score() { return ScoringSystem::Instance().SessionScore(); }

class MultiplierTilesTest : public GameTest {
protected:
    /// Level 1 is so short that its finish is built at once.
    void BootShortLevel() {
        publisher.cohort = "FixedLevels";
        OverrideAsset("Levels/FixedLevels.xml", R"(<a><b id="1"><c id="PlatformClassic" count="7"/></b></a>)");
        Boot();
    }

    void UseChunks(std::string_view chunks) {
        // The same list fills the plain and the walled setting, so the chunks are found in both
        // places. Doubled braces come out of fmt as single ones, and {0} is used twice.
        OverrideAsset("Tuning/MultiplierChunks.json",
                      fmt::format(R"({{"chunks": [{0}], "multiplierWallChunks": [{0}], "bonusChunk": {1}}})", chunks,
                                  kBonusTiles));
    }

    void WaitForChunks(std::size_t count = 1) {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Generator().MultiplierChunks().size() == count; }));
        Step(2);
    }

    /// A run with 100 points, whose character stands still.
    void StartAtTheKick(std::string_view chunks) {
        UseChunks(chunks);
        BootShortLevel();
        WaitForChunks();
        GameManager::Instance().StartGame();
        // With the character switched off, the kick comes from the event that the test raises.
        GameManager::Instance().LocalPlayerController()->Object().SetActive(false);
        ScoringSystem::Instance().SetSessionScore(100);
        ScoreMultiplierPlatform::onFinalScoreMultChosen.Subscribe(&owner, [this] { isChosen = true; });
    }

    /// Lets a small piece fall onto the middle of a tile, or into the end zone for index 10.
    void DropPieceOn(int index) {
        Templates::Build("Piece", [&](SceneObject& piece) {
            piece.SetTag("ColorBlock");
            // With tiles 4 long, index 4 lands at 4 * 4 + 2 = 18, the middle of 16 to 20, and
            // index 10 at 42, beyond the 40 that ten tiles cover. The place is measured from tile
            // 0, so the chunk must have one.
            piece.SetLocalPosition(Tile(0).Object().Position() + Vec3(0, 0.6f, 4 * index + 2));
            piece.Add<RigidBody>();
            piece.Add<BoxCollider>();
        });
        Step(4);
    }

    Owner owner;
    bool isChosen = false;
};

TEST_F(MultiplierTilesTest, TheBestLitTilePaysOnceTheStackHasSettled) {
    StartAtTheKick(kTenTiles);
    // Tile 3 starts at 3 * 4 = 12 and is worth 1 + 3 * 0.5 = 2.5.
    EXPECT_EQ(Tile(3).Object().LocalPosition(), Vec3(0, 0, 12));
    EXPECT_EQ(Tile(3).MultText->text, "x2.5");
    EXPECT_EQ(ChunkAt(0).GetBestMultiplierPlatform(), &Tile(0)) << "even unlit";

    int lightings = 0;
    ScoreMultiplierPlatform::onScoreMultPlatformAcitvated.Subscribe(
        &owner, [&](bool, SceneObject&, bool isFinal) { lightings += isFinal ? 0 : 1; });
    PlayerController::onStackKicked.Raise(0);
    // The second piece on tile 4 finds it lit already, so three drops make two lightings.
    for (int index : {4, 2, 4}) DropPieceOn(index);
    EXPECT_EQ(lightings, 2);

    // 1.5 s for no pieces and 1 s more for a lit tile, at the 1.2 times speed that follows a kick.
    RunFor(1.7);
    // The 2.5 s pass in about 2.08 s at that speed, which is after these 1.7 s but within the 0.4
    // s that follow.
    EXPECT_FALSE(isChosen);
    ASSERT_TRUE(RunUntil([&] { return isChosen; }, 0.4));
    // Once the choice is made, late pieces neither light a tile nor earn points in the end zone.
    // The payment lags behind the choice: the score is still 100 here and becomes 100 * 3 a second
    // later, for tile 4, the better of the two lit ones.
    DropPieceOn(8);
    DropPieceOn(10);
    EXPECT_FALSE(Tile(8).IsActivated());
    EXPECT_EQ(Score(), 100);
    RunFor(1);
    EXPECT_EQ(Score(), 300);
}

TEST_F(MultiplierTilesTest, TheEndZonePaysForEachPieceAndCutsTheLongWaitShort) {
    StartAtTheKick(kTenTiles);
    // A kick of 250 pieces brings a longer wait than a kick of none, and it is still running when
    // the first piece drops 4 s later.
    PlayerController::onStackKicked.Raise(250);
    RunFor(4);
    DropPieceOn(10);
    DropPieceOn(11);
    EXPECT_EQ(Score(), 110);
    // The pieces in the end zone have replaced the long wait by a short one, which ends between
    // 1.9 and 2.3 s from here.
    RunFor(1.9);
    EXPECT_FALSE(isChosen);
    EXPECT_TRUE(RunUntil([&] { return isChosen; }, 0.4));
}

TEST_F(MultiplierTilesTest, WithoutATileTheLevelStillFinishes) {
    // This chunk has no tiles, so there is nothing to choose from. That is logged as one error,
    // the score stays unmultiplied, and the coins panel must open all the same or the player would
    // be stuck.
    StartAtTheKick(R"({"kind": "Boss", "endObjectPoolId": "ScoreMultiplierEnd"})");
    PlayerController::onStackKicked.Raise(0);
    RunFor(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No best SMP found")));
    EXPECT_EQ(Score(), 100);
    EXPECT_TRUE(RunUntil([&] { return FindActive("UI_ScoreCoins") != nullptr; }));
}

TEST_F(MultiplierTilesTest, NothingIsLaidOrPaidAfterTheLevelHasEnded) {
    StartAtTheKick(kTenTiles);
    // A tile is lit and the stack is kicked before the level ends, so a choice would be due within
    // the 4 s if ending the level did not cancel it.
    DropPieceOn(4);
    PlayerController::onStackKicked.Raise(0);
    Generator().EndGame(true);
    RunFor(4);
    EXPECT_FALSE(isChosen);

    Generator().StartEnvironmentGen();
    Step(4);
    const std::size_t laid = Scenes::FindAll<ScoreMultiplierPlatform>().size();
    // Tiles are laid over several frames. Finding some but not all ten shows that EndGame
    // interrupts the laying, and that the unchanged count below is not just that of a finished
    // chunk.
    ASSERT_TRUE(laid > 0 && laid < 10);
    Generator().EndGame(true);
    Step(20);
    EXPECT_THAT(Scenes::FindAll<ScoreMultiplierPlatform>(), SizeIs(laid));
    EXPECT_THAT(Generator().MultiplierChunks(), IsEmpty());
}

TEST_F(MultiplierTilesTest, ABossLevelLaysTheBonusChunkWhichGrowsWithTheUpgrade) {
    UseChunks(kTenTiles);
    BootShortLevel();
    GameDataManager::Instance().GetGameUpgradesData().MaxScoreLevel = 7;
    CurrentGame->isBossLevel = true;
    Generator().StartEnvironmentGen();
    WaitForChunks();
    // A base count of 6 and 7 upgrade levels make 13 tiles.
    EXPECT_THAT(ChunkAt(0).Tiles(), SizeIs(13));
}

TEST_F(MultiplierTilesTest, WalledChunksAppearAsTheyAreReached) {
    UseChunks(fmt::format("{0}, {0}, {0}", kTenTiles));
    publisher.cohort = "MultiplierWall";
    Boot();
    CurrentGame->totalBlks = 2;
    Generator().StartEnvironmentGen();
    WaitForChunks(3);
    // The second chunk begins behind ten tiles of 4, which is 40, and the end piece of the first.
    EXPECT_FLOAT_EQ(ChunkAt(1).Object().LocalPosition().z, 40 + ChunkAt(0).ChunkEnd()->GetSize());
    // Three chunks are listed, but the tiles of just two are out: 2 * 10 = 20.
    EXPECT_THAT(Scenes::FindAll<ScoreMultiplierPlatform>(), SizeIs(20));

    // Index 5 is past the end and is clamped to 2, the last of three chunks. Reaching that one
    // brings out its ten tiles too.
    Generator().SetCurrentChunkIndex(5);
    EXPECT_EQ(Generator().CurrentChunkIndex(), 2);
    EXPECT_THAT(Scenes::FindAll<ScoreMultiplierPlatform>(), SizeIs(30));
}

TEST_F(MultiplierTilesTest, AKickedStackLightsTilesAndStaysOnThem) {
    BootShortLevel();
    GameManager& game = GameManager::Instance();
    game.StartGame();
    int kicked = 0;
    PlayerController::onStackKicked.Subscribe(&owner, [&](int count) { kicked = count; });
    ScoreMultiplierPlatform::onFinalScoreMultChosen.Subscribe(&owner, [this] { isChosen = true; });
    ASSERT_TRUE(RunUntil(
        [&] {
            if (game.IsEndGame()) game.EnGameTimingTap(1);
            return kicked > 0;
        },
        40));
    EXPECT_FALSE(Tile(0).IsActivated()) << "the fastest character stops short of the tiles";
    ASSERT_TRUE(RunUntil([&] { return isChosen; }, 15));
    EXPECT_TRUE(Tile(1).IsActivated());
    EXPECT_FALSE(Logged("Set spline null")) << "the road lasts until it has stopped";

    auto pieces = Scenes::FindAll<ColorBlock>();
    // Blocks that are not part of the stack are dropped, so the rest must match the number
    // announced with the kick. A smaller number would mean that pieces got lost on the way.
    std::erase_if(pieces, [](const ColorBlock* piece) { return !piece->IsStackPiece(); });
    EXPECT_EQ(std::ssize(pieces), kicked);
    const auto isWide = [](const ColorBlock* piece) { return std::abs(piece->Object().Position().x) > 3; };
    EXPECT_GT(std::ranges::count_if(pieces, isWide), kicked / 4) << "they fan out across the road";
    for (const ColorBlock* piece : pieces) {
        // Measured from the first tile, a piece below -0.5 would have fallen off or through the
        // tiles, and one beyond 9.5 would have left them sideways.
        const Vec3 position = piece->Object().Position() - Tile(0).Object().Position();
        EXPECT_GT(position.y, -0.5f) << "at z " << position.z;
        EXPECT_LT(std::abs(position.x), 9.5f) << "at z " << position.z;
    }
}

}  // namespace
}  // namespace hh
