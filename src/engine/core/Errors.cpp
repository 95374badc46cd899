/*
 * Sorts the exception in flight by type, logs it and keeps the application-wide fatal flag.
 */
#include "engine/core/Errors.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"

namespace hh {
namespace {

AppScoped<std::atomic<bool>> g_Fatal;

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view reason)
    : FatalError(fmt::format("{}: {}", file, reason)) {}

// Call only inside a catch handler: the bare `throw` ends the program when no exception is active.
void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError& error) {
        // `exchange` returns the old flag, so only the first fatal error is logged.
        if (!g_Fatal->exchange(true)) Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Exception: {}", error.what());
    } catch (...) {
        Log::Error("Exception of an unknown type");
    }
}

bool HasFatalError() { return *g_Fatal; }

}  // namespace hh
