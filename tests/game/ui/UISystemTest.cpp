/*
 * Drives toasts, the loading display and pop-ups through the screen pool and checks what the scene
 * then shows. SetUp registers the system screens and initialises UISystem before a test fills the
 * pool, by StartPool or by hand. Toasts wait in a queue that shows one at a time, so the tests
 * move time on and read the texts on screen. Pop-ups are tapped through to their callbacks and
 * must leave no pool item in use.
 */
#include "content/ui/SystemScreens.h"
#include "engine/core/Time.h"
#include "game/ui/PooledScreenTest.h"
#include "game/ui/UIConfirmMenu.h"
#include "game/ui/UINotification.h"
#include "game/ui/UISystem.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UISystem::NotificationLocation;

class UISystemTest : public PooledScreenTest {
protected:
    void SetUp() override {
        PooledScreenTest::SetUp();
        content::RegisterSystemScreens(library);
        System().Init([] {});
    }

    static UISystem& System() { return UISystem::Instance(); }

    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto* toast : Scenes::FindAll<UIInfoNotification>()) texts.push_back(toast->infoText->text);
        return texts;
    }

    /// Impatiently, once the pop-up has opened; then waits for it to close.
    void TapTwice(std::string_view button) {
        RunFor(0.5);
        // The reference is held so that the second tap reaches the same button after the first has
        // already answered.
        const Ref<SceneObject> object = FindActive(button);
        Tap(*object);
        Tap(*object);
        RunFor(0.5);
        EXPECT_EQ(Pool().CountInUse(), 0);
    }
};

TEST_F(UISystemTest, ToastsShowOneAtATimeForTheirLifetimesInGameTime) {
    StartPool();
    System().ShowGenericUINotification("one", Top);
    System().ShowGenericUINotification("two", 1.0f, Middle);
    System().ShowGenericUINotification("three", Top);

    // Four seconds at scale 0 must use up none of the first toast's life. Counted from then on,
    // "one" is still up at 2.55 s and gone by 3.05 s, "two" with its own 1 s is gone by 4.05 s,
    // and "three" by 6.75 s.
    Time::SetScale(0);
    RunFor(4);
    Time::SetScale(1);
    RunFor(2.55);
    EXPECT_THAT(Toasts(), ElementsAre("one")) << "still on its way out";
    RunFor(0.5);
    EXPECT_THAT(Toasts(), ElementsAre("two"));
    EXPECT_TRUE(FindActive("UI_InfoNotificationMiddle"));
    RunFor(1);
    EXPECT_THAT(Toasts(), ElementsAre("three"));
    RunFor(2.7);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(UISystemTest, OnlyTheToastOnScreenAdvancesTheQueueEvenWhenItLeavesEarly) {
    StartPool();
    for (const char* text : {"one", "two", "three"}) System().ShowGenericUINotification(text, Top);
    System().ShowGenericLoading();
    System().ShowGenericLoading();
    System().CloseGenericLoading();
    RunFor(0.5);
    EXPECT_THAT(Toasts(), ElementsAre("one"));
    EXPECT_EQ(Pool().CountInUse(), 1);

    // Two calls in a row must move the queue on by one toast; if the closing counted twice,
    // "three" would be up instead of "two".
    Pool().DisablePoolItems();
    Pool().DisablePoolItems();
    RunFor(1);
    EXPECT_THAT(Toasts(), ElementsAre("two"));
}

TEST_F(UISystemTest, AToastWithoutATemplateIsDropped) {
    // Without a template for the middle toast both "lost" entries must be passed over, or the
    // queue would wait for a toast that never closes.
    Pool().assetDetails = library.Pooled();
    std::erase_if(Pool().assetDetails, [](const AssetDetails& a) { return a.Name == "UI_InfoNotificationMiddle"; });
    Pool().Init([] {});
    Step(2);
    System().ShowGenericUINotification("lost", Middle);
    System().ShowGenericUINotification("one", Top);
    System().ShowGenericUINotification("lost", Middle);
    System().ShowGenericUINotification("two", Top);
    EXPECT_THAT(Toasts(), ElementsAre("one"));
    RunFor(3);
    EXPECT_THAT(Toasts(), ElementsAre("two"));
}

TEST_F(UISystemTest, APopUpAnswersItsOwnOpenerExactlyOnce) {
    StartPool();
    std::vector<std::string> answers;
    const auto record = [&](std::string who) {
        return [&answers, who](bool yes) { answers.push_back(who + (yes ? " yes" : " no")); };
    };
    for (const char* button : {"Yes", "No"}) {
        System().OpenConfirmPopUp("Really?", "Title", record("system"));
        TapTwice(button);
        // This bypasses UISystem right after it used the same menu, so a callback left from that
        // opening would show up as an extra answer.
        Pool().Take<UIConfirmMenu>(GameTags::UI, "UI_ConfirmMenu").Init("Title", "Really?", record("menu"));
        TapTwice(button);
    }
    System().OpenInfoPopUp("Hello", record("info"));
    TapTwice("Ok");
    System().OpenInfoPopUp("Hello", "Coin");
    TapTwice("Ok");
    EXPECT_THAT(answers, ElementsAre("system yes", "menu yes", "system no", "menu no", "info yes"));
}

}  // namespace
}  // namespace hh
