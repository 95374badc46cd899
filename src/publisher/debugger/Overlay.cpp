/*
 * Runs the debugger window as one object that is created on first use and afterwards only hidden
 * and shown. The pages are sorted once, and a page's tab passes on its position in that list, so
 * the order has to stay fixed from then on. A page's screen is created when it is first selected.
 */
#include "publisher/debugger/Overlay.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "publisher/debugger/Pages.h"
#include "publisher/debugger/Screen.h"

namespace hh::Corvane::Debugger {
namespace {

std::vector<std::unique_ptr<CustomDebugger>> AllPages() {
    std::vector<std::unique_ptr<CustomDebugger>> pages;
    pages.push_back(std::make_unique<QelDebuggerScreen>());
    pages.push_back(std::make_unique<SampleCustomDebugger>());
    return pages;
}

}  // namespace

void Overlay::Show() {
    if (!s_Instance) {
        s_Instance = Templates::Instantiate(kTemplatePath).Require<Overlay>();
        s_Instance->Object().KeepAcrossScenes();
        // Has to precede the first ShowPage, which looks the page up in m_Pages.
        s_Instance->CollectPages();
    }
    s_Instance->Object().SetActive(true);
    s_Instance->ShowPage(s_Instance->m_Current);
}

void Overlay::Close() { Object().SetActive(false); }

void Overlay::CollectPages() {
    auto debuggers = AllPages();
    for (const auto& debugger : debuggers) Log::Info("CustomDebugger '{}' found", debugger->GetTitle());
    // Both pages have index 0, so the title decides: "My Menu 1" comes before "Qel Debugger" and
    // is the page first opened.
    std::ranges::sort(debuggers, {},
                      [](const auto& page) { return std::pair(page->GetOrderIndex(), page->GetTitle()); });
    for (auto& debugger : debuggers) {
        Widget& tab = Widget::Create(Widget::kTabPath, *tabParent, debugger->GetTitle());
        // The size before the push_back below is the position this page is about to take.
        tab.button->onClick.Subscribe(this, [this, index = m_Pages.size()] { ShowPage(index); });
        m_Pages.push_back({std::move(debugger), tab});
    }
}

void Overlay::ShowPage(std::size_t index) {
    m_Current = index;
    Page& page = m_Pages.at(index);
    const bool isNew = !page.screen;
    if (isNew) page.screen = Templates::Instantiate(Screen::kTemplatePath, pageParent).Require<Screen>();
    for (const Page& other : m_Pages) {
        other.tab->selectedMark->SetActive(&other == &page);
        if (other.screen) other.screen->Object().SetActive(&other == &page);
    }
    // Other pages keep their widgets, and with them any text typed there.
    if (isNew || page.debugger->ReSetupScreenOnShown()) {
        page.screen->Clear();
        page.debugger->SetupScreen(*page.screen);
    }
    page.screen->Refresh();
}

}  // namespace hh::Corvane::Debugger
