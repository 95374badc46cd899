/*
 * Reads the options, opens the host and the application on it, starts the content and runs frames
 * until the application finishes. An exception from any of these steps reaches `main`, which logs
 * it and returns 1.
 */
#include <optional>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/Texture.h"

namespace hh {
namespace {

int Play(const Options& options) {
    // Declared before the application that uses it, so it is destroyed after it.
    SdlHost host("Hue Haul", options.size);
    Application application(
        host, {.dataFolder = options.dataFolder ? *options.dataFolder : SdlHost::UserDataFolder("HueHaul")});
    const TexturePtr icon = Texture::Load("Icons/AppIcon.svg");
    // The pixels are handed over before the next line releases them.
    host.SetIcon(icon->Pixels());
    icon->ReleasePixels();
    content::StartGame(options.publisher);
    while (!application.IsFinished()) application.RunFrame();
    return application.ExitStatus();
}

}  // namespace
}  // namespace hh

int main(int argc, char** argv) {
    hh::Log::KeepConsoleApart();
    try {
        hh::Options options;
        if (const std::optional<int> status = hh::ReadOptions(argc, argv, options)) return *status;
        return hh::Play(options);
    } catch (const std::exception& error) {
        hh::Log::Error("{}", error.what());
        return 1;
    }
}
