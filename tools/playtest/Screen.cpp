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

void LookAtAll(const std::vector<SceneObject*>& objects, Screen& screen) {
    for (const SceneObject* object : objects) {
        if (!object->IsActiveSelf() || object->Get<EnvironmentGenerator>())
            continue;  // the track is large, and has no UI
        if (object->Get<Canvas>()) {
            LookAtCanvas(*object, screen);
        } else {
            LookAtAll(object->Children(), screen);
        }
    }
}

}  // namespace

Screen Screen::Look() {
    Screen screen;
    LookAtAll(Scenes::Roots(), screen);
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
