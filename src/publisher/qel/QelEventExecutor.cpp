/*
 * Carries actions from any thread to the main thread: ExecuteOnMainThread queues them, and
 * OnUpdate of a single scene component runs them.
 */
#include "publisher/qel/QelEventExecutor.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "publisher/sdk/ActionQueue.h"

namespace hh {
namespace {

AppScoped<sdk::ActionQueue> g_EventQueue;

}  // namespace

void QelEventExecutor::InitializeIfNeeded() {
    if (_instance) return;
    SceneObject& object = SceneObject::Create(std::string(ExecutorName));
    object.KeepAcrossScenes();
    _instance = object.Add<QelEventExecutor>();
}

void QelEventExecutor::ExecuteOnMainThread(Action action, std::optional<Handle> receiver) {
    if (!action) return;
    g_EventQueue->Push([action = std::move(action), receiver] {
        // Checked when the action runs, not when it is queued, because the receiver can die in
        // between.
        if (!receiver || receiver->IsAlive()) action();
    });
}

void QelEventExecutor::OnUpdate() {
    for (const Action& action : g_EventQueue->TakeAll()) {
        // Inside the loop, so one throwing action does not cost the others their turn.
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("[{}] Exception during event execution: {}", ExecutorName, error.what());
        }
    }
}

void QelEventExecutor::OnDisable() {
    // A component that is not the current one must not clear the pointer.
    if (_instance == this) _instance = nullptr;
}

}  // namespace hh
