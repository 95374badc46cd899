/*
 * Times the encoding and the decoding of a save that is as full as a long-time player's.
 * `FullSave` builds the data in memory, `EncodeSave` turns it into bytes over and over, and
 * `DecodeSave` reads back bytes that were encoded once before its loop.
 */
#include <benchmark/benchmark.h>

#include "game/progress/SaveData.h"

namespace hh {
namespace {

/// As large as the shipped catalogues and the statistics make it.
SaveData FullSave() {
    SaveData data{.Highscore = 1840,
                  .pickupWordsData = PickupWordsData(),
                  .gameUpgradesData = GameUpgradesData(),
                  .playerData = PlayerData()};
    // `CurrSelected` doubles as the buffer for the key, so the last item filled in stays selected,
    // such as "Character_18". The status map is shared by both catalogues, and the different
    // prefixes keep their 18 + 6 = 24 entries apart.
    const auto fill = [&](PlayerItemsData& items, const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            items.CurrSelected = prefix + std::to_string(i);
            items.UnlockDict[items.CurrSelected] = true;
            data.gameItemsNewStatusMap[items.CurrSelected] = NewItemStatus::Checked;
        }
    };
    fill(data.playerCharacterData.emplace(), "Character_", 18);
    fill(data.playerPlatformData.emplace(), "Platform_", 6);
    for (int i = 0; i < 8; ++i) {
        const std::string id = "STAT_CUMULATIVE_SCORE_" + std::to_string(i);
        // The id is stored twice, as the key and inside the record.
        data.GameStats[id] = {id, "Total Score Sum " + std::to_string(i), i};
    }
    return data;
}

// Both should stay under 200 microseconds.

void EncodeSave(benchmark::State& state) {
    const SaveData data = FullSave();
    // `DoNotOptimize` keeps the compiler from dropping a result that nothing reads.
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(data.Encode());
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMicrosecond);

void DecodeSave(benchmark::State& state) {
    // Encoded outside the loop, so that the timing covers decoding alone.
    const std::string bytes = FullSave().Encode();
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(SaveData::Decode(bytes));
}
BENCHMARK(DecodeSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hh
