// Sources: engine/storage/Nrbf.cpp engine/storage/NrbfReader.cpp engine/storage/NrbfWriter.cpp
// Seeds: tests/fixtures/*.KOB

#include "engine/storage/Nrbf.h"

#include <cstdlib>

using namespace hh;

namespace {

/// Counts the values as a tree, the way a careless caller would walk them.
std::size_t Walk(const Nrbf::Value& value, int depth) {
    const std::vector<Nrbf::Value>* children = nullptr;
    if (value.Is<Nrbf::ObjectPtr>()) children = &value.As<Nrbf::ObjectPtr>()->values;
    if (value.Is<Nrbf::ArrayPtr>()) children = &value.As<Nrbf::ArrayPtr>()->items;
    if (!children) return 1;
    if (depth > Nrbf::kMaxDepth) std::abort();
    std::size_t count = 1;
    for (const Nrbf::Value& child : *children) count += Walk(child, depth + 1);
    return count;
}

}  // namespace

/// Any input gives an error or a bounded graph, and a graph survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t count = 0;
    Nrbf::Value again;
    try {
        const Nrbf::Value graph = Nrbf::Read({reinterpret_cast<const char*>(data), size});
        count = Walk(graph, 1);
        again = Nrbf::Read(Nrbf::Write(graph));
    } catch (const Nrbf::Error&) {
        return 0;
    }
    if (Walk(again, 1) != count) std::abort();
    return 0;
}
