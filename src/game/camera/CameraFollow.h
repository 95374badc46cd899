#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class Camera;
class ParticleSystem;

/// The rig that the main camera hangs from. The rig follows the character, and later the kicked stack; the camera takes
/// a pose on it for each phase of a level. It is part of the main scene, so every level has a fresh one.
class CameraFollow : public Component {
public:
    /// The camera's place and angles on the rig.
    struct Pose {
        Vec3 position;
        Vec3 eulers;
    };

    /// The camera has reached the boss's chest.
    static inline Event<> EventOnBossChestGenerationAnimation;
    static inline Ref<SceneObject> target;

    /// The one above the main camera, or null.
    static CameraFollow* Main();

    Ref<Camera> cam;
    Ref<ParticleSystem> feverFX;

    /// The rig's offset from the target: right, up and behind.
    Vec3 defCamPos{7, 9, -11};
    Vec3 preStartEulers{12.5f, -20, 0};
    Vec3 defCamEuler{7.5f, -20, 0};
    Vec3 feverModeEulers{10, -17.5f, 0};
    Pose preKick{{0, -3, 1}, {-7.5f, -15, 0}};
    Pose kick{{3.5f, -5, 8}, {-7.5f, -40, 0}};
    Pose postKick{{0, 5, 0}, {15, -15, 0}};
    Pose scoreMultEnd{{-7, 5, 0}, {5, 0, 0}};
    float defCamFOV = 80;
    float feverModeFOV = 75;
    float feverMagicMirlFOV = 95;
    float kickCamFOV = 75;
    float lerpMult = 8;

    /// Frames a stack of that height, forgetting the pieces counted so far.
    void RefreshHeightforStack(float currStackHeight);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void AfterLevelLoad(const std::string& level);
    void OnGameStart();
    void FollowTarget();
    Vec3 PlaceBehind(const SceneObject& object, float height) const;
    void AddStackHeight(float heightValue);
    void EnterFever();
    void LeaveFever();
    void OnEndGameStart();
    void OnStackKicked();
    void LookAtBoss(const Vec3& characterPosition);
    void OnTileActivated(bool active, SceneObject& tile, bool isFinal);
    void OnBossChestGeneration(const Vec3& chest);

    float HeightAboveTarget() const;
    /// On unscaled time.
    void FlyTo(const Pose& pose, float seconds, Ease ease);
    Tween TweenFieldOfView(float to, float seconds);
    void TweenFeverHeight(float from, float to);

    Vec3 targetPos;
    Ref<SceneObject> TargetPlatformToFollow;
    Vec3 prevTargetPos;  // of that tile, in its chunk
    float currFeverModeHeight = 0;
    Tween m_FeverExit;
    // What the stack adds to the running view.
    float extraHeight = 0;
    float extraXAngle = 0;
    float extraCamFOV = 0;
    bool lerpAngle = false;
    bool isFeverMode = false;
    bool isEndGame = false;
    bool m_Follow = false;
};

}  // namespace hh
