#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/data/Data.h"

namespace hh {

using Records = std::vector<std::shared_ptr<Data>>;

/// The records of one type.
struct DataList {
    std::string Name;      // of its file, or of its entry in an atlas
    std::string fullName;  // of its type
    bool isDirty = false;
    /// Its type no longer exists, so it is neither read nor written.
    bool outDated = false;
    Records data;
};

/// Where and how a registry is stored. The parameters are combinations of `ParsingMasks`.
struct ParsingInfo {
    std::string path;
    std::string fileName;  // of the atlas
    std::vector<int> readingParams;
    std::vector<int> writingParams;
};

/// The lists whose records derive from one base type.
struct DataRegistry {
    std::string baseFullname;
    ParsingInfo parsingInfo;
    std::vector<DataList> dataLists;
};

struct DatabaseInfo {
    int IdCounter = 0;
    std::vector<DataRegistry> registryInfo;
};

}  // namespace hh
