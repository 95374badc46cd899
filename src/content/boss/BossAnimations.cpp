/*
 * Builds the two state machines that animate the boss and its chest. Each clip is a set of tracks,
 * one for a joint and a channel, with cues that set off sounds, a camera shake or an effect at
 * given times. The machines at the end tie clips to named states, some with a behaviour, and link
 * the states by triggers, a bool or a clip's end. Joints go by name, so the names here have to
 * match the objects in the boss and chest templates.
 */
#include "content/boss/BossAnimations.h"

#include "engine/particles/ParticleSystem.h"
#include "game/boss/BossStates.h"
#include "game/camera/CameraShake.h"
#include "game/feedback/AudioManager.h"

namespace hh::content {
namespace {

using enum AnimationClip::Channel;
using Channel = AnimationClip::Channel;
using Track = AnimationClip::Track;
using When = StateMachine::When;

// A lone key at time 0 keeps the joint at one value for the whole clip.
Track Hold(std::string joint, Channel channel, const Vec3& value) { return {std::move(joint), channel, {{0, value}}}; }

/// From `a` to `b` and back, that many times in `seconds`.
Track Swing(std::string joint, Channel channel, const Vec3& a, const Vec3& b, float seconds, int times = 1) {
    // Lays 2 * times + 1 evenly spaced keys, `a` on the even ones and `b` on the odd. Two times in
    // 2.4 seconds gives a, b, a, b, a at 0, 0.6, 1.2, 1.8 and 2.4. It ends on `a`, where it began,
    // so a clip played again runs on without a jump.
    Track track{std::move(joint), channel};
    for (int i = 0; i <= 2 * times; ++i) {
        track.keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(2 * times), i % 2 == 0 ? a : b});
    }
    return track;
}

Track Spin(float seconds, float turns) { return {"Rotor", Rotation, {{0, {}}, {seconds, {0, 360 * turns, 0}}}, true}; }

// The cue keeps the pointer, not the text, so `clip` has to outlive the state machine, as a string
// literal does.
AnimationClip::Cue Sound(float time, const char* clip, float volume, float pitch = 1) {
    return {time, [=](SceneObject&) { AudioManager::Instance().PlayAudioClip(clip, volume, pitch); }};
}

/// It sways, beckons, and laughs at the player.
AnimationClip Taunt() {
    constexpr float kSeconds = 2.4f;
    // The hands get their low and high points in opposite order, so one is up while the other is
    // down. The last track is a blink from 1.9 to 2.1 seconds.
    return {kSeconds,
            true,
            {Spin(kSeconds, 6),
             Swing("Pod", Position, {}, {0, 0.7f, 0}, kSeconds, 2),
             Swing("Pod", Rotation, {6, -8, -6}, {6, 8, 6}, kSeconds),
             Swing("HandL", Position, {0, -0.3f, 0}, {0.3f, 1.5f, 0.5f}, kSeconds, 3),
             Swing("HandR", Position, {-0.3f, 1.5f, 0.5f}, {0, -0.3f, 0}, kSeconds, 3),
             Swing("Brows", Position, {}, {0, 0.25f, 0}, kSeconds, 2),
             Swing("Jaw", Scale, Vec3(1), {1, 1.3f, 1}, kSeconds, 6),
             {"Eyes", Scale, {{1.9f, Vec3(1)}, {2, {1, 0.1f, 1}}, {2.1f, Vec3(1)}}}}};
}

/// It flies backwards, glaring down, and flings with one hand after the other.
AnimationClip Fly() {
    constexpr float kSeconds = 1.2f;
    // Again the hands run in opposite phase, each flinging twice in a clip of 1.2 seconds.
    return {kSeconds,
            true,
            {Spin(kSeconds, 4), Swing("Pod", Position, {-0.7f, 0, 0}, {0.7f, 0.4f, 0}, kSeconds),
             Swing("Pod", Rotation, {-4, 0, -8}, {-4, 0, 8}, kSeconds),
             Swing("HandL", Position, {0, 2.2f, -0.8f}, {1, -1.8f, 1.6f}, kSeconds, 2),
             Swing("HandR", Position, {-1, -1.8f, 1.6f}, {0, 2.2f, -0.8f}, kSeconds, 2),
             Hold("Brows", Position, {0, -0.15f, 0})}};
}

/// Wide eyes, a dropped jaw and flailing hands.
void AddPanic(AnimationClip& clip) {
    // Needs `clip.seconds` to be set, since the hands flail four times over the clip's length. The
    // clip should not move the eyes, brows, jaw or hands on these channels itself; the two that
    // come here move just the rotor and the pod.
    clip.tracks.insert(
        clip.tracks.end(),
        {Hold("Eyes", Scale, {1.1f, 1.45f, 1.1f}), Hold("Brows", Position, {0, 0.8f, -0.2f}),
         Hold("Jaw", Scale, {0.6f, 1.7f, 1}), Swing("HandL", Position, {0, 3.4f, 0}, {-0.8f, 1.4f, 0}, clip.seconds, 4),
         Swing("HandR", Position, {0.8f, 1.4f, 0}, {0, 3.4f, 0}, clip.seconds, 4)});
}

/// The rotor flies off. The boss's own drop is quickest at first, so the pod is knocked upwards against it.
AnimationClip Struck() {
    constexpr float kSeconds = 0.65f;
    // The pod's last keys, (0, 3, -1) and (-8, 0, 10), are the first ones of `Sink`. Change them
    // together, or the boss jumps as it begins to fall.
    AnimationClip clip{
        kSeconds,
        false,
        {Spin(kSeconds, 2),
         {"Rotor", Position, {{0, {}}, {kSeconds, {6, 26, 0}}}, true},
         {"Pod", Position, {{0, {}}, {0.4f, {0, 3, -1}}, {kSeconds, {0, 3, -1}}}},
         {"Pod", Rotation, {{0, {}}, {0.15f, {-30, 0, 14}}, {0.4f, {-12, 0, -18}}, {kSeconds, {-8, 0, 10}}}},
         {"Pod", Scale, {{0, Vec3(1)}, {0.08f, {1.25f, 0.8f, 1}}, {0.25f, Vec3(1)}}}},
        {Sound(0, "Thud", 1), Sound(0.05f, "GemExplode", 0.6f, 0.7f), {0, [](SceneObject&) {
                                                                           CameraShake::ShakeMain(0.5f);
                                                                       }}}};
    AddPanic(clip);
    return clip;
}

/// It meets the water as the state's behaviour makes the splash, and stays under.
AnimationClip Sink() {
    constexpr float kSeconds = 0.8f;
    // Starts in the pose that `Struck` ends in. The rotor has flown off by then, so it is shrunk
    // to a hundredth to keep it from showing again on the pod.
    AnimationClip clip{kSeconds,
                       false,
                       {Hold("Rotor", Scale, Vec3(0.01f)),
                        {"Pod",
                         Position,
                         {{0, {0, 3, -1}}, {0.25f, {0, 2.4f, -0.5f}}, {0.48f, {0, -1.5f, 0}}, {kSeconds, {0, -11, 0}}}},
                        {"Pod", Rotation, {{0, {-8, 0, 10}}, {kSeconds, {-30, 0, -35}}}}},
                       {Sound(0.42f, "Whoosh", 0.9f, 0.6f)}};
    AddPanic(clip);
    return clip;
}

/// A last laugh and a wave, then up and away.
AnimationClip GetAway() {
    constexpr float kSeconds = 3;
    // The pod nods through three laughs of falling pitch, dips at 1.05 seconds as if to gather
    // itself, and climbs with the whoosh at 1.1. The model is turned half round and scaled by 1.2
    // in its template, so the last key's -110 in z is 132 units along the root's forward axis.
    return {
        kSeconds,
        false,
        {Spin(kSeconds, 11),
         {"Pod",
          Position,
          {{0, {}},
           {0.8f, {0, 0.8f, 0}},
           {1.05f, {0, -1.2f, 0}},
           {1.5f, {2, 6, -10}},
           {2.1f, {-10, 36, -45}},
           {kSeconds, {-40, 150, -110}}}},
         {"Pod",
          Rotation,
          {{0, {}}, {0.2f, {-16, 0, 8}}, {0.5f, {-16, 0, -8}}, {0.8f, {-16, 0, 8}}, {1.1f, {}}, {2.1f, {15, 360, 20}}}},
         Swing("Jaw", Scale, Vec3(1), {1.1f, 1.6f, 1}, kSeconds, 14),
         Hold("Eyes", Scale, {1, 0.45f, 1}),
         Swing("HandR", Position, {-0.6f, 3, 0}, {1.2f, 2.4f, 0}, kSeconds, 8)},
        {Sound(0.1f, "BlockStop2", 0.6f, 0.8f), Sound(0.32f, "BlockStop2", 0.6f, 0.7f),
         Sound(0.54f, "BlockStop2", 0.6f, 0.6f), Sound(1.1f, "Whoosh", 0.8f)}};
}

/// The chest bobs up from where the boss went down.
AnimationClip Surface() {
    // The raft shoots 1.4 above its resting place, dips 0.3 below it and settles at zero, where
    // `BurstOpen`, which has no track for the raft, leaves it.
    return {1,
            false,
            {{"Raft",
              Position,
              {{0, {0, -7, 0}}, {0.25f, {0, -6, 0}}, {0.6f, {0, 1.4f, 0}}, {0.85f, {0, -0.3f, 0}}, {1, {}}}},
             {"Raft", Rotation, {{0.25f, {0, -70, 0}}, {0.7f, {0, 8, 6}}, {1, {}}}}}};
}

AnimationClip BurstOpen() {
    // The moment everything is timed round: the chest rocks three times up to it, squashes just
    // before and stretches just after, and the sound and the coins start on it. The lid begins
    // 0.05 seconds early, swings to 125 degrees, drops to 95 and rests at 108.
    constexpr float kBurst = 0.5f;
    return {
        2,
        false,
        {Swing("Chest", Rotation, {}, {0, 0, 7}, kBurst, 3),
         {"Chest",
          Scale,
          {{0, Vec3(1)}, {0.42f, {1.15f, 0.8f, 1.1f}}, {0.56f, {0.92f, 1.25f, 0.95f}}, {0.8f, Vec3(1)}}},
         {"Lid", Rotation, {{kBurst - 0.05f, {}}, {0.65f, {125, 0, 0}}, {0.85f, {95, 0, 0}}, {1.05f, {108, 0, 0}}}}},
        {Sound(kBurst, "ChaChing", 0.7f),
         {kBurst, [](SceneObject& chest) { chest.FindDescendant("Treasure")->Require<ParticleSystem>().Play(); }}}};
}

template <class Behaviour>
std::unique_ptr<StateBehaviour> Make() {
    // States are given this function, not an object, so the shared, constant machine holds no
    // behaviour of its own.
    return std::make_unique<Behaviour>();
}

}  // namespace

std::shared_ptr<const StateMachine> BossAnimations() {
    // "Fall" is entered when the clip of "HelicopterDestroy" ends, not by a trigger, so the whole
    // knock is seen before the boss sinks. One bool, "Move", leads both ways between "Idle" and
    // "Move".
    return std::make_shared<StateMachine>(
        StateMachine{.states = {{"Idle", Taunt()},
                                {"Move", Fly()},
                                {"HelicopterDestroy", Struck(), Make<HelicopterDestroy>},
                                {"Fall", Sink(), Make<Fall>},
                                {"Escape", GetAway(), Make<Escape>}},
                     .transitions = {{"", "HelicopterDestroy", When::Trigger, "Touched", 0.06f},
                                     {"", "Escape", When::Trigger, "Escape"},
                                     {"HelicopterDestroy", "Fall", When::ClipEnded, "", 0},
                                     {"Idle", "Move", When::BoolSet, "Move", 0.25f},
                                     {"Move", "Idle", When::BoolClear, "Move", 0.25f}}});
}

std::shared_ptr<const StateMachine> ChestAnimations() {
    // No link runs from the end of the first clip, so the chest stays afloat until "Open" is
    // triggered.
    return std::make_shared<StateMachine>(
        StateMachine{.states = {{"Surface", Surface()}, {"Open", BurstOpen(), Make<Open>}},
                     .transitions = {{"Surface", "Open", When::Trigger, "Open"}}});
}

}  // namespace hh::content
