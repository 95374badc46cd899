/*
 * Ties the registry to the application's life. Creation subscribes to pause and quit and starts
 * loading the record store, whose callback then attaches the patches. From then on late updates
 * drive the services, until quitting or destruction tears everything down once.
 */
#include "packages/structure/FabricTailor.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "packages/data/Database.h"
#include "packages/structure/Fabric.h"

namespace hh {

void FabricTailor::OnCreate() {
    if (!Object().Parent()) Object().KeepAcrossScenes();
    Application::paused.Subscribe(this, [](bool isPaused) {
        // Services hear of the pause before the records are written, so what they change in
        // response can still be stored.
        FabricFacade::OnApplicationFocus(!isPaused);
        if (isPaused) Database::Write(ParsingMasks::Force | ParsingMasks::JsonNBin);
    });
    Application::quitting.Subscribe(this, &FabricTailor::Dispose);
    Database::Initialize(this, [this] { Initialize(); });
}

// Frames run only in the foreground, so the first one stands for the first report of focus.
void FabricTailor::OnFirstFrame() { FabricFacade::OnApplicationFocus(true); }

void FabricTailor::OnLateUpdate() { FabricFacade::Update(); }

void FabricTailor::Initialize() {
    for (const auto& type : SerializationHelper::GetTypes()) {
        // The cast gives null for known types that are not patches, and these are passed over.
        if (const auto patch = std::dynamic_pointer_cast<FabricPatch>(type.create())) FabricFacade::AttachPatch(patch);
    }
    disposed = false;
}

void FabricTailor::Dispose() {
    // Quitting and `OnDestroy` both lead here; the second call does nothing.
    if (disposed) return;
    disposed = true;
    Database::Dispose(true);
    FabricFacade::Dispose();
}

}  // namespace hh
