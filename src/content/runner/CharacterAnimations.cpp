/*
 * Builds the character's state machine once and shares it among all figures. Each clip is a few
 * whole-body poses with times: Loop closes a cycle, and ClipOf turns the poses into one track per
 * joint and channel. MakeMachine names the clips and lists what moves the machine from one to
 * another. Joint names and limb lengths have to agree with BuildFigure.
 */
#include "content/runner/CharacterRig.h"
#include "engine/animation/Animator.h"
#include "engine/core/AppScoped.h"
#include "engine/scene/SceneObject.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/CharacterVisual.h"

namespace hh::content {
namespace {

using Channel = AnimationClip::Channel;

/// The whole figure at one moment, in degrees. A positive pitch tips the trunk forwards and swings a limb back.
struct Pose {
    // Both joints only pitch, and the shin hangs from the thigh, so the angles add up: {-45, 85}
    // leaves the shin at 40, slanting back.
    struct Leg {
        float thigh = 0;
        float knee = 0;
    };

    Vec3 shift;  // of the hips
    Vec3 hips;
    Vec3 body;
    Vec3 head;
    Vec3 armL;
    Vec3 armR;
    Leg legL;
    Leg legR;
    float eyesOpen = 1;
    float lift = 0;  // of everything

    // Sideways shift, yaw and roll change sign, pitch stays, and the limbs swap sides: an armL of
    // {-30, 0, -160} becomes an armR of {-30, 0, 160}. The values follow the order of the fields,
    // and swapping two fields of one type would still compile.
    Pose Mirrored() const {
        const Vec3 turn{1, -1, -1};
        return {shift * Vec3(-1, 1, 1),
                hips * turn,
                body * turn,
                head * turn,
                armR * turn,
                armL * turn,
                legR,
                legL,
                eyesOpen,
                lift};
    }
};

struct Frame {
    float time;
    Pose pose;
};

// Needs at least one frame, in order of time, as the last one sets the length. Every frame keys
// every joint, so a pose that leaves one out puts it at its default.
AnimationClip ClipOf(const std::vector<Frame>& frames, bool looping) {
    AnimationClip clip{.seconds = frames.back().time, .looping = looping};
    const auto track = [&](const char* joint, Channel channel, auto valueOf) {
        auto& keys = clip.tracks.emplace_back(AnimationClip::Track{joint, channel}).keys;
        for (const Frame& frame : frames) keys.push_back({frame.time, std::invoke(valueOf, frame.pose)});
    };
    track("Root", Channel::Position, [](const Pose& pose) { return kUp * pose.lift; });
    track("Hips", Channel::Position, &Pose::shift);
    track("Hips", Channel::Rotation, &Pose::hips);
    track("Body", Channel::Rotation, &Pose::body);
    track("Head", Channel::Rotation, &Pose::head);
    track("Eyes", Channel::Scale, [](const Pose& pose) { return Vec3(1, pose.eyesOpen, 1); });
    track("ArmL", Channel::Rotation, &Pose::armL);
    track("ArmR", Channel::Rotation, &Pose::armR);
    track("ThighL", Channel::Rotation, [](const Pose& pose) { return kRight * pose.legL.thigh; });
    track("ShinL", Channel::Rotation, [](const Pose& pose) { return kRight * pose.legL.knee; });
    track("ThighR", Channel::Rotation, [](const Pose& pose) { return kRight * pose.legR.thigh; });
    track("ShinR", Channel::Rotation, [](const Pose& pose) { return kRight * pose.legR.knee; });
    return clip;
}

// Repeating the first pose makes the end meet the start without a jump. The closing time has to
// come after the last frame: 0.68 after 0.51 in Run.
AnimationClip Loop(std::vector<Frame> frames, float seconds) {
    frames.push_back({seconds, frames.front().pose});
    return ClipOf(frames, true);
}

/// Turned to the camera, which is behind and to the right, with a wave and a blink.
AnimationClip Idle() {
    // Yaws add up from hips to body to head, about 95 + 18 + 28 = 141 degrees, which brings the
    // face round to the camera.
    const Pose stand{.shift = {0, 0, -0.2f},
                     .hips = {0, 95, 0},
                     .body = {0, 18, 0},
                     .head = {-14, 28, 0},
                     .armL = {-15, 0, -62},
                     .armR = {0, 0, 14}};
    Pose dip = stand;
    dip.shift.y = -0.08f;
    dip.head = {-9, 32, 6};
    dip.armR.z = 20;
    dip.legL = dip.legR = {-20, 40};
    Pose blink = stand;
    blink.eyesOpen = 0.1f;
    Pose waveOut = stand;
    waveOut.head.z = 8;
    waveOut.armR = {-15, 0, 112};
    Pose waveIn = waveOut;
    waveIn.armR.z = 150;
    // Standing is keyed on both sides of the blink to keep it to 0.18 seconds; without the key at
    // 1 the lids would start to sink at 0.5.
    return Loop({{0, stand},
                 {0.5f, dip},
                 {1, stand},
                 {1.08f, blink},
                 {1.18f, stand},
                 {1.6f, dip},
                 {2, waveIn},
                 {2.2f, waveOut},
                 {2.4f, waveIn},
                 {2.6f, waveOut},
                 {2.8f, waveIn},
                 {3.3f, dip}},
                3.8f);
}

/// Played at nearly twice this pace at cruising speed.
AnimationClip Run() {
    // The hands hold the scoop's handle, so kGrip in Peelers.cpp depends on these poses. Hips,
    // body and arm pitch add up to -70 here and -79 in pass, which keeps the hands near y = 1.6
    // although the hips drop by 0.18.
    const Pose stride{.shift = {0, 0.08f, 0},
                      .hips = {10, -8, 0},
                      .body = {16, 8, 3},
                      .head = {-22, 0, -3},
                      .armL = {-96, 0, 0},
                      .armR = {-96, 0, 0},
                      .legL = {48, 35},
                      .legR = {-68, 30}};
    const Pose pass{.shift = {0.05f, -0.1f, 0},
                    .hips = {10, 0, 0},
                    .body = {19, 0, 0},
                    .head = {-19, 0, 0},
                    .armL = {-108, 0, 0},
                    .armR = {-108, 0, 0},
                    .legL = {-18, 115},
                    .legR = {-18, 35}};
    return Loop({{0, stride}, {0.17f, pass}, {0.34f, stride.Mirrored()}, {0.51f, pass.Mirrored()}}, 0.68f);
}

/// Bumped back on to the seat of the trousers, shaking its head.
AnimationClip Slump() {
    const Pose sit{.shift = {0, -0.8f, -1},
                   .hips = {0, 55, 0},
                   .body = {18, 0, 0},
                   .head = {14, 35, 0},
                   .armL = {-12, 0, -22},
                   .armR = {-12, 0, 22},
                   .legL = {-85, 5},
                   .legR = {-80, 15},
                   .eyesOpen = 0.45f};
    Pose sigh = sit;
    // The head goes from a yaw of 35 to -5 and back, which is the shake; the eyes stay half shut,
    // as they are copied.
    sigh.body.x = 25;
    sigh.head = {18, -5, -6};
    return Loop({{0, sit}, {0.8f, sigh}}, 1.6f);
}

AnimationClip Fall() {
    const Pose flail{.hips = {25, 0, 10},
                     .head = {-30, 0, 0},
                     .armL = {-30, 0, -160},
                     .armR = {30, 0, 110},
                     .legL = {-60, 70},
                     .legR = {35, 30},
                     .eyesOpen = 1.25f};
    return Loop({{0, flail}, {0.3f, flail.Mirrored()}}, 0.6f);
}

// Thigh and shin, 0.52 and 0.63 long, make up the hips' height of 1.15. At -45 and 40 degrees they
// reach down 0.37 + 0.48 = 0.85, so a drop of 0.3 keeps the soles on the ground. Change angles and
// drop together, as Ready does.
Pose Crouch() {
    return {.shift = {0, -0.3f, -0.4f},
            .body = {28, 0, 0},
            .head = {-25, 0, 0},
            .armL = {45, 0, -25},
            .armR = {45, 0, 25},
            .legL = {-45, 85},
            .legR = {-45, 85}};
}

AnimationClip Ready() {
    Pose bob = Crouch();
    bob.shift.y = -0.2f;
    bob.legL = bob.legR = {-35, 68};
    return Loop({{0, Crouch()}, {0.25f, bob}}, 0.5f);
}

/// Back on the ground after the kick, which leaves the figure's parent in the air.
Pose Landed() {
    Pose pose = Crouch();
    pose.shift.z = -1.6f;
    // Kept apart from the shift, so that Cheer can set the height of its jump and still start from
    // the ground.
    pose.lift = -CharacterVisual::kKickRise;
    return pose;
}

/// Time slows to a fifth as this starts, so the wind-up hangs for a second and a half. It is back to normal from the
/// contact on, for a back flip.
AnimationClip Kick() {
    constexpr float kContact = 0.41f;
    const Pose windUp{.shift = {0, 0.2f, -1.3f},
                      .hips = {22, 25, 0},
                      .body = {-8, 10, 0},
                      .head = {-8, -25, 0},
                      .armL = {-70, 0, -45},
                      .armR = {45, 0, 65},
                      .legL = {-70, 85},
                      .legR = {45, 85},
                      .eyesOpen = 0.7f};
    Pose coiled = windUp;
    coiled.shift = {0, 0.45f, -1.9f};
    coiled.hips = {36, 40, 0};
    coiled.body = {-22, 14, 0};
    coiled.armL.x = -100;
    coiled.armR = {60, 0, 85};
    coiled.legR = {72, 115};
    // Hips and thigh add up to -97, a straight leg pointing level ahead; in followThrough they
    // reach -160, nearly overhead.
    const Pose strike{.shift = {-0.2f, -0.7f, 0.45f},
                      .hips = {-35, -15, 0},
                      .body = {-5, 30, 0},
                      .head = {22, 0, 0},
                      .armL = {20, 0, -85},
                      .armR = {35, 0, 70},
                      .legL = {25, 95},
                      .legR = {-62, 0},
                      .eyesOpen = 1.2f};
    Pose followThrough = strike;
    followThrough.shift = {0, 0, 0.3f};
    followThrough.hips = {-75, -10, 0};
    followThrough.legR.thigh = -85;
    const Pose tuck{.shift = {0, 1, -0.8f},
                    .hips = {-215, 0, 0},
                    .body = {25, 0, 0},
                    .armL = {-60, 0, 0},
                    .armR = {-60, 0, 0},
                    .legL = {-100, 115},
                    .legR = {-100, 115}};
    Pose landed = Landed();
    // A full turn looks like none, which matches the start of Cheer. The keys hold plain degrees,
    // so from -215 in the tuck the figure rolls on backwards, where 0 would unwind it forwards.
    landed.hips.x = -360;

    // Two equal keys hold the crouch for 0.08 seconds. Only the last pose has a lift, so the
    // figure comes down by kKickRise between 0.8 and 1.15.
    AnimationClip clip = ClipOf({{0, Crouch()},
                                 {0.08f, Crouch()},
                                 {0.23f, windUp},
                                 {0.365f, coiled},
                                 {kContact, strike},
                                 {0.53f, followThrough},
                                 {0.8f, tuck},
                                 {1.15f, landed}},
                                false);
    // Shares kContact with the strike, so that the callback comes just as the leg is out. The
    // object given to the cue has to carry a CharacterModel; BuildCharacter adds it beside the
    // Animator.
    clip.cues.push_back({kContact, [](SceneObject& model) { model.Require<CharacterModel>().KickCallback(); }});
    return clip;
}

AnimationClip Cheer() {
    Pose jump = Landed();
    jump.shift.y = 0.7f;
    jump.body.x = -8;
    jump.armL = {0, 0, -150};
    jump.armR = {0, 0, 150};
    jump.legL = jump.legR = {5, 30};
    return Loop({{0, Landed()}, {0.35f, jump}}, 0.7f);
}

// Transitions name states as listed here, but a trigger may be called something else: SadIdle
// leads to Slump and ReadyToKick to Ready. Kick is the only clip that does not loop, which lets
// ClipEnded pass it on to Cheer.
StateMachine MakeMachine() {
    using When = StateMachine::When;
    return {.states = {{"Idle", Idle()},
                       {"Run", Run()},
                       {"Slump", Slump()},
                       {"Fall", Fall()},
                       {"Ready", Ready()},
                       {"Kick", Kick()},
                       {"Cheer", Cheer()}},
            .transitions = {{"", "Idle", When::Trigger, "Idle", 0},
                            {"", "Kick", When::Trigger, "Kick", 0.08f},
                            {"", "Slump", When::Trigger, "SadIdle", 0.2f},
                            {"", "Ready", When::Trigger, "ReadyToKick"},
                            {"", "Fall", When::BoolSet, "Fall"},
                            {"Idle", "Run", When::BoolSet, "Push", 0.1f},
                            {"Run", "Idle", When::BoolClear, "Push", 0.25f},
                            {"Kick", "Cheer", When::ClipEnded, "", 0}}};
}

}  // namespace

std::shared_ptr<const StateMachine> CharacterAnimations() {
    static AppScoped<std::shared_ptr<const StateMachine>> machine;
    // Built on the first call; later calls hand out the same machine, which is const because the
    // characters share it.
    if (!*machine) *machine = std::make_shared<StateMachine>(MakeMachine());
    return *machine;
}

}  // namespace hh::content
