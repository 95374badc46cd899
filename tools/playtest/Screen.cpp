#include "playtest/Screen.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh::playtest {
namespace {

/// The middle of a control may lie under another one.
std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    const Rect bounds = object.Require<UIRect>().ScreenBounds();
    for (const float height : {0.5f, 0.35f, 0.65f, 0.2f}) {
        const Vec2 point = bounds.min + bounds.Size() * Vec2(0.5f, height);
        if (PressTargetAt(point) == &object) return point;
    }
    return std::nullopt;
}

void LookAtCanvas(const SceneObject& canvas, Screen& screen) {
    if (canvas.Name() == "Banner") return;  // it is on every screen, and leads nowhere
    screen.canvases.push_back(canvas.Name());
    for (const hh::Control* control : canvas.GetAllInChildren<hh::Control>()) {
        if (!control->IsUsable()) continue;
        if (const auto point = ReachablePoint(control->Object()))
            screen.controls.push_back({control->Object(), *point});
    }
    const SceneObject* impact = canvas.FindDescendant("UI_ImpactText");
    const Text* text = impact ? impact->GetInChildren<Text>() : nullptr;
    if (text && text->text.starts_with('x')) screen.multiplier = std::strtof(text->text.c_str() + 1, nullptr);
}

/// Where an object comes in a walk of the hierarchy, as its own and its ancestors' places among their siblings,
/// from the root down; none if it hangs from no root of a scene.
std::optional<std::vector<std::ptrdiff_t>> HierarchyPlace(const SceneObject& object) {
    std::vector<std::ptrdiff_t> place;
    const SceneObject* at = &object;
    for (; at->Parent(); at = at->Parent()) {
        const auto& siblings = at->Parent()->Children();
        place.push_back(std::ranges::find(siblings, at) - siblings.begin());
    }
    const auto& roots = Scenes::Roots();
    const auto root = std::ranges::find(roots, at);
    if (root == roots.end()) return std::nullopt;
    place.push_back(root - roots.begin());
    std::ranges::reverse(place);
    return place;
}

/// The outermost canvases that are shown, in hierarchy order. The scene's list of enabled canvases points to them, so
/// that the rest of the scene need not be searched.
std::vector<const SceneObject*> ShownCanvases() {
    std::vector<std::pair<std::vector<std::ptrdiff_t>, const SceneObject*>> found;
    for (const Canvas* canvas : Canvas::Enabled()) {
        const SceneObject* outermost = nullptr;
        bool shown = true;
        for (const SceneObject* at = &canvas->Object(); at && shown; at = at->Parent()) {
            shown = at->IsActiveSelf() && !at->Get<EnvironmentGenerator>();  // the track is large, and has no UI
            if (at->Get<Canvas>()) outermost = at;
        }
        if (!shown || std::ranges::any_of(found, [&](const auto& entry) { return entry.second == outermost; }))
            continue;
        if (auto place = HierarchyPlace(*outermost)) found.emplace_back(std::move(*place), outermost);
    }
    std::ranges::sort(found);
    std::vector<const SceneObject*> canvases;
    for (const auto& entry : found) canvases.push_back(entry.second);
    return canvases;
}

}  // namespace

Screen Screen::Look() {
    Screen screen;
    for (const SceneObject* canvas : ShownCanvases()) LookAtCanvas(*canvas, screen);
    return screen;
}

bool Screen::Shows(std::string_view canvas) const { return std::ranges::find(canvases, canvas) != canvases.end(); }

const Screen::Control* Screen::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        controls, [&](const Control& control) { return control.object && control.object->Name() == name; });
    return found == controls.end() ? nullptr : &*found;
}

std::string Screen::Title() const {
    std::string title;
    for (const std::string& name : canvases)
        title += (title.empty() ? "" : "+") + name.substr(name.starts_with("UI_") ? 3 : 0);
    return title;
}

}  // namespace hh::playtest
