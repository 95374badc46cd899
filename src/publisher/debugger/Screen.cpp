/*
 * Builds the rows of a debugger page from templates and keeps them current. Each builder creates a
 * widget through Add, fills the parts that its template has and connects its callbacks. A row with
 * a source of its own also gets a refresh function, which Screen runs on every update, so sources
 * should be cheap to call.
 */
#include "publisher/debugger/Screen.h"

#include "engine/Application.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace hh::Corvane::Debugger {

void CopyToClipboard(std::string_view text) { Application::GetHost().SetClipboard(text); }

Widget& Widget::Create(std::string_view path, SceneObject& parent, const std::string& caption) {
    auto& widget = Templates::Instantiate(path, &parent).Require<Widget>();
    widget.Object().SetName(caption);
    widget.label->text = caption;
    return widget;
}

Widget& Screen::Label(const std::string& text) { return Add(Widget::kTitlePath, text); }

Widget& Screen::Label(const std::string& text, const std::string& value) {
    Widget& widget = Add(Widget::kPairPath, text);
    widget.value->text = value;
    // Reads the text at the tap, so a refreshed value is copied as it then stands.
    widget.button->onClick.Subscribe(&widget, [&widget] { CopyToClipboard(widget.value->text); });
    return widget;
}

Widget& Screen::Label(const std::string& text, TextSource refreshFunc) {
    // Starts out empty; the source is first asked at the next Refresh.
    Widget& widget = Label(text, std::string());
    if (refreshFunc) widget.refresh = [&widget, source = std::move(refreshFunc)] { widget.value->text = source(); };
    return widget;
}

Widget& Screen::Button(const std::string& label, Action callback) {
    Widget& widget = Add(Widget::kButtonPath, label);
    widget.button->onClick.Subscribe(&widget, std::move(callback));
    return widget;
}

Widget& Screen::ButtonWithInput(const std::string& label, const std::string& placeholderText,
                                std::function<void(const std::string&)> callback, TextSource refreshFunc) {
    Widget& widget = Add(Widget::kInputPath, label);
    widget.field->placeholder = placeholderText;
    widget.button->onClick.Subscribe(&widget,
                                     [&widget, callback = std::move(callback)] { callback(widget.field->text); });
    if (!refreshFunc) return widget;
    // Only a change reaches the field, or it would wipe out what has been typed but not yet submitted.
    widget.refresh = [&widget, source = std::move(refreshFunc), shown = std::string()]() mutable {
        // If the source says "a", the field gets "a" once. Typing "ab" then survives, because the
        // source still equals `shown`. Once the source itself says "ab", the field is set again.
        if (const std::string value = source(); value != shown) widget.field->text = shown = value;
    };
    return widget;
}

Widget& Screen::Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                       std::function<bool()> refreshFunc) {
    Widget& widget = Add(Widget::kTogglePath, label);
    // Set before subscribing, so the initial value does not reach the callback as if the user had
    // switched it.
    widget.toggle->SetOn(value);
    widget.toggle->onValueChanged.Subscribe(&widget, std::move(callback));
    if (refreshFunc) widget.refresh = [&widget, source = std::move(refreshFunc)] { widget.toggle->SetOn(source()); };
    return widget;
}

void Screen::Refresh() {
    for (const Ref<Widget>& widget : m_Widgets) {
        if (widget->refresh) widget->refresh();
    }
}

void Screen::Clear() {
    // The member list is emptied first, so it no longer refers to a row while the rows are being
    // destroyed.
    for (const Ref<Widget>& widget : std::exchange(m_Widgets, {})) {
        // Takes the row out of view without relying on when the destruction takes effect.
        widget->Object().SetActive(false);
        widget->Object().Destroy();
    }
}

Widget& Screen::Add(std::string_view path, const std::string& caption) {
    return *m_Widgets.emplace_back(Widget::Create(path, *parent, caption));
}

}  // namespace hh::Corvane::Debugger
