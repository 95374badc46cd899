#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "packages/data/SerializationHelper.h"

namespace hh {

/// One stored member of a record.
struct DataField {
    std::string_view name;
    std::variant<bool*, int*, float*, double*, std::string*, std::vector<bool>*, std::vector<int>*, std::vector<float>*,
                 std::vector<double>*>
        value;
};

using DataFields = std::vector<DataField>;

/// A record of the store. Its type must be known to `SerializationHelper`.
struct Data : Creatable {
    /// The members that files hold, a base's first.
    virtual DataFields Fields() { return {{"id", &id}}; }
    virtual std::string ToString() const;
    /// The first rule that a shipped record breaks, as "field: reason", or nothing.
    virtual std::string Fault() const;
    std::shared_ptr<Data> Clone();

    int id = 0;

protected:
    static DataFields Extend(DataFields base, const DataFields& own);
};

/// A record that is authored with the game.
struct Config : Data {
    DataFields Fields() override { return Extend(Data::Fields(), {{"name", &name}}); }
    std::string ToString() const override;
    std::string Fault() const override;

    std::string name = "Name";
};

/// A record of what the player has done with the config `configId`.
struct Progress : Data {
    DataFields Fields() override { return Extend(Data::Fields(), {{"configId", &configId}}); }
    std::string Fault() const override;

    int configId = 0;
};

struct LabelConfig : Config {};

}  // namespace hh
