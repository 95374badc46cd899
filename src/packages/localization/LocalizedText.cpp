/*
 * Writes the translation of `key` into the object's `Text` on enabling and at each language
 * change, not when `key` changes.
 */
#include "packages/localization/LocalizedText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "packages/localization/Localization.h"

namespace hh {

void LocalizedText::OnEnable() {
    Refresh();
    Listen(Localization::onLanguageChanged, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() { Object().Require<Text>().text = Translate(key); }

}  // namespace hh
