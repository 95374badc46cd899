/*
 * Fills in the dialog's texts whenever it is enabled, and turns the first answer into a single
 * `onAnswered` event as the dialog goes away.
 */
#include "publisher/sdk/ConsentDialog.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "packages/localization/Localization.h"
#include "publisher/sdk/Privacy.h"

namespace hh::sdk {
namespace {

std::string FileUrl(const std::filesystem::path& path) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        // Without the cast, a byte above 127 could be a negative `char`, for which `std::isalnum`
        // is undefined.
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = std::isalnum(byte) || kPlainMarks.find(c) != std::string_view::npos;
        // A space becomes %20 and a quote %22, so a folder name cannot end the quoted link
        // attribute that `OnEnable` builds.
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return url;
}

std::string_view StatusKey(std::optional<bool> answer) {
    if (!answer) return "consent_later";
    return *answer ? "consent_given" : "consent_refused";
}

}  // namespace

void ConsentDialog::OnEnable() {
    status->text = Translate(StatusKey(Privacy::Answer()));
    folderLink->text =
        fmt::format("<link=\"{}\"><u>{}</u></link>", FileUrl(Application::DataFolder()), Translate("consent_folder"));
}

void ConsentDialog::Close(bool consent) {
    // A second press finds the object already inactive and returns, so subscribers get one answer.
    if (!IsActiveAndEnabled()) return;
    Object().SetActive(false);
    Object().Destroy();
    onAnswered.Raise(consent);
}

}  // namespace hh::sdk
