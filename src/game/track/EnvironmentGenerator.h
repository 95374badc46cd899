#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/finish/MultiplierChunkData.h"
#include "game/track/ColorLaneDetails.h"
#include "game/track/EnvironmentData.h"
#include "game/track/LevelMap.h"
#include "game/track/RowLaneData.h"
#include "game/track/TileThemeData.h"
#include "game/track/ZoningArtData.h"

namespace hh {

class Chunk;
class ColorBlock;
class ISplinePlatform;
class SplineHelper;

enum class GameType { Highscore, Level };

/// Builds the track of the level in play: it keeps ten platforms ahead of the character, ends them with the finish and
/// the multiplier tiles, and after the kick reports the multiplier that was reached. It also owns the level's palette.
///
/// The order of its draws from the shared generator is behaviour: it is what makes a level open the same way each time.
class EnvironmentGenerator : public KOB_JY_Singleton<EnvironmentGenerator>, public IInitCallBack {
public:
    static constexpr std::size_t maxBlocksInQ = 10;

    /// With the chest's position.
    static inline Event<const Vec3&> EventOnBossChestGeneration;

    /// Scales the motion of scenery.
    float gameSpeed = 1;

    void Init(Action callBack) override;

    /// Builds the first platforms at once. `CurrentGame` must be set and the shared generator seeded.
    void StartEnvironmentGen(GameType gameType = GameType::Level);
    /// Stops building. What has been built stays until the next scene load.
    void EndGame(bool resetBCol);
    /// For a platform that has been passed and has gone back to the pool.
    void ReturnEnvBlock(SceneObject& obj);
    /// One step of the track. Null if the step placed no platform.
    SceneObject* DecideAndGenerateNextBlock();

    /// Where the character starts.
    SplineHelper* InitialSpline() const;
    /// The platforms that have not been passed, nearest first.
    const std::deque<Ref<SceneObject>>& QueuedPlatforms() const { return m_Level._envBlockQ; }
    const ZoningArtData& GetCurrentArtData() const { return ArtDataList.at(currArtDataIndex); }
    const ObstacleTables& Obstacles() const { return m_Obstacles; }

    /// The colour that the character carries.
    BlockColor CurrentActiveColor() const { return m_CurrentActiveColor; }
    const MaterialPtr& GetMaterialForBlockColor(BlockColor bcol) const;
    Color GetColorForBlockColor(BlockColor bcol) const { return GetMaterialForBlockColor(bcol)->color; }
    Color GetCurrentColor() const { return GetColorForBlockColor(m_CurrentActiveColor); }
    /// `count` different colours that are not excluded, or as many as there are. One draw for each.
    std::vector<BlockColor> GetAvailaibleColors(int count, std::vector<BlockColor> exclusions);

    /// The lanes of the level in play.
    static int GetColumnCount(bool isBonus);
    static float GetTileWidth(int columnCount);
    static float GetColumnDistance(int columnCount);
    static constexpr float GetPieceHeight(ColorBlockHeight height) {
        return height == ColorBlockHeight::Large ? 1.0f : 0.2f;
    }
    static constexpr int GetScoreForPieceHeight(ColorBlockHeight height) {
        return height == ColorBlockHeight::Large ? 5 : 1;
    }
    /// A tile that belongs to no lane, for the caller to place.
    ColorBlock& CreateNoLaneTiles(ColorBlockHeight height, BlockColor color);

    /// Those that are complete, nearest first.
    const std::vector<Ref<Chunk>>& MultiplierChunks() const { return m_MultiplierChunks; }
    int CurrentChunkIndex() const { return m_CurrentChunkIndex; }
    /// Stops at the last chunk, and activates the chunk.
    void SetCurrentChunkIndex(int index);
    void OnChestOpened(float multiplier);

protected:
    void OnDestroy() override { EventOnBossChestGeneration.Clear(); }

private:
    static constexpr int minColorChangeStart = 4;
    static constexpr float kRowLength = 2;

    /// Everything that one level must not leave to the next.
    struct LevelState {
        bool canGen = false;
        int blkCounter = 0;  // platforms decided
        int currColumnCount = 0;
        float currMinBlockDistance = 0;
        float currMaxBlockDistance = 0;
        const RowLanesGroupData* rowLaneGroup = nullptr;

        /// The mandatory colour of the lanes being laid.
        BlockColor currPrimaryColor = BlockColor::Color1;
        int lastColorChangeBlkCount = 0;
        int nextColorChangeBlkCount = 0;
        int totalColorChangerForThisLevel = 0;
        int m_SectionID = 0;
        /// The gates that open this section, and whether the player has been through one of them.
        int m_CurrentColorChangerCount = 0;
        bool isGatePassed = false;

        bool canShowSpecialBlock = false;
        int nextSpecialBlock = 0;
        bool osbtacleShown = false;
        bool canShowDeceiving = false;
        int nextDeceivingLaneStartBlock = 0;
        int deceivingLaneCounter = 0;

        const LevelMap* currLevelMap = nullptr;
        std::size_t levelMapPlatformIterator = 0;

        std::deque<Ref<SceneObject>> _envBlockQ;
        Ref<ISplinePlatform> prevPlatform;
        PlatformType prevPlatformType = PlatformType::Default;
        Ref<SplineHelper> initialSpline;
        float m_CurrentTraveledDistance = 0;  // since the last checkpoint
        bool finishBlockShown = false;
        bool scoreMultsGenerated = false;

        // Scaled seconds that the kicked stack still has to settle in.
        float endGameWait = 0;
        float endGameExtraWait = 0;
    };

    /// What a step has decided to lay.
    struct Choice {
        PlatformType type = PlatformType::Default;
        SceneObject* object = nullptr;
        SingleLaneMultiColorDetails singleLane;
    };

    // Start-up and the level's life.
    void LoadAssets();
    void LoadLevelsData();
    void ReadObstaclesData();
    void ClearLevel();
    void AbandonLevel();
    void SetCurrentRowLaneGroup();
    void ScheduleSpecialBlock();
    void ScheduleDeceivingRun();
    Routine StartDynamicEnvGeneration();

    // Colours.
    void ApplyPalette();
    BlockColor GetRandomBlockColor();
    void SetAvailableBlockColors(int count, std::vector<BlockColor> mustInclude = {});
    int DrawColorChangeInterval() const;
    void OnChangeColor(BlockColor color, int sectionID);

    // Platforms.
    SceneObject* GenerateTrackPlatform();
    Choice ChooseAtRandom();
    Choice GenerateFromLevelMap(const LevelMap& map);
    Choice ChooseSpecial();
    Choice ChooseGate();
    PlatformType GetSpecialBlockTypeForFasterProgression();
    BlockColor BeginColorSection();
    void InitGates(SceneObject& platform, BlockColor oldPrimary);
    SingleLaneMultiColorDetails DrawSingleLaneDetails() const;
    ColorLaneDetails LaneDetailsFor(const Choice& choice) const;
    void ProcessColorLaneDetails(ColorLaneDetails& details) const;
    void LoadPlatform(SceneObject& object, const ColorLaneDetails& details);
    void PlaceAtTrackEnd(SceneObject& object);
    void CountTowardsCheckpoint(ISplinePlatform& platform, PlatformType type);

    // Beyond the finish line.
    void ListenToFinish();
    void ResetChunks();
    Routine GenerateMultiplierChunks();
    Routine WaitForStackFallAndProcess(int stackCount);
    void GenerateBossChest(const Vec3& position);

    RowLaneCollectionData m_DefaultRowLaneCollectionData;
    RowLaneCollectionData m_RowBehaviourAbRowLaneCollectionData;
    std::vector<ZoningArtData> ArtDataList;
    int artChangeFactor = 5;  // levels for each art set
    TileThemeSetData m_ThemeSet;
    TileThemeSetData m_ColorCorrectionThemeSet;
    EnvironmentCollectionData m_EnvironmentCollectionData;
    MultiplierChunkDatas m_MultiplierChunkDatas;
    std::map<int, LevelMap> _LevelsDataDict;
    ObstacleTables m_Obstacles;

    std::array<MaterialPtr, 4> themeMaterials{
        Material::Shared("Materials/ThemeColors/Color1"), Material::Shared("Materials/ThemeColors/Color2"),
        Material::Shared("Materials/ThemeColors/Color3"), Material::Shared("Materials/ThemeColors/Color4")};
    MaterialPtr m_WhiteMaterial = Material::Shared("Materials/White");
    /// Every colour draw shuffles it.
    std::vector<BlockColor> BlockColorsList{BlockColor::Color1, BlockColor::Color2, BlockColor::Color3,
                                            BlockColor::Color4};
    std::size_t bcolIndex = 0;
    BlockColor m_CurrentActiveColor = BlockColor::Color1;
    std::shared_ptr<std::vector<BlockColor>> availableBlockColors = std::make_shared<std::vector<BlockColor>>();
    std::size_t currArtDataIndex = 0;

    LevelState m_Level;
    std::vector<Ref<Chunk>> m_MultiplierChunks;
    Ref<Chunk> m_UnfinishedChunk;
    int m_CurrentChunkIndex = 0;
};

}  // namespace hh
