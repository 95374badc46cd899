/*
 * Moves a resting position out past one screen edge, changing only the axis that crosses it.
 */
#include "game/ui/OffScreen.h"

#include "engine/platform/Input.h"

namespace hh {
namespace {

constexpr int kVerticalClearance = 200;
constexpr float kSidewaysTravel = 600;

}  // namespace

Vec3 OffScreenPosition(const Vec3& rest, ScreenEdge edge) {
    const int aboveTop = Input::ScreenSize().y / 2 + kVerticalClearance;
    Vec3 position = rest;
    // On a screen 1920 high, Top gives y = 1160 and Bottom -200, whatever y was at rest.
    if (edge == ScreenEdge::Top) position.y = static_cast<float>(aboveTop);
    if (edge == ScreenEdge::Bottom) position.y = -kVerticalClearance;
    if (edge == ScreenEdge::Left) position.x -= kSidewaysTravel;
    if (edge == ScreenEdge::Right) position.x += kSidewaysTravel;
    return position;
}

}  // namespace hh
