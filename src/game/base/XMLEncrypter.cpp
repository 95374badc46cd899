/*
 * Replaces the content of an XML file's root element with one enciphered Base64 text, and turns
 * such a text back into nodes. EncryptXML and DecryptXML work on a file through Load and Save,
 * while CheckForEncryption works on a document in memory and serves DecryptXML as well. Both
 * directions end in RunCipher. The number of the root's children alone decides whether a document
 * counts as enciphered.
 */
#include "game/base/XMLEncrypter.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include <openssl/evp.h>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/base/KOB_Utilities.h"

namespace hh {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kKeySize = 32;
// Keeps comments, processing instructions and the doctype as nodes, so they survive a load and
// save. White space between elements is dropped and does not add to the child count; it stays only
// as an element's sole content.
constexpr unsigned kParseOptions = pugi::parse_full | pugi::parse_ws_pcdata_single;
constexpr const char* kWrongKey = "The key is wrong, or the text was not enciphered with it";

enum class Direction { Decrypt, Encrypt };

// Update writes whole blocks and Final the last one, straight after them. Enciphering 20 bytes
// gives 16 and 16; deciphering those 32 gives 16 and, once the padding is checked, 4. The buffer
// has room to spare for the padding, and the erase cuts it down to the bytes written.
Bytes RunCipher(const Bytes& input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const Bytes keyBytes = KOB_Utilities::ConvertToBytesUTF8(key);
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int tail = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, keyBytes.data(), nullptr,
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &size, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), output.data() + size, &tail);
    if (!succeeded) throw XMLEncrypter::Error(direction == Direction::Decrypt ? kWrongKey : "The cipher failed");
    output.erase(output.begin() + size + tail, output.end());
    return output;
}

std::ptrdiff_t ChildCount(const pugi::xml_node& node) { return std::distance(node.begin(), node.end()); }

bool IsEnciphered(const pugi::xml_document& document) { return ChildCount(document.document_element()) < 2; }

std::string InnerXml(const pugi::xml_node& node) {
    std::ostringstream text;
    for (const pugi::xml_node& child : node) child.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

XMLEncrypter::XMLEncrypter(std::string key) : m_Key(std::move(key)) {
    // OpenSSL gets the key as a bare pointer without a length, so this check keeps RunCipher from
    // reading past the end of a short one.
    if (m_Key.size() != kKeySize) throw Error(fmt::format("{} must hold a key of {} bytes", kKeySetting, kKeySize));
}

XMLEncrypter XMLEncrypter::FromSetting() {
    const char* key = std::getenv(kKeySetting);
    // A std::string cannot be built from a null pointer, so an unset variable gets a text in its
    // place and meets the constructor's length check.
    return XMLEncrypter(key ? key : "");
}

std::string XMLEncrypter::Encrypt(std::string_view toEncrypt) const {
    using namespace KOB_Utilities;
    return ConvertToStringBase64(RunCipher(ConvertToBytesUTF8(toEncrypt), m_Key, Direction::Encrypt));
}

std::string XMLEncrypter::Decrypt(std::string_view toDecrypt) const {
    using namespace KOB_Utilities;
    try {
        return ConvertToStringUTF8(RunCipher(ConvertToBytesBase64(toDecrypt), m_Key, Direction::Decrypt));
    } catch (const std::invalid_argument&) {
        // Error is a runtime_error, so one that RunCipher throws passes this handler unchanged.
        throw Error("The enciphered text is not Base64");
    }
}

void XMLEncrypter::EncryptXML() const {
    const pugi::xml_document document = Load();
    pugi::xml_node root = document.document_element();
    Log::Info("{}: <{}> has {} children", xmlFile.stem().string(), root.name(), ChildCount(root));
    if (IsEnciphered(document)) {
        Log::Info("Skipping encryption");
        return;
    }
    const std::string enciphered = Encrypt(InnerXml(root));
    root.remove_children();
    root.text() = enciphered.c_str();
    Save(document);
    Log::Info("Encrypted!");
}

void XMLEncrypter::DecryptXML() const {
    pugi::xml_document document = Load();
    if (IsEnciphered(document)) Save(CheckForEncryption(document));
}

pugi::xml_document& XMLEncrypter::CheckForEncryption(pugi::xml_document& xmlDoc) const {
    if (!IsEnciphered(xmlDoc)) return xmlDoc;
    pugi::xml_node root = xmlDoc.document_element();
    const std::string plain = Decrypt(InnerXml(root));

    // One wrong key in 256 gets through the padding check, so the result has to prove that it is XML.
    pugi::xml_document content;
    // A fragment may have several nodes at its top, as the root's children need, but one must be
    // an element. The root is not touched until this has passed.
    const bool isXml =
        content.load_buffer(plain.data(), plain.size(), kParseOptions | pugi::parse_fragment, pugi::encoding_utf8);
    if (!isXml || !content.document_element()) throw Error(kWrongKey);

    root.remove_children();
    for (const pugi::xml_node& child : content) root.append_copy(child);
    return xmlDoc;
}

pugi::xml_document XMLEncrypter::Load() const {
    pugi::xml_document document;
    const auto result = document.load_file(xmlFile.c_str(), kParseOptions);
    if (!result) throw Error(fmt::format("{}: {}", xmlFile.string(), result.description()));
    return document;
}

void XMLEncrypter::Save(const pugi::xml_document& document) const {
    std::ostringstream text;
    document.save(text, "  ");
    const auto path = xmlFilesPath / (xmlFile.stem().string() + ".xml");
    if (!Files::Replace(path, text.str())) throw Error(fmt::format("{} could not be written", path.string()));
}

}  // namespace hh
