#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace hh {

using Action = std::function<void()>;

/// The game cannot go on. Wherever it is thrown, the application logs it as one line and ends with exit status 1.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A shipped file that breaks its rules.
class AssetError : public FatalError {
public:
    AssetError(std::string_view file, std::string_view reason);
};

/// Logs the exception being handled, and remembers it if it is fatal.
void ReportCurrentException();

/// Whether a `FatalError` has been reported since the application started.
bool HasFatalError();

/// Runs a hook or callback so that an exception from it is logged and the frame goes on. Once a `FatalError` has been
/// reported nothing more is run: what follows would only trip over what the error left undone.
template <class Function, class... Args>
void Guarded(Function&& function, Args&&... args) {
    if (HasFatalError()) return;
    try {
        function(std::forward<Args>(args)...);
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace hh
