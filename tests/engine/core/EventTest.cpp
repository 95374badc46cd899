/*
 * Tests an event whose handlers change its list, fail or lose their owners during a raise, and
 * checks that static values, subscriptions and references do not carry over into a new
 * application.
 */
#include "engine/core/AppScoped.h"
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using EventTest = EngineTest;

TEST_F(EventTest, CallsTheHandlersThatItHadWhenRaisedExceptThoseWhoseOwnerDied) {
    Event<> event;
    std::string calls;
    Owner first, unsubscribed, late;
    auto dying = std::make_unique<Owner>();
    event.Subscribe(&first, [&] {
        calls += "a";
        event.Unsubscribe(&first);
        event.Unsubscribe(&unsubscribed);
        event.Subscribe(&late, [&] { calls += "d"; });
        dying.reset();
        throw std::runtime_error("handler failed");
    });
    event.Subscribe(dying.get(), [&] { calls += "b"; });
    event.Subscribe(&unsubscribed, [&] { calls += "c"; });

    // The first raise calls a, which throws, skips b, whose owner is dead by then, and still calls
    // c, though it was just unsubscribed. The second finds only d, which came too late for the
    // first.
    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "acd");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler failed")));
}

TEST_F(EventTest, NothingOfOneApplicationReachesTheNext) {
    static AppScoped<int> counter;
    static Event<> event;
    const Ref<SceneObject> object = SceneObject::Create("old");
    object->KeepAcrossScenes();
    event.Subscribe(object, [] {});
    *counter = 7;

    StartApplication();
    // A reference that went by the slot alone would now take this object for the old one.
    SceneObject::Create("takes the old one's slot");

    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(object, nullptr);
    EXPECT_THROW(object->Name(), std::logic_error);
}

}  // namespace
}  // namespace hh
