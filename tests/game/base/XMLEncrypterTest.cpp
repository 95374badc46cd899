/*
 * Runs an encrypter over a small XML file in the test's data folder and compares the text on disk
 * before and after. Both directions replace what lies inside the root element and keep the root
 * itself.
 */
#include "engine/storage/Files.h"
#include "game/base/XMLEncrypter.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::HasSubstr;

class XMLEncrypterTest : public EngineTest {
protected:
    // A new encrypter is built for each call, so the file alone carries state from one step to the
    // next.
    XMLEncrypter WithKey(char filler) const {
        XMLEncrypter encrypter(std::string(32, filler));
        encrypter.xmlFile = Path();
        encrypter.xmlFilesPath = DataFolder();
        return encrypter;
    }

    std::filesystem::path Path() const { return DataFolder() / "Items.xml"; }
    std::string Contents() const { return Files::Read(Path()).value(); }
};

TEST_F(XMLEncrypterTest, EnciphersTheRootsContentOnceAndBringsItBack) {
    Files::Replace(Path(), "<?xml version=\"1.0\"?><items><a>é</a><b>2</b></items>");
    WithKey('k').EncryptXML();
    // The second run must recognise content that is already enciphered, or the text below would be
    // enciphered twice and not match.
    WithKey('k').EncryptXML();
    // From the openssl command, with the same key and content.
    EXPECT_THAT(Contents(), HasSubstr("<items>7Xki5Xq1fYhDSHmzUdsYX4DA9PmwoOKCAuU2xRsubXY=</items>"));
    WithKey('k').DecryptXML();
    // Whitespace is allowed between elements because decrypting may lay them out afresh.
    EXPECT_THAT(Contents(), testing::ContainsRegex("<items>\\s*<a>é</a>\\s*<b>2</b>\\s*</items>"));
}

TEST_F(XMLEncrypterTest, ABadKeyOrTextIsAnErrorThatLeavesTheFileAlone) {
    EXPECT_THROW(XMLEncrypter(""), XMLEncrypter::Error);
    // These fail at different stages: a different key, the right key over text that is not XML,
    // and text that is not Base64.
    for (const std::string& content :
         {WithKey('x').Encrypt("<a/><b/>"), WithKey('k').Encrypt("no markup"), std::string("not*base64")}) {
        const std::string file = "<items>" + content + "</items>";
        Files::Replace(Path(), file);
        EXPECT_THROW(WithKey('k').DecryptXML(), XMLEncrypter::Error) << content;
        EXPECT_EQ(Contents(), file);
    }
}

}  // namespace
}  // namespace hh
