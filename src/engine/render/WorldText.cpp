/*
 * Keeps the shared list of enabled texts and lays a text out only when its layout is asked for.
 */
#include "engine/render/WorldText.h"

#include "engine/core/AppScoped.h"

namespace hh {
namespace {

constexpr float kUnitsPerPoint = 0.1f;

}  // namespace

EnabledList<WorldText>& WorldText::Enabled() {
    static AppScoped<EnabledList<WorldText>> texts;
    return *texts;
}

void WorldText::OnEnable() { Enabled().Add(*this, m_Slot); }
void WorldText::OnDisable() { Enabled().Remove(m_Slot); }

const TextLayout& WorldText::Layout() {
    // Colour and style are not compared, since the layout is made without them.
    if (text != m_LaidOutText || fontSize != m_LaidOutSize) {
        m_Layout = TextLayout::Make(text, {.fontSize = fontSize * kUnitsPerPoint}, {});
        m_LaidOutText = text;
        m_LaidOutSize = fontSize;
    }
    return m_Layout;
}

}  // namespace hh
