#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "packages/structure/CanvasView.h"
#include "packages/structure/Fabric.h"
#include "packages/structure/FabricTailor.h"
#include "packages/structure/Service.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

template <int Kind>
struct SlowModel : ViewModel {
    using ViewModel::SetIsReady;
    void InitializeViewModel() override {}
    void DisposeManaged() override {}
};
using First = SlowModel<1>;
using Second = SlowModel<2>;

struct Worker : ServiceOver<First, Second> {
    void OnInitializationComplete() override { ++completions; }
    void Update() override { ++updates; }
    void DisposeManaged() override {}

    int completions = 0;
    int updates = 0;
};

struct WorkerPatch : FabricPatch {
    void FillCollections() override {
        viewModels.push_back(std::make_shared<First>());
        services.push_back(std::make_shared<Worker>());
    }
};

struct Panel : CanvasView {};

struct WaitingPanel : Panel {
    void OnInitialization(FabricRetailer& retailer) override { model = WaitViewModel<First>(retailer); }
    void OnViewModelAdded(FabricRetailer& /*retailer*/, IViewModel& added) override { InitViewModel(model, added); }
    void OnViewModelsReady() override { ++completions; }

    Ref<First> model;
    int completions = 0;
};

class FabricTest : public EngineTest {
protected:
    void SetUp() override {
        OverrideAsset("Database/DatabaseInfo.json", R"({"IdCounter": 1, "registryInfo": []})");
        StartApplication();
    }

    static void AddTailor() { SceneObject::Create("Tailor").Add<FabricTailor>(); }

    template <class T>
    T& AddView(Visibility visibility = Visibility::Visible, float fadingDuration = 0) {
        T& view = SceneObject::Create("View").Add<T>();
        view.visibility = visibility;
        view.fadingDuration = fadingDuration;
        Step();
        return view;
    }
};

TEST_F(FabricTest, AServiceCompletesOnceAllItsModelsAreReadyAndRunsOnlyInFocus) {
    FabricFacade::AttachPatch(std::make_shared<WorkerPatch>());
    FabricFacade::AttachPatch(std::make_shared<WorkerPatch>());
    FabricRetailer& retailer = FabricFacade::Retailer();
    const Ref<Worker> worker = retailer.GetService<Worker>();
    retailer.GetViewModel<First>()->SetIsReady(true);
    retailer.AddViewModel(std::make_shared<Second>());
    EXPECT_EQ(worker->completions, 0);
    retailer.GetViewModel<Second>()->SetIsReady(true);
    EXPECT_EQ(worker->completions, 1);

    FabricFacade::Update();
    EXPECT_EQ(worker->updates, 0);
    AddTailor();
    Step(3);
    EXPECT_EQ(worker->updates, 3);

    FabricFacade::DettachPatch(WorkerPatch());
    EXPECT_FALSE(retailer.HasService<Worker>());
    EXPECT_EQ(retailer.GetViewModel<First>(), nullptr);
}

TEST_F(FabricTest, AViewBindsAfterTheStoreLoadsAndCompletesItsWaitOnce) {
    auto& early = AddView<WaitingPanel>();
    EXPECT_TRUE(FabricFacade::GetViews<View>().empty());
    AddTailor();
    FabricFacade::AttachPatch(std::make_shared<WorkerPatch>());
    EXPECT_EQ(early.completions, 0);
    for (const bool isReady : {true, false, true}) early.model->SetIsReady(isReady);
    EXPECT_EQ(early.completions, 1);

    auto& late = AddView<WaitingPanel>();
    EXPECT_EQ(late.completions, 1);
    EXPECT_FALSE(FabricFacade::GetFabric().HasView<Panel>());
    EXPECT_EQ(FabricFacade::GetFabric().GetView<WaitingPanel>(), &early);
    early.Dispose();
    EXPECT_THAT(FabricFacade::GetViews<Panel>(), testing::ElementsAre(&late));
}

TEST_F(FabricTest, AFadeFollowsGameTimeAndReversesFromWhereItIs) {
    AddTailor();
    auto& panel = AddView<Panel>(Visibility::Hidden, 1);
    EXPECT_FALSE(panel.Object().IsActiveSelf());

    panel.SetVisibility(true);
    RunFor(0.4);
    panel.SetVisibility(true);
    RunFor(0.4);
    EXPECT_NEAR(panel.Alpha(), 0.8, 0.03);

    panel.SetVisibility(false);
    EXPECT_FALSE(panel.GetCanvasGroup().blocksPointer);
    Time::SetScale(0.5f);
    RunFor(1);
    EXPECT_NEAR(panel.Alpha(), 0.4, 0.03);
    EXPECT_EQ(panel.GetVisibility(), Visibility::FadingOut);
    RunFor(1.1);
    EXPECT_EQ(panel.GetVisibility(), Visibility::Hidden);
    EXPECT_FALSE(panel.Object().IsActiveSelf());
}

TEST_F(FabricTest, AFadeOfNoLengthEndsAtOnce) {
    AddTailor();
    auto& panel = AddView<Panel>(Visibility::Hidden);
    panel.SetVisibility(true);
    EXPECT_EQ(panel.GetVisibility(), Visibility::Visible);
    EXPECT_EQ(panel.Alpha(), 1);
    panel.SetVisibility(false);
    EXPECT_FALSE(panel.Object().IsActiveSelf());
}

TEST_F(FabricTest, ATimerTicksAtItsRateAndMayBeDestroyedByItsOwnHandler) {
    auto timer = std::make_unique<Timer>(1, 0.2f);
    int ticks = 0;
    timer->onTick.Subscribe(timer.get(), [&] {
        ++ticks;
        if (timer->IsOver()) timer.reset();
    });
    timer->Start();
    RunFor(1.5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(timer, nullptr);
}

}  // namespace
}  // namespace hh
