#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {
class Button;
class Text;
class TextField;
class Toggle;
}  // namespace hh

namespace hh::Corvane::Debugger {

void CopyToClipboard(std::string_view text);

/// One row of a page, or a tab. Its template sets the parts that its kind has.
class Widget : public Component {
public:
    static constexpr std::string_view kTitlePath = "Prefabs/Publisher/Debugger/Title";
    static constexpr std::string_view kPairPath = "Prefabs/Publisher/Debugger/Pair";
    static constexpr std::string_view kButtonPath = "Prefabs/Publisher/Debugger/Button";
    static constexpr std::string_view kInputPath = "Prefabs/Publisher/Debugger/Input";
    static constexpr std::string_view kTogglePath = "Prefabs/Publisher/Debugger/Toggle";
    static constexpr std::string_view kTabPath = "Prefabs/Publisher/Debugger/Tab";

    /// The object is named after the caption.
    static Widget& Create(std::string_view path, SceneObject& parent, const std::string& caption);

    Ref<Text> label;
    Ref<Text> value;
    Ref<hh::Button> button;
    Ref<TextField> field;
    Ref<hh::Toggle> toggle;
    /// Of a tab: active while its page is shown.
    Ref<SceneObject> selectedMark;

    /// Brings what it shows up to date. May be empty.
    Action refresh;
};

/// A page of the debugger, which each builder gives one more row. Refresh functions may be empty.
class Screen : public Component {
public:
    using TextSource = std::function<std::string()>;

    static constexpr std::string_view kTemplatePath = "Prefabs/Publisher/Debugger/Page";

    Ref<SceneObject> parent;

    /// A title line.
    Widget& Label(const std::string& text);
    /// A tap copies the value.
    Widget& Label(const std::string& text, const std::string& value);
    Widget& Label(const std::string& text, TextSource refreshFunc);
    Widget& Button(const std::string& label, Action callback);
    Widget& ButtonWithInput(const std::string& label, const std::string& placeholderText,
                            std::function<void(const std::string&)> callback, TextSource refreshFunc);
    Widget& Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                   std::function<bool()> refreshFunc = {});

    void Refresh();
    void Clear();

protected:
    void OnUpdate() override { Refresh(); }

private:
    Widget& Add(std::string_view path, const std::string& caption);

    std::vector<Ref<Widget>> m_Widgets;
};

}  // namespace hh::Corvane::Debugger
