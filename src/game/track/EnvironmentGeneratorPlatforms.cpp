/*
 * Decides and lays the track one platform at a time. Each step of DecideAndGenerateNextBlock
 * chooses a platform, from the level map or at random, turns the choice into lane details and
 * loads the object at the end of the track; once totalBlks is reached, it lays the finish and then
 * starts the chunks. m_Level carries the counters, the colour section and the previous platform
 * from step to step. Choosing comes before the lane details, because a gate changes the colours
 * that they read.
 */
#include <fmt/core.h>

#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/GameDifficultyManager.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/LaneRules.h"
#include "game/track/MultiColorChanger.h"
#include "game/track/PlatformManager.h"
#include "game/track/PlatformV2.h"
#include "game/track/SpecialPlatformsManager.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

constexpr std::string_view kClassicPlatform = "PlatformClassic";

constexpr int kDeceivingRunLength = 3;
constexpr int kPlainDeceivingChance = 30;
constexpr int kRiskRewardChance = 20;
constexpr int kLastLevelWithoutObstacles = 2;
constexpr int kLastLevelWithoutRiskReward = 5;
// Each third gate lengthens the level by one platform, outside the counter version.
constexpr int kGatesPerExtraPlatform = 3;

constexpr int kOpeningRowCount = 6;
constexpr float kMaxColumnDistance = 1.25f;
constexpr float kWideTile = 3;
constexpr float kNarrowTile = 2.25f;
constexpr float kSingleLaneTile = 4.05f;
constexpr float kBigBlockTile = 4.5f;
constexpr float kSingleBonusLaneTile = 6;

bool IsCounterVersion() { return ABTestManager::Instance().CounterVersion; }

SceneObject& TakePlatform(std::string_view name) {
    return ObjectPool::Instance().Take<ISplinePlatform>(GameTags::EnvBlock, name).GetGameObject();
}

SceneObject& GetDecievingBlock() {
    if (KOB_Utilities::GetChance(kPlainDeceivingChance)) return TakePlatform(kClassicPlatform);
    // The number is part of the pooled name, so a wider range needs prefabs to match.
    return TakePlatform(fmt::format("PlatformDeceiving{}", Random::Shared().Range(1, 3)));
}

struct PlatformOrientation {
    Vec3 Position;
    Quat Rotation;
};

/// Where the platform after `previous` goes; the origin for a level's first.
PlatformOrientation GetPlatformOritenation(const ISplinePlatform* previous) {
    if (!previous) return {};
    const SplineJoint& end = previous->GetMainSpline()->GetEndJoint();
    return {end.Position, end.Rotation};
}

// The order of the cases matters: single lanes and gates keep their own ranges on bonus and
// tutorial levels too. The opening platform has a fixed count and makes no draw. The bonus and
// tutorial flags must already be set in `details`.
int DrawRowCount(const ColorLaneDetails& details) {
    Random& random = Random::Shared();
    if (details.platformType == PlatformType::Default) return kOpeningRowCount;
    if (details.platformType == PlatformType::SingleLaneMultiColor) return random.Range(10, 15);
    if (details.platformType == PlatformType::ColorChanger) return random.Range(10, 12);
    if (details.isBonusPlatform) return random.Range(10, 16);
    if (details.isTutorial) return random.Range(8, 11);
    return random.Range(IsCounterVersion() ? 6 : 8, 12);
}

float TileWidthFor(const ColorLaneDetails& details) {
    // Bonus levels are tested first, so their four lanes get tiles of width 3 where GetTileWidth
    // would give 2.25.
    if (details.isBonusPlatform) return IsCounterVersion() ? kSingleBonusLaneTile : kWideTile;
    if (details.platformType == PlatformType::BigBlock) return kBigBlockTile;
    if (details.platformType == PlatformType::SingleLaneMultiColor) return kSingleLaneTile;
    return EnvironmentGenerator::GetTileWidth(details.columnCount);
}

}  // namespace

// Normal levels have two lanes up to level 5, three from 6 to 10 and four from 11 on. On a bonus
// level it is three at level 5 and four elsewhere, or a single lane in the counter version.
int EnvironmentGenerator::GetColumnCount(bool isBonus) {
    const int level = CurrentGame->level;
    if (isBonus && IsCounterVersion()) return 1;
    if (isBonus) return level == 5 ? 3 : 4;
    if (level < 6) return 2;
    return level <= 10 ? 3 : 4;
}

float EnvironmentGenerator::GetTileWidth(int columnCount) { return columnCount < 4 ? kWideTile : kNarrowTile; }

float EnvironmentGenerator::GetColumnDistance(int columnCount) {
    const auto count = static_cast<float>(columnCount);
    // The line falls from 1.25 at three columns to 0.625 at six, so four columns give about 1.04.
    // The minimum keeps one or two columns at 1.25.
    return std::min(kMaxColumnDistance,
                    KOB_Utilities::GetLinearlyInterpolatedYForX(count, 3, kMaxColumnDistance, 6, 0.625f, true));
}

ColorBlock& EnvironmentGenerator::CreateNoLaneTiles(ColorBlockHeight height, BlockColor color) {
    auto& block = ObjectPool::Instance().Take<ColorBlock>(Tags::kColorBlock, "ColorBlock");
    // A pooled tile may still have the scale of its last use.
    block.Object().SetLocalScale(Vec3(1));
    block.SetPlatform(&Object());
    block.Init({.mainColor = color, .width = kNarrowTile, .length = kRowLength, .pieceHeight = height});
    return block;
}

SceneObject* EnvironmentGenerator::DecideAndGenerateNextBlock() {
    if (!m_Level.canGen) return nullptr;
    // The extra one is the opening platform, which does not read the map: twelve entries make 13,
    // and platforms 2 to 13 read entries 0 to 11. This keeps the iterator within the map.
    if (m_Level.currLevelMap) CurrentGame->totalBlks = static_cast<int>(m_Level.currLevelMap->platforms.size()) + 1;
    // The finish and the chunks wait for room in the queue as well, since this check stands before
    // them.
    if (m_Level._envBlockQ.size() >= maxBlocksInQ) return nullptr;
    if (m_Level.blkCounter < CurrentGame->totalBlks) return GenerateTrackPlatform();

    // Each exchange lets its branch run once, so the finish and the chunks take two separate
    // steps.
    if (!std::exchange(m_Level.finishBlockShown, true)) {
        ++m_Level.blkCounter;
        SceneObject& finish = TakePlatform("PlatformFinish");
        // These details bypass LaneDetailsFor, so the finish makes none of the draws for lanes.
        LoadPlatform(finish, {.platformType = PlatformType::Finish});
        return &finish;
    }
    // The flag marks that the chunks have been started, not that they are complete. It also ends
    // the loop that calls this method each frame.
    if (!std::exchange(m_Level.scoreMultsGenerated, true)) StartRoutine(GenerateMultiplierChunks());
    return nullptr;
}

SceneObject* EnvironmentGenerator::GenerateTrackPlatform() {
    ++m_Level.blkCounter;
    // Rises together with blkCounter, so the two are equal whenever a platform is chosen, and
    // nextColorChangeBlkCount can be compared as a platform number.
    ++m_Level.lastColorChangeBlkCount;
    Choice choice;
    // The first platform keeps the default choice, so a level opens on the plain platform whatever
    // its map says.
    if (m_Level.blkCounter > 1) {
        choice = m_Level.currLevelMap ? GenerateFromLevelMap(*m_Level.currLevelMap) : ChooseAtRandom();
    }
    // A step without a platform still makes its draws.
    const ColorLaneDetails details = LaneDetailsFor(choice);
    if (choice.type == PlatformType::Default) choice.object = &TakePlatform(kClassicPlatform);
    // The object is null when a special falls due on a boss level. The step then counts as a
    // platform, although nothing is placed.
    if (choice.object) LoadPlatform(*choice.object, details);
    return choice.object;
}

EnvironmentGenerator::Choice EnvironmentGenerator::ChooseAtRandom() {
    // Happens once a level. The run adds its own length, so a level of 20 platforms grows to 23
    // and loses none of its others.
    if (m_Level.canShowDeceiving && m_Level.blkCounter >= m_Level.nextDeceivingLaneStartBlock) {
        m_Level.canShowDeceiving = false;
        m_Level.deceivingLaneCounter = kDeceivingRunLength;
        CurrentGame->totalBlks += kDeceivingRunLength;
    }

    // A special goes before a gate, and a gate before the deceiving run. What is passed over is
    // not lost: the comparisons use `>=`, and the run's counter drops only when one of its
    // platforms is laid.
    if (m_Level.canShowSpecialBlock && m_Level.blkCounter >= m_Level.nextSpecialBlock) return ChooseSpecial();
    const bool isGateDue = m_Level.lastColorChangeBlkCount >= m_Level.nextColorChangeBlkCount;
    // No gate comes before platform 5. On a bonus level the interval of 4 is already reached at
    // platform 4, but the first gate waits for 5; the next are due at 9 and 13.
    if (isGateDue && m_Level.blkCounter > minColorChangeStart) return ChooseGate();
    if (m_Level.deceivingLaneCounter > 0) {
        --m_Level.deceivingLaneCounter;
        return {PlatformType::Deceiving, &GetDecievingBlock()};
    }

    const auto [type, object] = PlatformManager::Instance().GetPlatform(m_Level.blkCounter);
    if (type != PlatformType::Default && type != PlatformType::SingleLaneMultiColor) return {type, object};
    // These two are always built on the plain platform.
    ObjectPool::Instance().ReturnItemToPool(object);
    return {type, type == PlatformType::Default ? nullptr : &TakePlatform(kClassicPlatform)};
}

EnvironmentGenerator::Choice EnvironmentGenerator::ChooseSpecial() {
    SpecialPlatformsManager& specials = SpecialPlatformsManager::Instance();
    Choice choice{GetSpecialBlockTypeForFasterProgression()};
    if (choice.type == PlatformType::Obstacle) choice.object = &specials.GetObstacle();
    if (choice.type == PlatformType::BigBlock) choice.object = &specials.GetBigBlock();
    if (choice.type == PlatformType::RiskReward) choice.object = &specials.GetRiskRewardBlock();
    // The next special is drawn after this one has been picked, which keeps the order of the
    // draws.
    ScheduleSpecialBlock();
    return choice;
}

// From level 3 on, obstacles alternate with the other kinds, starting with an obstacle. The
// risk-reward chance is drawn only with its flag on and above level 5. On a boss level the answer
// is Normal, for which ChooseSpecial takes no object.
PlatformType EnvironmentGenerator::GetSpecialBlockTypeForFasterProgression() {
    const int level = CurrentGame->level;
    if (CurrentGame->isBossLevel) return PlatformType::Normal;
    if (level <= kLastLevelWithoutObstacles) return PlatformType::BigBlock;
    m_Level.osbtacleShown = !m_Level.osbtacleShown;
    if (m_Level.osbtacleShown) return PlatformType::Obstacle;
    const bool isRiskReward = ABTestManager::Instance().RiskReward && level > kLastLevelWithoutRiskReward &&
                              KOB_Utilities::GetChance(kRiskRewardChance);
    return isRiskReward ? PlatformType::RiskReward : PlatformType::BigBlock;
}

EnvironmentGenerator::Choice EnvironmentGenerator::ChooseGate() {
    // The section must begin before InitGates, which passes the new primary colour and section
    // number on to the gates.
    const BlockColor oldPrimary = BeginColorSection();
    const auto [type, object] = PlatformManager::Instance().GetColorChanger();
    InitGates(*Ref<SceneObject>(object), oldPrimary);
    ++m_Level.totalColorChangerForThisLevel;
    // In the counter version each gate adds a platform; otherwise the third, sixth and so on do.
    // Gates from a level map are not counted here.
    if (IsCounterVersion() || m_Level.totalColorChangerForThisLevel % kGatesPerExtraPlatform == 0) {
        ++CurrentGame->totalBlks;
    }
    return {type, object};
}

/// Returns the colour that was mandatory until now.
BlockColor EnvironmentGenerator::BeginColorSection() {
    const BlockColor oldPrimary = m_Level.currPrimaryColor;
    ++m_Level.m_SectionID;
    m_Level.isGatePassed = false;
    m_Level.currPrimaryColor = KOB_Utilities::GetRandomListValueExlcuding(BlockColorsList, {oldPrimary});
    m_Level.lastColorChangeBlkCount = m_Level.blkCounter;
    // The interval counts from this gate: at platform 9, a drawn 6 makes the next one due at 15.
    m_Level.nextColorChangeBlkCount = m_Level.blkCounter + DrawColorChangeInterval();
    return oldPrimary;
}

void EnvironmentGenerator::InitGates(SceneObject& platform, BlockColor oldPrimary) {
    const Ref<MultiColorChanger> gates = platform.GetInChildren<MultiColorChanger>();
    m_Level.m_CurrentColorChangerCount = gates->ColorChangerCount();
    std::vector<BlockColor> mustInclude;
    // With a single gate the old primary must be among the other colours, so that it still turns
    // up in the lanes. With two lanes it is then the only other colour. With several gates it may
    // be drawn but need not be.
    if (m_Level.m_CurrentColorChangerCount <= 1) mustInclude.push_back(oldPrimary);
    SetAvailableBlockColors(m_Level.currColumnCount - 1, std::move(mustInclude));
    gates->Init(m_Level.currPrimaryColor, *availableBlockColors, m_Level.m_SectionID);
}

EnvironmentGenerator::Choice EnvironmentGenerator::GenerateFromLevelMap(const LevelMap& map) {
    const auto& [prefabName, type] = map.platforms.at(m_Level.levelMapPlatformIterator);
    if (type == PlatformType::Default) return {};  // not consumed, so it fills the rest of the level

    // The iterator moves on only after the Default check, so one Default entry is read again at
    // each later step and gives plain platforms up to the finish.
    ++m_Level.levelMapPlatformIterator;
    Choice choice{type, &TakePlatform(prefabName)};
    if (type == PlatformType::ColorChanger) InitGates(*choice.object, BeginColorSection());
    if (type == PlatformType::SingleLaneMultiColor) choice.singleLane = DrawSingleLaneDetails();
    return choice;
}

SingleLaneMultiColorDetails EnvironmentGenerator::DrawSingleLaneDetails() const {
    const int level = CurrentGame->level;
    return {GameDifficultyManager::GetMinCountToWrongColor(level),
            GameDifficultyManager::GetMaxCountToWrongColor(level), GameDifficultyManager::GetMinWrongColorCount(level),
            GameDifficultyManager::GetMaxWrongColorCount(level),
            m_Level.prevPlatformType == PlatformType::ColorChanger &&
                KOB_Utilities::GetChance(GameDifficultyManager::GetWrongColorAtStartChance(level))};
}

ColorLaneDetails EnvironmentGenerator::LaneDetailsFor(const Choice& choice) const {
    // Behind several gates the colour is open until the player has gone through one, so lanes
    // built meanwhile are marked white. The gate platform is exempt, as it has to show the colours
    // on offer.
    const bool awaitsChoice = m_Level.m_CurrentColorChangerCount > 1 && !m_Level.isGatePassed;
    ColorLaneDetails details{.platformNumber = m_Level.blkCounter,
                             .platformType = choice.type,
                             .mandatoryBCol = m_Level.currPrimaryColor,
                             .otherColors = availableBlockColors,
                             .sectionID = m_Level.m_SectionID,
                             .isWhite = awaitsChoice && choice.type != PlatformType::ColorChanger,
                             .singleLaneDetails = choice.singleLane};
    ProcessColorLaneDetails(details);
    return details;
}

// Steps depend on each other: the row count reads the two flags, and the width and distance read
// the column count. The row count is drawn first and the padding last, an order that must stay for
// a seed to give the same level.
void EnvironmentGenerator::ProcessColorLaneDetails(ColorLaneDetails& details) const {
    const PlatformType type = details.platformType;
    const bool isSingleLane = type == PlatformType::Default || type == PlatformType::SingleLaneMultiColor;
    details.isBonusPlatform = CurrentGame->isBonusLevel;
    details.isTutorial = CurrentGame->level == 1;
    details.rowCount = DrawRowCount(details);
    details.columnCount = isSingleLane ? 1 : m_Level.currColumnCount;
    details.columnWidth = TileWidthFor(details);
    details.rowLength = kRowLength;
    details.rowDistance = kRowDistance;
    details.columnDistance = GetColumnDistance(details.columnCount);
    details.pieceHeight = type == PlatformType::BigBlock ? ColorBlockHeight::Large : ColorBlockHeight::Default;
    details.totalPadding = Random::Shared().RangeF(m_Level.currMinBlockDistance, m_Level.currMaxBlockDistance);
}

void EnvironmentGenerator::LoadPlatform(SceneObject& object, const ColorLaneDetails& details) {
    object.SetParent(&Object());
    // On a boss level the lanes are not set up at all.
    if (!CurrentGame->isBossLevel) {
        for (IColorLane* lane : object.GetAllInChildren<IColorLane>()) lane->Init(details, *m_Level.rowLaneGroup);
    }

    auto& platform = object.Require<ISplinePlatform>();
    ISplinePlatform* previous = m_Level.prevPlatform;
    if (previous) previous->SetNextSplne(platform.GetMainSpline());
    // Must run while prevPlatform still names the platform before this one, since its end joint
    // gives the position.
    PlaceAtTrackEnd(object);
    platform.Initialize({.platformNumber = m_Level.blkCounter,
                         .platformType = details.platformType,
                         .prevSpline = previous ? previous->GetMainSpline() : nullptr,
                         .artData = &GetCurrentArtData(),
                         .setDirty = CurrentGame->isBossLevel && details.platformType == PlatformType::Normal});
    if (ABTestManager::Instance().FigurativeEnvironment) {
        platform.InitializeEnvironment(m_EnvironmentCollectionData.GetEnvironmentDataByLevel(CurrentGame->level));
    }
    CountTowardsCheckpoint(platform, details.platformType);

    m_Level._envBlockQ.emplace_back(object);
    m_Level.prevPlatform = platform;
    m_Level.prevPlatformType = details.platformType;
    // The rest is for the first platform of a level only. One more plain platform is turned by 180
    // degrees at the origin, so the track also reaches back behind the start. It is neither queued
    // nor linked to a spline, and goes back to the pool with the other children at the next start.
    if (m_Level.initialSpline) return;

    m_Level.initialSpline = platform.GetMainSpline();
    SceneObject& behindStart = TakePlatform(kClassicPlatform);
    behindStart.SetParent(&Object());
    behindStart.SetLocalPosition({});
    behindStart.SetLocalEulerAngles({0, 180, 0});
}

// Serves both platforms and the row of chunks. Without a previous platform the object goes to the
// origin.
void EnvironmentGenerator::PlaceAtTrackEnd(SceneObject& object) {
    const PlatformOrientation end = GetPlatformOritenation(m_Level.prevPlatform);
    object.SetLocalPosition(end.Position);
    object.SetRotation(end.Rotation);
}

void EnvironmentGenerator::CountTowardsCheckpoint(ISplinePlatform& platform, PlatformType type) {
    m_Level.m_CurrentTraveledDistance += platform.GetLength();
    // A gate adds its length but never carries a checkpoint, so one that falls due there moves to
    // the next platform that is not a gate.
    if (!ABTestManager::Instance().FakeCheckpoints || type == PlatformType::ColorChanger) return;
    if (m_Level.m_CurrentTraveledDistance < ScoringSystem::Instance().Checkpoints().distance) return;
    if (auto* segment = platform.GetGameObject().Get<PlatformV2>()) segment->GenerateCheckpoints();
    // Starts again from zero and drops the excess: with a distance of 100, reaching 112 does not
    // bring the next checkpoint 12 closer.
    m_Level.m_CurrentTraveledDistance = 0;
}

}  // namespace hh
