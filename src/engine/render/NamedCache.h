#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hh {

/// Shared resources by name, each made on first use.
template <class T>
class NamedCache {
public:
    /// `make` may use the cache itself.
    template <class Make>
    std::shared_ptr<T> Get(std::string_view name, Make&& make) {
        if (const auto found = m_Entries.find(name); found != m_Entries.end()) return found->second;
        return m_Entries.emplace(name, make()).first->second;
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> m_Entries;
};

}  // namespace hh
