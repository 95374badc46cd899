/*
 * Implements what records share: naming, copying and checking. Copying and the default naming look
 * up the record's registered type, while `Fields` gives `Clone` access to the members without
 * knowing the concrete type.
 */
#include "packages/data/Data.h"

#include <stdexcept>

#include <fmt/core.h>

namespace hh {
namespace {

const SerializationHelper::Type& TypeOf(const Data& record) {
    // `Data` is polymorphic, so this finds the type of the actual record, not of the base.
    const auto* type = SerializationHelper::FindType(typeid(record));
    if (!type) throw std::logic_error(fmt::format("The record type {} was never added", typeid(record).name()));
    return *type;
}

}  // namespace

std::string Data::ToString() const { return fmt::format("{} - {}", id, TypeOf(*this).fullName); }

std::shared_ptr<Data> Data::Clone() {
    auto copy = std::static_pointer_cast<Data>(TypeOf(*this).create());
    const DataFields from = Fields();
    const DataFields to = copy->Fields();
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Both lists come from the same type, so the fields match by position and kind; `std::get`
        // would throw if they did not. The id is copied too.
        std::visit([&]<class T>(T* value) { *std::get<T*>(to[i].value) = *value; }, from[i].value);
    }
    return copy;
}

DataFields Data::Extend(DataFields base, const DataFields& own) {
    base.insert(base.end(), own.begin(), own.end());
    return base;
}

std::string Data::Fault() const { return id < 1 ? "id: must be at least 1" : ""; }

std::string Config::ToString() const { return fmt::format("{} - {}", id, name); }

std::string Config::Fault() const {
    if (name.empty()) return "name: must not be empty";
    return Data::Fault();
}

std::string Progress::Fault() const { return configId < 1 ? "configId: must be at least 1" : Data::Fault(); }

}  // namespace hh
