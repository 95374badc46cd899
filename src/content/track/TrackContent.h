#pragma once

#include "content/Library.h"

namespace hh::content {

/// Every platform but the finish, and all that stands or lies on them.
void RegisterTrack(Library& library);

// The parts of it.
void RegisterRoads(Library& library);
void RegisterGates(Library& library);
void RegisterCrossings(Library& library);
void RegisterObstacleCourses(Library& library);
void RegisterBigBlockRuns(Library& library);
void RegisterPickups(Library& library);
void RegisterPowerUps(Library& library);
void RegisterTrackMarkers(Library& library);
void RegisterStraightBlocks(Library& library);

}  // namespace hh::content
