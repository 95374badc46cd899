#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace hh {

class SceneObject;

/// A value changing over time, and a cheap handle to it that may outlive it:
///
///     Tween::Scale(Object(), Vec3(1), 0.3f).SetEase(Ease::OutBack).Unscaled().OnComplete([this] { Done(); });
///
/// It is linear and runs on scaled time unless told otherwise. It first moves at the next tween update, so one of zero
/// length completes there, and it ends exactly on its end value. It belongs to an object: it dies with that object, is
/// cancelled through it, and goes on while it is inactive. Pose tweens read their start value once their delay is over.
class Tween {
public:
    Tween() = default;

    static Tween Value(SceneObject& on, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Vector(SceneObject& on, const Vec3& from, const Vec3& to, float seconds,
                        std::function<void(const Vec3&)> apply);
    static Tween Tint(SceneObject& on, const Color& from, const Color& to, float seconds,
                      std::function<void(const Color&)> apply);
    /// A tween that changes nothing and then calls `action`.
    static Tween After(SceneObject& on, float seconds, Action action);

    static Tween Move(SceneObject& object, const Vec3& worldPosition, float seconds);
    /// For a UI element the local position is its anchored position.
    static Tween MoveLocal(SceneObject& object, const Vec3& position, float seconds);
    static Tween MoveLocalX(SceneObject& object, float x, float seconds);
    static Tween MoveLocalY(SceneObject& object, float y, float seconds);
    static Tween Scale(SceneObject& object, const Vec3& scale, float seconds);
    static Tween ScaleX(SceneObject& object, float x, float seconds);
    static Tween ScaleY(SceneObject& object, float y, float seconds);
    /// Rotations take the shortest way.
    static Tween Rotate(SceneObject& object, const Quat& worldRotation, float seconds);
    static Tween RotateLocal(SceneObject& object, const Vec3& eulerAngles, float seconds);

    /// Whether cancelling runs the completion callback. The value stays where it is either way.
    enum class Completion { Skip, Run };
    /// Cancels the tweens that are on `object` now; those that their callbacks start survive.
    static void CancelAll(const SceneObject& object, Completion completion = Completion::Skip);
    static bool AnyRunning(const SceneObject& object);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween Unscaled() const;
    Tween OnComplete(Action action) const;
    static constexpr int kForever = -1;
    /// Plays `times` times in all.
    Tween Loop(int times = kForever) const;
    /// There and back, `times` times; it ends on its start value.
    Tween PingPong(int times = kForever) const;
    /// Dies with `owner` as well. For callbacks that capture something which the tween's object may outlive.
    Tween BoundTo(const Owner* owner) const;

    bool IsRunning() const;
    void Cancel(Completion completion = Completion::Skip) const;

    /// Advances every tween by the frame's delta. For the application.
    static void UpdateAll();

private:
    friend class TweenTable;

    Tween(std::uint32_t slot, std::uint64_t serial) : m_Slot(slot), m_Serial(serial) {}

    std::uint32_t m_Slot = 0;
    std::uint64_t m_Serial = 0;
};

}  // namespace hh
