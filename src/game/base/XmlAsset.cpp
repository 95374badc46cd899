#include "game/base/XmlAsset.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/storage/ParseInt.h"

namespace hh {

XmlAsset::XmlAsset(std::string_view resourcePath) : m_Path(resourcePath) {
    const std::string text = Resources::Read(resourcePath);
    const pugi::xml_parse_result result = m_Document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_trim_pcdata);
    if (!result) Fail(fmt::format("{} at byte {}", result.description(), result.offset));
    if (m_Document.first_child().type() != pugi::node_declaration) Fail("the XML declaration must come first");
}

std::string XmlAsset::Attribute(const pugi::xml_node& element, const char* name) const {
    std::string value = element.attribute(name).value();
    if (value.empty())
        Fail(fmt::format(R"(<{}> at byte {} has no "{}")", element.name(), element.offset_debug(), name));
    return value;
}

int XmlAsset::IntOf(const pugi::xml_node& element) const {
    const std::string_view text = element.child_value();
    const std::optional<int> value = ParseInt(text);
    if (!value) Fail(fmt::format(R"(<{}> holds "{}", which is not an integer)", element.name(), text));
    return *value;
}

void XmlAsset::Fail(std::string_view reason) const { throw AssetError(m_Path, reason); }

}  // namespace hh
