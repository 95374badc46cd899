#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "game/base/XMLEncrypter.h"

int main(int argc, char** argv) {
    using hh::XMLEncrypter;
    hh::Log::KeepConsoleApart();

    CLI::App options(fmt::format("Enciphers or deciphers an XML asset with the key in ${}", XMLEncrypter::kKeySetting));
    std::string action;
    std::string file;
    std::string folder;
    options.add_option("action", action)->required()->check(CLI::IsMember({"encrypt", "decrypt"}));
    options.add_option("file", file)->required()->check(CLI::ExistingFile);
    options.add_option("--out", folder, "The folder for the result; by default the file's own");
    CLI11_PARSE(options, argc, argv);

    hh::Log::SetSink([](hh::Log::Level /*level*/, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    try {
        XMLEncrypter encrypter = XMLEncrypter::FromSetting();
        encrypter.xmlFile = std::filesystem::absolute(file);
        encrypter.xmlFilesPath = folder.empty() ? encrypter.xmlFile.parent_path() : std::filesystem::path(folder);
        if (action == "encrypt") {
            encrypter.EncryptXML();
        } else {
            encrypter.DecryptXML();
        }
    } catch (const XMLEncrypter::Error& error) {
        hh::Log::Error("{}", error.what());
        return 1;
    }
    return 0;
}
