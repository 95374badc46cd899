/*
 * Drives scene objects frame by frame and checks the order of component hooks, routines, tweens,
 * events and scene loads. Recorder components append a word for each hook to a string owned by the
 * fixture, and a test steps the application, then takes that string and compares it whole, so a
 * missing, extra or misplaced call fails alike. Other tests look at component searches, poses,
 * fatal errors and the clock.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

// Holds the log by reference, so the string has to outlive the component, including the hooks that
// run at its destruction.
class Recorder : public Component {
public:
    Recorder(std::string& log, char name) : m_Log(log), m_Name(name) {}

    // One event shared by all recorders, so a single Raise reaches each one that is listening at
    // that moment.
    static inline Event<> ping;

    // Runs up to its first wait as soon as it is started. Each note then shows where in a frame
    // that kind of wait resumes.
    Routine Count() {
        Note("start");
        co_await Wait::Frame();
        Note("frame");
        co_await Wait::EndOfFrame();
        Note("end");
        co_await Wait::Seconds(0.5f);
        Note("waited");
    }

    // Switches off the very object that runs it. Deactivation ends this routine too, although the
    // object is active again before the wait, so "survived" must not appear in a log.
    Routine SwitchOffAndGoOn() {
        Object().SetActive(false);
        Object().SetActive(true);
        co_await Wait::Frame();
        Note("survived");
    }

    // Off by default, so that tests stepping many frames don't fill the log with hooks they have
    // no interest in.
    bool notesFrames = false;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        // Subscribes anew at each enabling. That is sound only because disabling ends the earlier
        // subscription: after off and on again, one ping is noted once, not twice.
        Listen(ping, [this] { Note("ping"); });
    }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override {
        if (notesFrames) Note("update");
    }
    void OnLateUpdate() override {
        if (notesFrames) Note("late");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Each note ends in a space, which is why the expected strings do too.
    void Note(std::string_view what) { m_Log += fmt::format("{}.{} ", m_Name, what); }

    std::string& m_Log;
    char m_Name;
};

// An interface outside the Component hierarchy, to check that a search by type also finds a
// component through a second base. Special reaches it through Kind, Plain not at all.
struct IKind {
    virtual ~IKind() = default;
};
class Plain : public Component {};
class Kind : public Component, public IKind {};
class Special : public Kind {};
// Each N makes a distinct component type, a cheap way to get many of them.
template <int N>
class Numbered : public Component {};

class SceneTest : public EngineTest {
protected:
    // Quits while the log still exists. Members of this class are gone before the base's
    // destructor runs, and a hook called from there would write to a dead string.
    ~SceneTest() override { QuitApplication(); }

    std::string TakeLog() { return std::exchange(log, {}); }

    // The step uses up the first-frame hook, and the log so far is thrown away, so a test starts
    // from an empty log with the recorder already running.
    Recorder& SettledRecorder() {
        auto& recorder = SceneObject::Create("a").Add<Recorder>(log, 'a');
        Step();
        TakeLog();
        return recorder;
    }

    std::string log;
};

TEST_F(SceneTest, ATreeIsCreatedWholeThenEnabledAndIsDestroyedAtTheEndOfTheFrame) {
    const Ref<SceneObject> root = Templates::Build("tree", [&](SceneObject& object) {
        object.Add<Recorder>(log, 'a');
        object.AddChild("hidden").Add<Recorder>(log, 'b').Object().SetActive(false);
        // Still empty: no hook runs until the builder has returned and the tree is whole.
        EXPECT_EQ(log, "");
    });
    EXPECT_EQ(TakeLog(), "a.create b.create a.enable ");

    // Destruction waits for the end of the frame, so the object still hears the ping and has its
    // first frame. The hidden child was never enabled, hence it gets destroy without disable.
    root->Destroy();
    Recorder::ping.Raise();
    Step();

    EXPECT_EQ(TakeLog(), "a.ping a.first a.disable a.destroy b.destroy ");
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, AComponentIsFoundByEveryKindThatItIsWhateverWasSoughtBefore) {
    SceneObject& plain = SceneObject::Create("plain");
    plain.Add<Plain>();
    SceneObject& kind = plain.AddChild("kind");
    const auto& general = kind.Add<Kind>();
    SceneObject& special = kind.AddChild("special");
    special.Add<Plain>();
    const auto& particular = special.Add<Special>();

    EXPECT_EQ(plain.Get<IKind>(), nullptr);
    EXPECT_EQ(plain.Get<Kind>(), nullptr);
    EXPECT_EQ(kind.Get<Special>(), nullptr);
    // The interface is a second base with an address of its own, so the expected pointer is
    // converted before comparing.
    EXPECT_EQ(special.Get<IKind>(), static_cast<const IKind*>(&particular));
    EXPECT_EQ(special.Get<Special>(), &particular);
    // The search starts at the object itself, so its own Plain wins over the one on the root.
    EXPECT_EQ(special.GetInParent<Plain>(), special.Get<Plain>());
    EXPECT_THAT(plain.GetAllInChildren<Kind>(), ElementsAre(&general, &particular));
    EXPECT_EQ(special.Get<Kind>(), &particular);
}

// Enough kinds that the types already known to be no match fill their table more than once.
TEST_F(SceneTest, ASearchAmongManyKindsOfComponentStillFindsItsOwn) {
    SceneObject& crowd = SceneObject::Create("crowd");
    // The comma fold adds the components from left to right, which puts Numbered<N> at index N.
    [&]<int... N>(std::integer_sequence<int, N...>) { (crowd.Add<Numbered<N>>(), ...); }
    (std::make_integer_sequence<int, 70>());
    const auto& kind = crowd.Add<Kind>();

    // The second round asks again once the first has met each of these types.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(crowd.Get<Kind>(), &kind);
        EXPECT_EQ(crowd.Get<IKind>(), static_cast<const IKind*>(&kind));
        EXPECT_EQ(crowd.Get<Special>(), nullptr);
        EXPECT_EQ(crowd.Get<Numbered<69>>(), crowd.Components()[69].get());
        EXPECT_EQ(crowd.GetAllInChildren<Numbered<3>>().size(), 1u);
    }
}

TEST_F(SceneTest, AFrameRunsInOrderAndWaitsFollowTheTimeScale) {
    Recorder& recorder = SettledRecorder();
    recorder.notesFrames = true;
    Time::SetScale(0.5f);
    recorder.StartRoutine(recorder.Count());
    // A delay of zero still waits for the tween step, which comes after routines resume and before
    // the late update.
    Tween::After(recorder.Object(), 0, [&] { log += "tween "; });
    Step();
    EXPECT_EQ(TakeLog(), "a.start a.update a.frame tween a.late a.end ");

    recorder.notesFrames = false;
    // At half speed a frame of 1/60 s adds 1/120 s, so the wait of 0.5 s takes 60 frames: 59 pass
    // in silence and the next one ends it.
    Step(59);
    EXPECT_EQ(TakeLog(), "");
    Step();
    EXPECT_EQ(TakeLog(), "a.waited ");
}

TEST_F(SceneTest, DeactivationEndsRoutinesAndListeningButNotTweens) {
    Recorder& recorder = SettledRecorder();
    const RoutineHandle counting = recorder.StartRoutine(recorder.Count());
    Tween::After(recorder.Object(), 0.1f, [&] { log += "tween "; });
    recorder.StartRoutine(recorder.SwitchOffAndGoOn());
    Recorder::ping.Raise();
    RunFor(1);

    EXPECT_EQ(TakeLog(), "a.start a.disable a.enable a.ping tween ");
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ALoadSparesWhatIsKeptAndWhatWasDetachedFromIt) {
    Scenes::Register("Next", [](SceneObject& scene) { scene.AddChild("new"); });
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = old->AddChild("kept");
    kept->KeepAcrossScenes();
    const Ref<SceneObject> detached = kept->AddChild("detached");
    // Detaching from a kept parent must not drop what the child gained by being created under it.
    detached->SetParent(nullptr);

    Scenes::LoadAsync("Next");
    // The load has only been asked for; the old scene stands until the next step.
    EXPECT_TRUE(old);
    Step();

    EXPECT_FALSE(old);
    EXPECT_TRUE(kept && detached && FindActive("new"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({5, 2, 3});

    child.SetParent(&parent);

    // The child is 4 along world x from the parent. Undoing the quarter turn makes that 4 along z,
    // and undoing the scale of 2 leaves 2. With the parent at the origin the same steps lead back
    // to (4, 0, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    parent.SetLocalPosition({});
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 0, 0)), 1e-5);
}

TEST_F(SceneTest, AFatalErrorEndsTheApplicationWithOneLine) {
    Scenes::Register("Broken", [](SceneObject&) { throw AssetError("File.json", "is wrong"); });
    Scenes::LoadAsync("Broken");
    Step(3);

    EXPECT_TRUE(app->IsFinished());
    EXPECT_EQ(app->ExitStatus(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("File.json: is wrong"));
}

/// Throws from its first hook.
class Thrower : public Component {
public:
    explicit Thrower(std::function<void()> action) : m_Action(std::move(action)) {}

protected:
    void OnEnable() override { m_Action(); }

private:
    std::function<void()> m_Action;
};

TEST_F(SceneTest, NothingRunsAfterAFatalErrorToTripOverWhatItLeftUndone) {
    int laterHooks = 0;
    Scenes::Register("Broken", [&](SceneObject& root) {
        root.AddChild("Reader").Add<Thrower>([] { throw AssetError("File.json", "is wrong"); });
        // Would add a second error and raise the count if hooks went on after the reader failed.
        root.AddChild("User").Add<Thrower>([&] {
            ++laterHooks;
            throw std::logic_error("Use of what the reader never made");
        });
    });
    Scenes::LoadAsync("Broken");
    Step(3);

    EXPECT_EQ(app->ExitStatus(), 1);
    EXPECT_EQ(laterHooks, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("File.json: is wrong"));
}

TEST_F(SceneTest, NoTimePassesWhileTheApplicationIsPaused) {
    const double before = Time::UnscaledNow();
    host->Send({HostEvent::Kind::Pause});
    Step(10);
    EXPECT_EQ(Time::UnscaledNow(), before);

    host->Send({HostEvent::Kind::Resume});
    Step();
    // One frame only: the ten steps spent paused are not caught up.
    EXPECT_NEAR(Time::UnscaledNow(), before + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace hh
