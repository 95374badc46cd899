/*
 * Puts the database through storing, reopening and recovery with one sample type, using files in
 * the test's data folder. Open writes the registry for a chosen storage form and starts the
 * application again, so calling it twice in a test acts as a restart over the same files. Changes
 * are made on the live record, handed over by Commit and stored in the background, which is why
 * AwaitStores comes before checks on the disk. Shipped samples serve as defaults when nothing
 * usable is stored.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "packages/data/Database.h"
#include "packages/data/ExtensionMethodsList.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using namespace ParsingMasks;
using testing::ElementsAre;

// Fields pairs each stored name with the address of its member, and the database reads and writes
// through these pairs. A member missing from the list would not be kept. The set covers a flag, a
// number, a text and both kinds of list.
struct Sample : Data {
    DataFields Fields() override {
        return Extend(Data::Fields(),
                      {{"flag", &flag}, {"share", &share}, {"text", &text}, {"rates", &rates}, {"marks", &marks}});
    }

    bool flag = false;
    float share = 0;
    std::string text;
    std::vector<double> rates;
    std::vector<bool> marks;
};

class DatabaseTest : public EngineTest {
protected:
    void SetUp() override { Ship(R"({"data": [{"id": 1, "text": "shipped"}]})"); }

    void Ship(std::string_view samples) { OverrideAsset("Box/Release/Samples.json", samples); }

    // The mask goes into the reading and the writing parameters, so a form is read back as it was
    // written. Doubled braces are literal ones for fmt.
    void Open(int storedMask = JsonNBin) {
        OverrideAsset("Database/DatabaseInfo.json", fmt::format(R"({{"IdCounter": 10, "registryInfo": [{{
            "baseFullname": "Data",
            "parsingInfo": {{"path": "Box/", "fileName": "All", "readingParams": [5, {0}], "writingParams": [{0}]}},
            "dataLists": [{{"Name": "Samples", "fullName": "Sample"}}, {{"Name": "Old", "fullName": "Gone"}}]}}]}})",
                                                                storedMask | Runtime | isPersistant));
        StartApplication();
        // The type has to be known before Initialize resolves the registry. "Gone" is left
        // unregistered on purpose of the test for outdated lists.
        SerializationHelper::AddType<Sample>("Sample");
        Database::Initialize(nullptr, {});
    }

    static Sample& First() { return *Database::GetData<Sample>().at(0); }
    std::filesystem::path Stored(std::string_view name) const { return DataFolder() / "Box/Release" / name; }
};

TEST_F(DatabaseTest, EveryFormKeepsEveryKindOfField) {
    const std::pair<int, const char*> forms[]{{Json, "Release/Samples.json"},
                                              {Binary, "Release/Samples.bytes"},
                                              {Json | asTempVersion, "Temp/Samples.json"},
                                              {Json | isAtlas, "All.json"},
                                              {Binary | isAtlas, "All.bytes"}};
    for (const auto& [mask, file] : forms) {
        SCOPED_TRACE(file);
        Open(mask);
        // Each form must start from the shipped text, which shows that it does not pick up a file
        // stored by the form before it.
        ASSERT_EQ(First().text, "shipped");
        First().flag = true;
        // 0.1 has no exact binary value, and the text mixes a non-ASCII letter with a quote, so
        // careless number formatting or escaping would show after the restart.
        First().share = 0.1f;
        First().text = "é\"";
        First().rates = {1.5, -2};
        First().marks = {true, false};
        Database::Commit(First());
        Files::AwaitStores();
        EXPECT_TRUE(exists(DataFolder() / "Box" / file));

        Open(mask);
        // Checking a clone instead of the record covers copying of the same fields as well.
        const auto copy = std::static_pointer_cast<Sample>(First().Clone());
        EXPECT_TRUE(copy->flag);
        EXPECT_EQ(copy->share, 0.1f);
        EXPECT_EQ(copy->text, "é\"");
        EXPECT_THAT(copy->rates, ElementsAre(1.5, -2));
        EXPECT_THAT(copy->marks, ElementsAre(true, false));
    }
}

TEST_F(DatabaseTest, WritesCleanListsOnlyWhenForcedAndKeepsTheIdCounter) {
    Open();
    EXPECT_TRUE(Logged("Data type Old is out dated"));
    EXPECT_EQ(Database::UniqueId(), 10);
    // Nothing has changed since opening, so an ordinary write leaves no file; Dispose(true) below
    // writes both forms regardless.
    Database::Write(JsonNBin);
    Files::AwaitStores();
    EXPECT_FALSE(exists(Stored("Samples.json")));

    Database::Dispose(true);
    Files::AwaitStores();
    EXPECT_TRUE(exists(Stored("Samples.json")) && exists(Stored("Samples.bytes")));
    EXPECT_FALSE(exists(Stored("Old.json")));
    Open();
    // The counter started at 10 and one id was handed out, so the next run must go on with 11.
    EXPECT_EQ(Database::UniqueId(), 11);
}

TEST_F(DatabaseTest, RecordsShippedLaterJoinTheStoredOnes) {
    Open();
    First().text = "mine";
    Database::Commit(First());
    // Records are matched by id: the stored record 1 wins over the shipped one, and 2 is added
    // because it is not stored yet.
    Ship(R"({"data": [{"id": 1, "text": "shipped"}, {"id": 2}]})");
    Open();
    EXPECT_EQ(First().text, "mine");
    EXPECT_EQ(Database::GetData<Sample>().size(), 2u);
}

TEST_F(DatabaseTest, ADamagedFileIsSetAsideForTheOtherFormOrTheDefaults) {
    // In turn: an empty file, a list whose second entry is no object, an id far beyond integer
    // range, a text where a number belongs, and nesting deep enough to exhaust a recursive
    // parser's stack.
    const std::string damaged[]{"", R"({"data": [{"id": 1, "text": "half"}, 7]})", R"({"data": [{"id": 1e30}]})",
                                R"({"data": [{"id": 1, "rates": ["x"]}]})", std::string(100000, '[')};
    for (const std::string& bytes : damaged) {
        Open();
        First().text = "mine";
        Database::Commit(First());
        // Only the JSON form is damaged, so "mine" has to come from the binary one, and the
        // damaged bytes must survive unchanged under the new name.
        Files::Replace(Stored("Samples.json"), bytes);
        Open();
        EXPECT_EQ(First().text, "mine");
        EXPECT_EQ(Files::Read(Stored("Samples.json.corrupt")), bytes);
    }
    // The JSON file was set aside in the last round, so spoiling the binary form leaves only the
    // shipped defaults. Those have no fallback of their own, hence the exception further down.
    Files::Replace(Stored("Samples.bytes"), "rubbish");
    Open();
    EXPECT_EQ(First().text, "shipped");

    Ship("{");
    EXPECT_THROW(Open(), AssetError);
}

TEST_F(DatabaseTest, AFolderOrALinkInPlaceOfAStoredOneIsSetAside) {
    Open(Json);
    Database::Commit(First());
    QuitApplication();
    std::filesystem::remove(Stored("Samples.json"));
    // The inner folder makes this one non-empty, so it cannot simply be deleted or replaced by a
    // file.
    std::filesystem::create_directories(Stored("Samples.json") / "inside");
    Open(Json);
    EXPECT_EQ(First().text, "shipped");
    Database::Commit(First());
    Files::AwaitStores();
    EXPECT_TRUE(is_regular_file(Stored("Samples.json")));

    // Nothing is read or written through a link in place of one of the folders.
    QuitApplication();
    // The real folder moves out of the data folder and a link takes its place. Afterwards the link
    // is set aside, a new folder holds "mine", and the outside copy still says "shipped".
    const std::filesystem::path outside = DataFolder().parent_path() / "outside";
    rename(DataFolder() / "Box", outside);
    create_directory_symlink(outside, DataFolder() / "Box");
    Open(Json);
    First().text = "mine";
    Database::Commit(First());
    Files::AwaitStores();
    EXPECT_TRUE(is_symlink(DataFolder() / "Box.corrupt"));
    EXPECT_TRUE(Files::Read(Stored("Samples.json"))->find("mine") != std::string::npos);
    EXPECT_TRUE(Files::Read(outside / "Release/Samples.json")->find("shipped") != std::string::npos);
}

TEST_F(DatabaseTest, AFailedWriteIsTriedAgainByTheNext) {
    Open(Json);
    Files::Replace(DataFolder() / "Box", "a file in the folder's way");
    Database::Commit(First());
    Files::AwaitStores();
    EXPECT_EQ(TakeErrors().size(), 1u);
    remove(DataFolder() / "Box");
    // The sample is not committed again: an unrelated setting causes the next write, and that must
    // carry the failed one along.
    Settings::SetInt("another", 1);
    Settings::Flush();
    Files::AwaitStores();
    EXPECT_TRUE(exists(Stored("Samples.json")));
}

using ListExtensionsTest = EngineTest;

TEST_F(ListExtensionsTest, ReorderWithinBoundsAndOtherwiseLeaveTheListAlone) {
    using namespace ExtensionMethodsList;
    std::vector list{1, 2, 3, 4};
    // Positive steps move elements towards the end and wrap round; -2 then turns 4, 1, 2, 3 into
    // 2, 3, 4, 1.
    Shift(list, 1);
    EXPECT_THAT(list, ElementsAre(4, 1, 2, 3));
    Shift(list, -2);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    // Both ends of a range are included, and lengths may differ: index 3 holds 1, indexes 0 to 1
    // hold 2, 3, and they change places around the 4.
    SwapRange(list, 3, 3, 0, 1);
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 3));

    Shift(list, -4);
    // Index 4 is one past the end, and the two ranges on the next line share index 2; in both
    // cases the list stays as it was.
    Swap(list, 0, 4);
    SwapRange(list, 0, 2, 2, 3);
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 3));

    Shuffle(list);
    EXPECT_TRUE(ContainsAll(list, {1, 2, 3, 4}));
    EXPECT_FALSE(ContainsAll(list, {1, 5}));
}

}  // namespace
}  // namespace hh
