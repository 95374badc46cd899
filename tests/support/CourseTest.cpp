/*
 * Builds a one-level track around the platform under test and drives the character along it,
 * steering by distance. `LoadCourse` records where the platform starts and how long it is along z,
 * and `RunUp` and `Drive` measure against those two values, so it has to run first.
 */
#include "support/CourseTest.h"

#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/PlatformV2.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"

namespace hh {

void CourseTest::LoadCourse(std::string_view platform, std::string_view type, int copies) {
    // Level 1 lays no wrong colours, so only the platform itself can end the run.
    OverrideAsset("Levels/FixedLevels.xml", fmt::format(R"(<?xml version="1.0"?><levels><level id="1">
        <platform id="PlatformClassic"/><platform id="{}" type="{}" count="{}"/><platform id="PlatformClassic" count="3"/>
        </level></levels>)",
                                                        platform, type, copies));
    publisher.cohort = "FixedLevels";
    Boot();
    // `at` throws if fewer than three platforms are queued.
    course = EnvironmentGenerator::Instance().QueuedPlatforms().at(2);
    m_StartZ = course->Position().z;
    m_Length = course->Require<PlatformV2>().mainSpline->GetEndJoint().Position.z - m_StartZ;
}

void CourseTest::RunUp(float speed) {
    GameManager::Instance().StartGame();
    RunFor(1.1);
    Player().SetZMove(speed);
    // Progress is negative before the platform, so a target of 0 is met at its start.
    ASSERT_TRUE(Drive({}, 0));
}

bool CourseTest::Drive(const std::vector<Swerve>& swerves, float untilZ) {
    const auto isOver = [&] {
        // Swerves must be sorted by z, as the loop stops at the first one not yet reached. Those
        // passed are applied again on every check and the last wins: with swerves at 10 and 40,
        // the second one's offset holds at 50.
        for (const Swerve& swerve : swerves) {
            if (Progress() < swerve.z) break;
            Follower().SetRawOffset({swerve.offset, 0, 0});
            Follower().OnTouchStart();
        }
        return !Player().CanMove() || Progress() >= std::min(untilZ, m_Length);
    };
    // The wait also ends when the character can no longer move, hence the second check.
    return RunUntil(isOver) && Player().CanMove();
}

PlayerController& CourseTest::Player() { return *GameManager::Instance().LocalPlayerController(); }

SplineFollowerHelper& CourseTest::Follower() { return *Player().splineFollower; }

float CourseTest::Progress() const { return Player().Object().Position().z - m_StartZ; }

}  // namespace hh
