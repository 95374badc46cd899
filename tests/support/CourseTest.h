#pragma once

#include <string_view>
#include <vector>

#include "support/GameTest.h"

namespace hh {

class PlayerController;
class SplineFollowerHelper;

/// The real game on a level that is made of one chosen platform between plain ones.
class CourseTest : public GameTest {
protected:
    static constexpr float kTopSpeed = 55;

    /// From that distance into the platform on, steer for that offset.
    struct Swerve {
        float z = 0;
        float offset = 0;
    };

    /// Boots into the level, and stays in the menu.
    void LoadCourse(std::string_view platform, std::string_view type = "Normal", int copies = 1);
    /// Starts the run, and returns as the character reaches the chosen platform.
    void RunUp(float speed = kTopSpeed);
    /// False if the run ends before the character is that far into the chosen platform, or off its end.
    bool Drive(const std::vector<Swerve>& swerves, float untilZ = 1000);

    static PlayerController& Player();
    static SplineFollowerHelper& Follower();
    /// How far into the chosen platform the character is, along z.
    float Progress() const;

    Ref<SceneObject> course;
    /// To subscribe with.
    Owner listener;

private:
    float m_StartZ = 0;
    float m_Length = 0;
};

}  // namespace hh
