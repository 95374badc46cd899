/*
 * Reads ground, building and prop settings from a data node and later draws from them at random.
 * EnvironmentCollectionData::Read builds the whole tree once, and the readers below it reject
 * missing lists and bad ranges at that point. The getters rely on this and do not check again: one
 * picks the environment for a level, one a building pattern that fits a given length, one the
 * scale of a prop.
 */
#include "game/track/EnvironmentData.h"

#include "engine/core/DataNode.h"
#include "engine/render/MeshBuilder.h"
#include "game/base/KOB_Utilities.h"

namespace hh {
namespace {

float Draw(const Vec2& range) { return Random::Shared().RangeF(range.x, range.y); }

std::vector<MeshPtr> ReadMeshes(const DataNode& list) {
    std::vector<MeshPtr> meshes;
    for (const DataNode& item : list.NonEmptyItems()) {
        const std::string name = item.AsString();
        // The callback stands where a mesh would be built and fails instead, so the data can name
        // just those meshes that exist already.
        meshes.push_back(SharedMesh(name, [&](MeshBuilder&) { item.Fail("unknown mesh \"" + name + "\""); }));
    }
    return meshes;
}

BuildingPatternData ReadPattern(const DataNode& node) {
    BuildingPatternData pattern{.stepDistance = node["stepDistance"].AsFloat(0)};
    for (const DataNode& building : node["buildings"].NonEmptyItems()) {
        pattern.m_Buildings.push_back(
            {Prefab::Read(building["prefab"]), building["size"].AsPositive(), building.BoolOr("offsetToEdge", false)});
    }
    return pattern;
}

PropsData ReadProps(const DataNode& node) {
    PropsData props{.prefab = Prefab::Read(node["prefab"]),
                    .useUniformScale = node.Has("uniformScale"),
                    .yOffset = node.FloatOr("yOffset", 0)};
    // The presence of uniformScale decides; the three separate ranges are then not read and may be
    // left out.
    if (props.useUniformScale) {
        props.uniformScale = node["uniformScale"].AsVec2();
    } else {
        props.xScale = node["xScale"].AsVec2();
        props.yScale = node["yScale"].AsVec2();
        props.zScale = node["zScale"].AsVec2();
    }
    return props;
}

EnvironmentData ReadEnvironment(const DataNode& node) {
    EnvironmentData data{.groundMeshes = ReadMeshes(node["groundMeshes"]),
                         .rightGroundMeshes = ReadMeshes(node["rightGroundMeshes"]),
                         .groundMaterial = Material::Shared(node["groundMaterial"].AsName()),
                         .size = node["size"].AsPositive(),
                         .offset = node["offset"].AsFloat(),
                         .sampleDistance = node["sampleDistance"].AsPositive(),
                         .startMargin = node["startMargin"].AsFloat(0),
                         .stepDistance = node["stepDistance"].AsFloat(0),
                         .propsStartMargin = node["propsStartMargin"].AsFloat(0),
                         .minOffset = node["minOffset"].AsFloat(),
                         .maxOffsetFactor = node["maxOffsetFactor"].AsFloat(),
                         .propsCount = node["propsCount"].AsInt(0, 100),
                         .propsDistance = node["propsDistance"].AsPositive()};
    for (const DataNode& item : node["buildingPatterns"].Items()) data.buildingPatterns.push_back(ReadPattern(item));
    const DataNode props = node["propsPrefabs"];
    // The list may be empty only when no props are asked for.
    for (const DataNode& item : data.propsCount > 0 ? props.NonEmptyItems() : props.Items()) {
        data.propsPrefabs.push_back(ReadProps(item));
    }
    return data;
}

}  // namespace

float BuildingPatternData::GetPatternSize() const {
    // The steps lie between buildings, one fewer than there are buildings: sizes 10, 20 and 15
    // with a step of 5 make 55. An empty pattern would come out negative, which ReadPattern
    // prevents by demanding buildings.
    float size = stepDistance * (static_cast<float>(m_Buildings.size()) - 1);
    for (const BuildingData& building : m_Buildings) size += building.size;
    return size;
}

Vec3 PropsData::GetRandomScale() const {
    // One draw for all three axes, which keeps the prop's proportions.
    if (useUniformScale) return Vec3(Draw(uniformScale));
    const float x = Draw(xScale);
    const float y = Draw(yScale);
    return {x, y, Draw(zScale)};
}

// Gives null when no pattern is short enough, so the caller has to check. The result points into
// buildingPatterns and holds only as long as that list is left unchanged.
const BuildingPatternData* EnvironmentData::GetRandomPatternData(float maxSize) const {
    std::vector<const BuildingPatternData*> fitting;
    for (const BuildingPatternData& pattern : buildingPatterns) {
        if (pattern.GetPatternSize() <= maxSize) fitting.push_back(&pattern);
    }
    return fitting.empty() ? nullptr : Extensions::Random(fitting);
}

EnvironmentCollectionData EnvironmentCollectionData::Read(const DataNode& node) {
    // The step is a divisor in GetEnvironmentDataByLevel, hence at least 1; the list gives the
    // modulus there, hence not empty.
    EnvironmentCollectionData collection{.environmentStep = node["environmentStep"].AsInt(1)};
    for (const DataNode& item : node["environments"].NonEmptyItems()) {
        collection.environments.push_back(ReadEnvironment(item));
    }
    return collection;
}

const EnvironmentData& EnvironmentCollectionData::GetEnvironmentDataByLevel(int level) const {
    // Levels count from 1. With a step of 3 and two environments, levels 1 to 3 get the first, 4
    // to 6 the second, and 7 starts over with the first.
    return environments[static_cast<std::size_t>((level - 1) / environmentStep) % environments.size()];
}

}  // namespace hh
