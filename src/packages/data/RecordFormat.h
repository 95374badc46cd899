#pragma once

#include <span>
#include <string>
#include <string_view>

#include "packages/data/DataRegistry.h"

namespace hh {

/// One form of the store's files. A file holds one list under "data", or as an atlas several under their names.
class RecordFormat {
public:
    /// A list, and what a file calls it.
    struct Section {
        std::string name;
        DataList* list = nullptr;
    };

    static const RecordFormat& Json();
    static const RecordFormat& Binary();

    virtual ~RecordFormat() = default;

    virtual std::string Encode(std::span<const Section> sections) const = 0;
    /// The records of each section, with defaults for members that the file lacks. Throws for a damaged file.
    virtual std::vector<Records> Decode(std::string_view bytes, std::span<const Section> sections) const = 0;
};

}  // namespace hh
