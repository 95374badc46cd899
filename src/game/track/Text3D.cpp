/*
 * Runs two tweens of equal length on one object: one lifts it by yDelta from where it stands, the
 * other fades the text from 1 to 0.5 and then returns the object to the pool.
 */
#include "game/track/Text3D.h"

#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"

namespace hh {
namespace {

constexpr float kSeconds = 0.75f;
constexpr float kEndAlpha = 0.5f;

}  // namespace

void Text3D::Init(std::string msg, float fontSize, float yDelta) {
    textMesh->color = kWhite;
    textMesh->text = std::move(msg);
    textMesh->fontSize = fontSize;
    Tween::MoveLocalY(Object(), Object().LocalPosition().y + yDelta, kSeconds).SetEase(Ease::OutCubic);
    Tween::Value(Object(), 1, kEndAlpha, kSeconds, [this](float alpha) {
        textMesh->color.a = alpha;
    }).OnComplete([this] { ObjectPool::Instance().ReturnItemToPool(&Object()); });
}

// A tween left running would go on moving the object, or return it to the pool, during its next
// use.
void Text3D::ResetToDefaults() { Tween::CancelAll(Object()); }

}  // namespace hh
