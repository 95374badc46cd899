#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "publisher/debugger/CustomDebugger.h"

namespace hh::Corvane::Debugger {

class Widget;

/// The SDK's debugger: a tab for each page. Once opened it is only hidden, so pages keep their state.
class Overlay : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Publisher/Debugger/Overlay";

    static void Show();

    Ref<SceneObject> tabParent;
    Ref<SceneObject> pageParent;

    void Close();

private:
    struct Page {
        std::unique_ptr<CustomDebugger> debugger;
        Ref<Widget> tab;
        Ref<Screen> screen;  // null until it is first shown
    };

    void CollectPages();
    void ShowPage(std::size_t index);

    static inline Ref<Overlay> s_Instance;

    std::vector<Page> m_Pages;
    std::size_t m_Current = 0;
};

}  // namespace hh::Corvane::Debugger
