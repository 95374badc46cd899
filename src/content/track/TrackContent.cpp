#include "content/track/TrackContent.h"

#include "content/track/RoadKit.h"

namespace hh::content {

void RegisterTrack(Library& library) {
    StyleRoad();
    RegisterRoads(library);
    RegisterGates(library);
    RegisterCrossings(library);
    RegisterObstacleCourses(library);
    RegisterBigBlockRuns(library);
    RegisterPickups(library);
    RegisterTrackMarkers(library);
}

}  // namespace hh::content
