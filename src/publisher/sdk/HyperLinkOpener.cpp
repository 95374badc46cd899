/*
 * Passes the link under the click to the host to open; a click that hits none does nothing.
 */
#include "publisher/sdk/HyperLinkOpener.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace hh::sdk {

void HyperLinkOpener::OnClick(const PointerEvent& event) {
    const std::string url = Object().Require<Text>().LinkAt(event.position);
    if (!url.empty()) Application::GetHost().OpenUrl(url);
}

}  // namespace hh::sdk
