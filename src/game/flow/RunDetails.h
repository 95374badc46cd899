#pragma once

namespace hh {

struct ReviveDetails {
    /// How far ahead of the character the track is made safe.
    float distanceInvolved = 0;
    /// Seconds before the run goes on.
    float bufferTime = 0;
    double splinePercent = 0;
};

struct FeverModeParams {
    float TotalTime = 0;
    int totalPiecesRequired = 0;
    /// Track objects within this distance of the character take part in a fever.
    int totalDistancetoBeInvolved = 0;
};

/// The rating of a kick.
enum class SliderStopType { Normal, Great, Perfect };

struct LevelFinishDetails {
    int levelNo = 0;
    bool levelPassed = false;
    int currScore = 0;
    /// Before this run is counted.
    int bestScore = 0;
    bool isNewBest = false;
};

struct LevelProgressTileDetails {
    int levelId = 0;
    bool isCurrent = false;
    bool isComplete = false;
    bool isBonus = false;
    bool isBoss = false;
};

}  // namespace hh
