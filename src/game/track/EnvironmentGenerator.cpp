/*
 * Runs the builder's start-up and the life of a level. Init loads the tuning once;
 * StartEnvironmentGen then clears what the last level left, makes the opening draws and starts a
 * routine that calls DecideAndGenerateNextBlock until the tiles beyond the finish have been
 * started. State that belongs to one level sits in m_Level, which ClearLevel replaces as a whole,
 * and both EndGame and AbandonLevel go through it. Platforms and chunks that still stand survive
 * that reset and go back to the pool at the next start.
 */
#include "game/track/EnvironmentGenerator.h"

#include <set>

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/finish/Chunk.h"
#include "game/flow/LevelLoader.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/ColorChanger.h"
#include "game/track/GameDifficultyManager.h"
#include "game/track/PlatformData.h"
#include "game/track/SpecialPlatformsManager.h"
#include "game/track/SplineHelper.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr std::string_view kFixedLevelsPath = "Levels/FixedLevels.xml";
constexpr std::string_view kObstaclesPath = "Levels/Obstacles.xml";
constexpr int kFirstDeceivingBlock = 5;

// Looks at each pair of name and type once, however many levels use it, and throws at the first
// fault with the level where the pair first occurs. Default entries are skipped because their name
// is never used to take a platform. The set holds views into `maps`, which must stay unchanged
// meanwhile.
void CheckTemplates(const std::map<int, LevelMap>& maps) {
    std::set<std::pair<std::string_view, PlatformType>> checked;
    for (const auto& [level, map] : maps) {
        for (const auto& [name, type] : map.platforms) {
            if (type == PlatformType::Default || !checked.emplace(name, type).second) continue;
            const std::string fault = FindPlatformFault(name, type);
            if (!fault.empty()) throw AssetError(kFixedLevelsPath, fmt::format("level {}: {}", level, fault));
        }
    }
}

}  // namespace

void EnvironmentGenerator::Init(Action callBack) {
    ColorChanger::onChangeColor.Subscribe(this, &EnvironmentGenerator::OnChangeColor);
    LevelLoader::beforeLevelLoad.Subscribe(this, [this](const std::string&) { AbandonLevel(); });
    ListenToFinish();
    LoadAssets();

    // The game can do without hand-made levels, so a malformed file does not stop it.
    std::string_view file = kObstaclesPath;
    // `file` follows the reading so that the log names the right one. A malformed obstacles file
    // also skips the fixed levels, as both share this block; start-up still goes on to FinishInit.
    try {
        ReadObstaclesData();
        file = kFixedLevelsPath;
        if (ABTestManager::Instance().FixedLevels) LoadLevelsData();
    } catch (const std::invalid_argument& error) {
        Log::Error("{}: {}; levels will be generated at random", file, error.what());
    }
    FinishInit(callBack);
}

void EnvironmentGenerator::LoadAssets() {
    const DataNode themes = DataNode::Load("Tuning/Themes.json");
    m_ThemeSet = TileThemeSetData::Read(themes["default"]);
    m_ColorCorrectionThemeSet = TileThemeSetData::Read(themes["colorPaletteV2"]);

    const DataNode lanes = DataNode::Load("Tuning/RowLanes.json");
    m_DefaultRowLaneCollectionData = RowLaneCollectionData::Read(lanes["default"], lanes["shapes"]);
    m_RowBehaviourAbRowLaneCollectionData = RowLaneCollectionData::Read(lanes["rowBehaviour"], lanes["shapes"]);

    const DataNode art = DataNode::Load("Tuning/RoadsideArt.json");
    artChangeFactor = art["artChangeFactor"].AsInt(0);
    for (const DataNode& set : art["sets"].NonEmptyItems()) ArtDataList.push_back(ZoningArtData::Read(set));

    m_EnvironmentCollectionData = EnvironmentCollectionData::Read(DataNode::Load("Tuning/GroundStrips.json"));
    m_MultiplierChunkDatas = MultiplierChunkDatas::Read(DataNode::Load("Tuning/MultiplierChunks.json"));
}

void EnvironmentGenerator::ReadObstaclesData() {
    m_Obstacles = ParseObstacles(Resources::Read(kObstaclesPath), Corvane::GetPlayerCohortName());
}

void EnvironmentGenerator::LoadLevelsData() {
    _LevelsDataDict = ParseLevelMaps(Resources::Read(kFixedLevelsPath));
    CheckTemplates(_LevelsDataDict);
}

void EnvironmentGenerator::StartEnvironmentGen(GameType /*gameType*/) {
    // This must come first: it stops the old routines and resets m_Level, which the lines below
    // fill again.
    AbandonLevel();
    // Chunks go back before the loop over the children, because they hang below a row that is
    // itself a child and need their own Reset.
    ResetChunks();
    // The loop runs over a copy of the list, so a child that leaves its parent on the way to the
    // pool cannot disturb it.
    for (SceneObject* leftover : std::vector(Object().Children())) ObjectPool::Instance().ReturnItemToPool(leftover);

    const int level = CurrentGame->level;
    m_Level.canGen = true;
    SetCurrentRowLaneGroup();
    m_Level.currMinBlockDistance = GameDifficultyManager::GetMinBlockDistance(level);
    m_Level.currMaxBlockDistance = GameDifficultyManager::GetMaxBlockDistance(level);
    // With a factor of 5 and three art sets, levels 1 to 5 use set 0, levels 6 to 10 set 1, and
    // level 16 is back at set 0. A factor of 0 keeps the first set and avoids the division.
    ScoringSystem::Instance().Checkpoints().ResetData();
    ApplyPalette();
    currArtDataIndex =
        artChangeFactor == 0 ? 0 : static_cast<std::size_t>((level - 1) / artChangeFactor) % ArtDataList.size();

    // The primary colour and the column count must be set before SetAvailableBlockColors, which
    // leaves the primary out and fills one colour for each remaining column.
    m_Level.currPrimaryColor = m_CurrentActiveColor = GetRandomBlockColor();
    m_Level.currColumnCount = GetColumnCount(CurrentGame->isBonusLevel);
    SetAvailableBlockColors(m_Level.currColumnCount - 1);
    m_Level.nextColorChangeBlkCount = DrawColorChangeInterval();
    m_Level.canShowSpecialBlock = level != 1 && !CurrentGame->isBonusLevel;
    if (m_Level.canShowSpecialBlock) ScheduleSpecialBlock();
    ScheduleDeceivingRun();

    const ABTestManager& flags = ABTestManager::Instance();
    // The map is looked up after the draws above, so a level makes the same opening draws with or
    // without one. The pointer leads into _LevelsDataDict, whose entry must stay in place while
    // the level runs.
    const auto map = _LevelsDataDict.find(level);
    if ((flags.FixedLevels || flags.FixedLevels2) && map != _LevelsDataDict.end()) m_Level.currLevelMap = &map->second;

    StartRoutine(StartDynamicEnvGeneration());
}

void EnvironmentGenerator::SetCurrentRowLaneGroup() {
    const RowLaneCollectionData& collection =
        ABTestManager::Instance().RowBehaviour ? m_RowBehaviourAbRowLaneCollectionData : m_DefaultRowLaneCollectionData;
    m_Level.rowLaneGroup = &collection.GetRowLanesGroupByLevel(CurrentGame->level);
}

// Counts from the platform just decided: at platform 7, a drawn interval of 4 makes the next
// special due at 11.
void EnvironmentGenerator::ScheduleSpecialBlock() {
    const int level = CurrentGame->level;
    m_Level.nextSpecialBlock =
        m_Level.blkCounter + Random::Shared().Range(GameDifficultyManager::GetSpecialMinInterval(level),
                                                    GameDifficultyManager::GetSpecialMaxInterval(level) + 1);
}

// The second draw is made only if the chance succeeds. It reads totalBlks, which must therefore be
// set before the level starts.
void EnvironmentGenerator::ScheduleDeceivingRun() {
    m_Level.canShowDeceiving = KOB_Utilities::GetChance(GameDifficultyManager::GetDeceivingChance(CurrentGame->level));
    if (m_Level.canShowDeceiving) {
        m_Level.nextDeceivingLaneStartBlock = Random::Shared().Range(kFirstDeceivingBlock, CurrentGame->totalBlks);
    }
}

// The first ten steps run without a wait, so the opening stretch stands at once. After that there
// is one step a frame; it does nothing while the queue is full, and a platform that is passed
// makes room for the next.
Routine EnvironmentGenerator::StartDynamicEnvGeneration() {
    for (std::size_t i = 0; i < maxBlocksInQ; ++i) DecideAndGenerateNextBlock();
    while (!m_Level.scoreMultsGenerated) {
        DecideAndGenerateNextBlock();
        co_await Wait::EndOfFrame();
    }
}

void EnvironmentGenerator::ReturnEnvBlock(SceneObject& obj) {
    auto& queue = m_Level._envBlockQ;
    // Only the head of the queue is removed. Anything else is ignored, such as the platform behind
    // the start, which is never queued.
    if (!queue.empty() && queue.front() == &obj) queue.pop_front();
}

SplineHelper* EnvironmentGenerator::InitialSpline() const { return m_Level.initialSpline; }

// With `resetBCol` the list is sorted and its first entry taken without a draw, which leaves
// bcolIndex at 1. Otherwise the active colour is kept. The primary must be set again in both
// cases, because ClearLevel has reset it and the draws below exclude it.
void EnvironmentGenerator::EndGame(bool resetBCol) {
    ClearLevel();
    if (resetBCol) {
        bcolIndex = 0;
        std::ranges::sort(BlockColorsList);
        m_CurrentActiveColor = GetRandomBlockColor();
    }
    // These draws shuffle the colours, which is what varies the next level's first one.
    m_Level.currPrimaryColor = m_CurrentActiveColor;
    SetAvailableBlockColors(2);
}

// Does nothing to the index after EndGame, since canGen is false by then.
void EnvironmentGenerator::AbandonLevel() {
    // As after `EndGame`. Left to run off the list, the index would cost the next level a seeded draw.
    if (m_Level.canGen) bcolIndex = 1;
    ClearLevel();
}

void EnvironmentGenerator::ClearLevel() {
    StopAllRoutines();
    // The chunk runs routines of its own, which stopping the generator's does not reach. The
    // reference is kept so that ResetChunks can still return the chunk to the pool.
    if (m_UnfinishedChunk) m_UnfinishedChunk->StopAllRoutines();
    Tween::CancelAll(Object(), Tween::Completion::Run);
    m_Level = {};
    SpecialPlatformsManager::Instance().ResetParams();
}

}  // namespace hh
