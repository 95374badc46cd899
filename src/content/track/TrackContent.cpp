/*
 * Registers the road samples, then passes the one library to each group of track templates so that
 * they all land in it.
 */
#include "content/track/TrackContent.h"

#include "content/track/RoadLooks.h"

namespace hh::content {

void RegisterTrack(Library& library) {
    RegisterRoadSamples();
    RegisterRoads(library);
    RegisterGates(library);
    RegisterCrossings(library);
    RegisterObstacleCourses(library);
    RegisterBigBlockRuns(library);
    RegisterPickups(library);
    RegisterPowerUps(library);
    RegisterTrackMarkers(library);
    RegisterStraightBlocks(library);
}

}  // namespace hh::content
