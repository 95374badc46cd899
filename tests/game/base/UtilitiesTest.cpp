/*
 * Pins the free helpers for interpolation, weighted and random picks, number and time formatting,
 * and text and JSON conversion to worked values. Where chance is involved, DrawsOf also checks how
 * many values a helper consumes, so a change that leaves results plausible but shifts the shared
 * random sequence still fails.
 */
#include <map>

#include "game/base/JsonHelper.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/Serializable.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using namespace KOB_Utilities;
using testing::ElementsAre;
using testing::Key;
using testing::SizeIs;

using UtilitiesTest = EngineTest;

/// How many draws `use` takes from the shared generator.
int DrawsOf(const Action& use) {
    // This is a copy, so it stays in the state from before `use` and can be replayed until it
    // reaches the value the shared generator gave next. After one draw the copy's first value
    // differs and its second matches, so the count is 1.
    Random reference = Random::Shared();
    use();
    const float next = Random::Shared().Value();
    int draws = 0;
    while (reference.Value() != next) ++draws;
    return draws;
}

// The slope from (2, 8) to (20, 5) is -1/6, so x = 1 gives 8.1667 even with the clamp on, while x
// = 30 gives 5 with it and 3.3333 without.
TEST_F(UtilitiesTest, ALineIsClampedAtItsFarEndOnly) {
    EXPECT_NEAR(GetLinearlyInterpolatedYForX(1, 2, 8, 20, 5, true), 8.1667, 1e-4);
    EXPECT_EQ(GetLinearlyInterpolatedYForX(30, 2, 8, 20, 5, true), 5);
    EXPECT_EQ(GetLinearlyInterpolatedYForX(30, 2, 5, 20, 8, true), 8);
    EXPECT_NEAR(GetLinearlyInterpolatedYForX(30, 2, 8, 20, 5, false), 3.3333, 1e-4);
}

TEST_F(UtilitiesTest, AWeightedPickSkipsEmptyEntriesAndGivesTheRestToTheLast) {
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[GetIdOfValueChances({{1, 0}, {7, 30}, {9, 20}, {2, 0}})];

    EXPECT_THAT(picks, ElementsAre(Key(7), Key(9)));
    // The weight 30 counts against 100, not against the sum of 50: id 7 gets about 1200 of 4000
    // picks and id 9 takes the remaining 70 per cent.
    EXPECT_NEAR(picks[7], 1200, 120);
    GetIdOfValueChances({});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(UtilitiesTest, OnlyRealChoicesDrawFromTheSharedGenerator) {
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(DrawsOf([] { EXPECT_FALSE(GetChance(0)); }), 0);
    EXPECT_EQ(DrawsOf([] { EXPECT_TRUE(GetChance(100)); }), 1);
    EXPECT_EQ(DrawsOf([] { GetIdOfValueChances({{1, 10}, {2, 10}}); }), 1);
    // Shuffling must leave the shared sequence untouched, unlike the picks around it.
    EXPECT_EQ(DrawsOf([&] { ShuffleList(list); }), 0);
    EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(GetRandomListValueExlcuding(list, {1, 2, 4}), 3); }), 1);
    EXPECT_THAT(GetXRandomNumbers(3, 5, 3), testing::UnorderedElementsAre(3, 4, 5));
    EXPECT_THROW(GetRandomListValueExlcuding(list, {1, 2, 3, 4}), std::out_of_range);
}

TEST_F(UtilitiesTest, NumbersAreAbbreviated) {
    // Decimals shrink as the leading part grows (1.23T, 123.5K), and a large negative number is
    // grouped with commas instead of shortened.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},       {-1234567, "-1,234,567"}, {-123, "-123"},    {1500, "1.5K"},
        {1005, "1.01K"},    {123456, "123.5K"},       {2500000, "2.5M"}, {150000000, "150M"},
        {3000000000, "3B"}, {1230000000000, "1.23T"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber(number), text);
}

TEST_F(UtilitiesTest, TextConversionsRoundTrip) {
    EXPECT_EQ(hexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(colorToHex(hexToColor("0x00FF7a")), "00FF7A");
    // 3665.25 seconds is 1 h 1 min 5.25 s: the full hour is dropped and the last field holds
    // milliseconds.
    EXPECT_EQ(GetSecondsInTimeFormat(3665.25), "01:05:250");
    EXPECT_EQ(ConvertToStringBase64(ConvertToBytesUTF8("Haul")), "SGF1bA==");
    EXPECT_EQ(ConvertToStringUTF8(ConvertToBytesBase64("SGF1bA==")), "Haul");
    // In order: a length that is not a multiple of four, padding before the end, and a character
    // outside the alphabet.
    for (const char* broken : {"SGF1bA=", "SG=1bA==", "S?F1"})
        EXPECT_THROW(ConvertToBytesBase64(broken), std::invalid_argument);
    EXPECT_EQ(JsonHelper::arrayToJson(JsonHelper::getJsonArray<int>("[1, 2]")), R"({"array":[1,2]})");
    EXPECT_EQ(QuaternionSerializable(Quat(QuaternionSerializable(0.5f, 0, 0, 1))).ToString(), "[0.5, 0, 0, 1]");
}

}  // namespace
}  // namespace hh
