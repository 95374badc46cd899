/*
 * Tests the reader and writer of .NET's binary object streams. Fixture files and built values make
 * the round trip through Nrbf::Read and Nrbf::Write, while streams spelled out by hand reach what
 * the writer does not produce: rarer records, and damaged or malicious input. For such input the
 * rule is that reading ends in Nrbf::Error, not in another exception, a crash or a huge
 * allocation.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using Nrbf::Value;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Spells a stream out record by record, independently of the writer. The root has the id 1.
class Stream {
public:
    // The header record, naming 1 as the id of the root, so each stream has to define an object
    // with that id to be readable.
    Stream() { Byte(0).Int(1).Int(-1).Int(1).Int(0); }

    // Keeps the low eight bits, so 200 and 0xFE can be passed as plain numbers.
    Stream& Byte(int value) { return Raw(std::string(1, static_cast<char>(value))); }
    // Copies the machine's own byte order, which on a little-endian one is that of the format.
    Stream& Int(std::int32_t value) { return Raw({reinterpret_cast<const char*>(&value), sizeof value}); }
    // Holds for up to 127 bytes. Lengths are stored in groups of seven bits with the top bit
    // meaning that more follow, so longer texts have their prefix spelled out by the caller.
    Stream& Text(std::string_view text) { return Byte(static_cast<int>(text.size())).Raw(text); }
    Stream& Raw(std::string_view bytes) {
        m_Bytes += bytes;
        return *this;
    }
    // Writes only the head; the caller must add records that fill exactly `length` slots.
    Stream& ObjectArray(int id, int length) { return Byte(16).Int(id).Int(length); }
    Stream& Reference(int id) { return Byte(9).Int(id); }
    Stream& Null() { return Byte(10); }

    // Adds the closing record to a copy, so the stream itself stays open.
    std::string End() const { return m_Bytes + '\x0B'; }

private:
    std::string m_Bytes;
};

/// Arrays that each refer `fanOut` times to the next.
std::string Chain(int length, int fanOut) {
    // The last array is empty. With a fan-out of 2 the number of paths doubles at each link: in
    // Chain(3, 2) the third array is reached 4 times, in Chain(50, 2) the last one 2^49 times,
    // from a stream of about a kilobyte.
    Stream stream;
    for (int id = 1; id < length; ++id) {
        stream.ObjectArray(id, fanOut);
        for (int i = 0; i < fanOut; ++i) stream.Reference(id + 1);
    }
    return stream.ObjectArray(length, 0).End();
}

std::string Nested(int depth) {
    // Unlike a chain, each array lies directly in the slot of the one before, so the depth is met
    // while parsing and not when references are followed.
    Stream stream;
    for (int id = 1; id <= depth; ++id) stream.ObjectArray(id, 1);
    return stream.Null().End();
}

class NrbfTest : public EngineTest {
protected:
    // Replaces the base's set-up, which these tests do without.
    void SetUp() override {}

    // value() throws if the fixture can't be read, which fails the test at once.
    static std::string FixtureBytes(std::string_view name) { return Files::Read(Fixture(name)).value(); }
};

TEST_F(NrbfTest, WritesAnotherImplementationsFilesBackByteForByte) {
    for (const char* name : {"XJData.KOB", "CKData.KOB"}) {
        // Compared inside EXPECT_TRUE so that a failure prints the name and not two binary files.
        const std::string bytes = FixtureBytes(name);
        EXPECT_TRUE(Nrbf::Write(Nrbf::Read(bytes)) == bytes) << name;
    }
}

TEST_F(NrbfTest, KeepsEveryKindOfValue) {
    const DateTime date{DateTime::kUnixEpoch, DateTime::Kind::Local};
    // Two groups of seven bits reach 16383, so this length needs a prefix of three bytes.
    const std::string longText(20'000, 'x');
    const auto box = Nrbf::MakeClass({"Box", "Elsewhere"}, {"content"});
    const auto root = Nrbf::MakeClass(Nrbf::GameType("Root"), {"boxes", "numbers", "texts", "mixed", "empty"});
    // One class whose member changes type needs a class record for each type.
    const Value boxes = Nrbf::MakeList(box->type, {Nrbf::MakeObject(box, {Value()}), Nrbf::MakeObject(box, {2.5}),
                                                   Nrbf::MakeObject(box, {date}), Nrbf::MakeObject(box, {longText})});

    const Value read = Nrbf::Read(Nrbf::Write(Nrbf::MakeObject(
        root, {boxes, Nrbf::MakeList(Nrbf::SystemType("System.Int32"), {4, -5}),
               Nrbf::MakeList(Nrbf::SystemType("System.String"), {"a", Value(), "a"}),
               Nrbf::MakeList(Nrbf::SystemType("System.Object"), {true, 1.5f}), Nrbf::MakeDictionary(box->type, {})})));

    const auto readBoxes = Nrbf::ReadList(read["boxes"]);
    EXPECT_TRUE(readBoxes.at(0)["content"].IsNull());
    EXPECT_EQ(readBoxes.at(1)["content"].As<double>(), 2.5);
    EXPECT_EQ(readBoxes.at(2)["content"].As<DateTime>(), date);
    EXPECT_EQ(readBoxes.at(3)["content"].As<std::string>(), longText);
    EXPECT_EQ(readBoxes.at(3).As<Nrbf::ObjectPtr>()->type->type, box->type);
    EXPECT_EQ(Nrbf::ReadList(read["numbers"]).at(1).As<int>(), -5);
    EXPECT_EQ(Nrbf::ReadList(read["texts"]).at(2).As<std::string>(), "a");
    EXPECT_EQ(Nrbf::ReadList(read["mixed"]).at(1).As<float>(), 1.5f);
    // An empty dictionary has no array of pairs at all, and reading it must cope with that null.
    EXPECT_TRUE(read["empty"]["KeyValuePairs"].IsNull());
    EXPECT_EQ(read["empty"]["HashSize"].As<int>(), 0);
    EXPECT_TRUE(Nrbf::ReadDictionary(read["empty"]).empty());
}

TEST_F(NrbfTest, ReadsRecordsThatTheWriterNeverMakes) {
    Stream stream;
    // The nine slots: nulls in 0 to 4, the reference in 5, the number in 6, the character in 7 and
    // the grid in 8. The string with id 2 follows after the array, as a record of its own.
    stream.ObjectArray(1, 9);
    stream.Byte(13).Byte(2).Byte(14).Int(3);                             // runs of two and three nulls
    stream.Reference(2);                                                 // forwards, to a string
    stream.Byte(8).Byte(7).Byte(0xFE).Byte(0xFF);                        // a 16-bit -2
    stream.Byte(8).Byte(3).Raw("\xC3\xBC");                              // a character of two bytes
    stream.Byte(7).Int(3).Byte(5).Int(2).Int(1).Int(2).Int(10).Int(10);  // 1 x 2, with lower bounds...
    stream.Byte(0).Byte(2).Byte(7).Byte(200);                            // ...of bytes
    stream.Byte(6).Int(2).Text("late");

    const auto items = Nrbf::Read(stream.End()).As<Nrbf::ArrayPtr>()->items;

    EXPECT_TRUE(items.at(4).IsNull());
    EXPECT_EQ(items.at(5).As<std::string>(), "late");
    EXPECT_EQ(items.at(6).As<int>(), -2);
    EXPECT_EQ(items.at(7).As<std::string>(), "\xC3\xBC");
    // Grids come back as one flat list. 200 also shows that bytes are read without a sign,
    // otherwise it would be -56.
    EXPECT_EQ(items.at(8).As<Nrbf::ArrayPtr>()->items.at(1).As<int>(), 200);
}

TEST_F(NrbfTest, RejectsHostileStreams) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    Stream hugeGrid;
    // The product of the three lengths is near 2^93, beyond 64 bits, so it can't simply be
    // multiplied out and then compared.
    hugeGrid.Byte(7).Int(1).Byte(2).Int(3).Int(kHuge).Int(kHuge).Int(kHuge).Byte(2);
    Stream echo;
    echo.ObjectArray(1, 5000);
    for (int i = 0; i < 5000; ++i) echo.Reference(2);
    // 0x80 0x7F is the length 0x7F << 7 = 16256. Referred to 5000 times, that makes some 81 MB of
    // text out of a stream of about 41 KB.
    echo.Byte(6).Int(2).Byte(0x80).Byte(0x7F).Raw(std::string(0x7F << 7, 'x'));

    // Each case names part of its message, so it can't pass by failing for another reason. Lengths
    // and counts of kHuge check that a claimed size is weighed before memory is set aside for it;
    // the string prefix FF FF FF FF 07 claims 2^31 - 1 bytes as well.
    const std::pair<std::string, const char*> cases[]{
        {"plain text", "Not an object stream"},
        {Stream().End(), "leads nowhere"},
        {Stream().ObjectArray(1, 1).Reference(9).End(), "leads nowhere"},
        {Stream().ObjectArray(1, 1).Reference(1).End(), "cycle"},
        {Stream().ObjectArray(1, 1).Reference(2).ObjectArray(2, 1).Reference(1).End(), "cycle"},
        {Stream().ObjectArray(1, 0).ObjectArray(1, 0).End(), "share an id"},
        {Nested(100'000), "nested too deeply"},
        {Chain(10'000, 1), "too deep"},
        {Chain(50, 2), "too often"},
        {echo.End(), "too often"},
        {Stream().ObjectArray(1, kHuge).Byte(14).Int(kHuge).End(), "more data than"},
        {Stream().Byte(15).Int(1).Int(kHuge).Byte(9).End(), "more data than"},
        {hugeGrid.End(), "too long"},
        {Stream().ObjectArray(1, -1).End(), "negative"},
        {Stream().ObjectArray(1, 2).Byte(13).Byte(3).End(), "nulls"},
        {Stream().ObjectArray(1, 2).Byte(13).Byte(0).End(), "nulls"},
        {Stream().Byte(4).Int(1).Text("C").Int(kHuge).End(), "count exceeds"},
        {Stream().Byte(6).Int(1).Raw("\xFF\xFF\xFF\xFF\x07").End(), "ends too early"},
        {Stream().Byte(1).Int(1).Int(1).End(), "unknown class"},
        {Stream().Byte(5).Int(1).Text("C").Int(0).Int(2).End(), "unknown library"},
        {Stream().ObjectArray(1, 1).Byte(8).Byte(13).Int(-1).Int(-1).End(), "calendar"},
        {Stream().Byte(21).Int(1).End(), "Unsupported record"},  // a remote method call
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Nrbf::Read(hostile.first); }, ThrowsMessage<Nrbf::Error>(HasSubstr(hostile.second)));
    }
    // The limit itself is still allowed.
    EXPECT_NO_THROW(Nrbf::Read(Chain(Nrbf::kMaxDepth, 1)));
}

TEST_F(NrbfTest, RejectsEveryTruncationAndSurvivesFlippedBits) {
    const std::string whole = FixtureBytes("CKData.KOB");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Each proper prefix must fail, even the one that lacks only the closing byte.
        EXPECT_THROW(Nrbf::Read(whole.substr(0, at)), Nrbf::Error) << at;

        std::string flipped = whole;
        // % binds tighter than <<, and << tighter than ^, so this flips bit at % 8 of the byte:
        // for byte 10 that is bit 2, a mask of 4.
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
        try {
            Nrbf::Read(flipped);
        } catch (const Nrbf::Error&) {
            // The format has no checksum, so a flip inside a value still reads. Any other exception fails the test.
        }
    }
}

}  // namespace
}  // namespace hh
