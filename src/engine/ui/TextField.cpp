/*
 * Edits a string from the host's text and key events while `m_Editing` is set, and copies it to
 * the label on each update. The cursor is added to the label alone, never to `text`.
 */
#include "engine/ui/TextField.h"

#include "engine/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;

// Continuation bytes have the form 10xxxxxx. In "é", C3 A9, only C3 starts a character.
bool StartsCharacter(char utf8Byte) { return (static_cast<unsigned char>(utf8Byte) & 0xC0) != 0x80; }

}  // namespace

void TextField::OnClick(const PointerEvent& /*event*/) {
    if (IsUsable()) SetEditing(true);
}

void TextField::OnUpdate() {
    for (const HostEvent& event : Input::Events()) {
        // Checked for each event, since Enter may end the edit with more still queued.
        if (!m_Editing) break;
        const bool isKey = event.kind == HostEvent::Kind::KeyDown;
        if (event.kind == HostEvent::Kind::Text) Type(event.text);
        if (isKey && event.key == Key::Backspace) EraseLast();
        if (isKey && event.key == Key::Enter) EndEdit();
        if (event.kind == HostEvent::Kind::PointerDown && PressTargetAt(event.position) != &Object()) EndEdit();
    }

    if (!label) return;
    const bool showsPlaceholder = text.empty() && !m_Editing;
    label->text = showsPlaceholder ? placeholder : text;
    if (m_Editing) label->text += '|';
    label->color.a = showsPlaceholder ? kPlaceholderAlpha : 1;
    // Typed tags must show as plain characters.
    label->format.richText = false;
}

void TextField::OnDisable() { SetEditing(false); }

void TextField::Type(std::string_view typed) {
    for (const char byte : typed) {
        // Tested only at a first byte, so the limit never cuts a character in two.
        if (StartsCharacter(byte) && std::ranges::count_if(text, StartsCharacter) >= maxLength) return;
        // With `integersOnly`, "12-3" becomes "123".
        const bool fitsInteger = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
        if (fitsInteger || !integersOnly) text += byte;
    }
}

void TextField::EraseLast() {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void TextField::EndEdit() {
    // Listeners already see the edit as over. `OnDisable` ends it without this event.
    SetEditing(false);
    onEndEdit.Raise(text);
}

void TextField::SetEditing(bool editing) {
    if (std::exchange(m_Editing, editing) != editing) Application::GetHost().SetTextInput(editing);
}

}  // namespace hh
