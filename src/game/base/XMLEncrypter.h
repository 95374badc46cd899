#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace hh {

/// Enciphers the content of XML assets, at edit time: AES-256 in ECB mode with PKCS#7 padding, as Base64.
/// Whatever fails throws `Error` and leaves files and documents as they were.
class XMLEncrypter {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The environment variable that holds the key.
    static constexpr const char* kKeySetting = "HUEHAUL_XML_KEY";

    /// `key` is 32 bytes.
    explicit XMLEncrypter(std::string key);
    static XMLEncrypter FromSetting();

    std::filesystem::path xmlFile;
    /// The folder in which the result is saved, under the file's own name.
    std::filesystem::path xmlFilesPath;

    /// A root with fewer than two children counts as enciphered: the first skips it, and the second skips any other.
    void EncryptXML() const;
    void DecryptXML() const;
    /// Deciphers the document if it is enciphered.
    pugi::xml_document& CheckForEncryption(pugi::xml_document& xmlDoc) const;

    std::string Encrypt(std::string_view toEncrypt) const;
    std::string Decrypt(std::string_view toDecrypt) const;

private:
    pugi::xml_document Load() const;
    void Save(const pugi::xml_document& document) const;

    std::string m_Key;
};

}  // namespace hh
