/*
 * Runs actions directly on the thread recorded by `OnCreate`, and queues those from other threads
 * for `OnUpdate`.
 */
#include "publisher/sdk/MainThreadExecutor.h"

#include <thread>

#include "engine/core/AppScoped.h"
#include "publisher/sdk/ActionQueue.h"

namespace hh::sdk {
namespace {

AppScoped<ActionQueue> g_Queue;
AppScoped<std::atomic<std::thread::id>> g_MainThread;

}  // namespace

void MainThreadExecutor::Execute(Action action) {
    // Until `OnCreate` has run, the stored id matches no running thread, so even the main thread's
    // actions are queued.
    if (std::this_thread::get_id() == g_MainThread->load()) {
        Guarded(action);
    } else {
        g_Queue->Push(std::move(action));
    }
}

void MainThreadExecutor::OnCreate() { g_MainThread->store(std::this_thread::get_id()); }

void MainThreadExecutor::OnUpdate() {
    for (const Action& action : g_Queue->TakeAll()) Guarded(action);
}

}  // namespace hh::sdk
