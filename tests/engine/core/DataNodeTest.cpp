/*
 * Tests that a mistake in a data file is reported with the place where it lies. Every text goes
 * through the same chain of calls, so the text alone decides which step fails.
 */
#include "engine/core/DataNode.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

TEST(DataNodeTest, AMistakeNamesTheFileTheFieldAndTheReason) {
    // The count that is too large for 32 bits must not wrap round into the range. For the text
    // that breaks off, only the file's name is checked.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rows": [{"count": 0}]})", "Rows.json: rows[0].count: must be at least 1"},
        {R"({"rows": [{"count": 99999999999}]})", "Rows.json: rows[0].count: must be at most 9"},
        {R"({"rows": [{"count": 1.5}]})", "Rows.json: rows[0].count: must be a whole number"},
        {R"({"rows": [{}]})", "Rows.json: rows[0].count: is missing"},
        {R"({"rows": []})", "Rows.json: rows: must not be empty"},
        {R"({"rows": )", "Rows.json: "},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            [&] { DataNode::Parse(mistake.first, "Rows.json")["rows"].NonEmptyItems()[0]["count"].AsInt(1, 9); },
            testing::ThrowsMessage<AssetError>(testing::StartsWith(mistake.second)));
    }
}

}  // namespace
}  // namespace hh
