/*
 * Loads an XML resource into a document that the object owns, and reads checked values out of it.
 * The readers hand a bad value to one of the Fail overloads, which all end in the one that adds
 * the resource path and throws.
 */
#include "game/base/XmlAsset.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/storage/ParseInt.h"

namespace hh {

XmlAsset::XmlAsset(std::string_view resourcePath) : m_Path(resourcePath) {
    const std::string text = Resources::Read(resourcePath);
    // Without parse_declaration the declaration would leave no node, and the check of the first
    // child below would reject every file.
    const pugi::xml_parse_result result = m_Document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_trim_pcdata);
    if (!result) Fail(fmt::format("{} at byte {}", result.description(), result.offset));
    if (m_Document.first_child().type() != pugi::node_declaration) Fail("the XML declaration must come first");
}

namespace {

/// The element's name, with its place among the siblings of that name.
std::string PathOf(const pugi::xml_node& element) {
    // The root gives its name alone and ends the recursion. Below it the index counts from 0 and
    // is there even for an only child: a Cost in the fourth Item reads "Root.Item[3].Cost[0]".
    if (!element.parent() || element.parent().type() == pugi::node_document) return element.name();
    int index = 0;
    for (pugi::xml_node before = element.previous_sibling(element.name()); before;
         before = before.previous_sibling(element.name()))
        ++index;
    return fmt::format("{}.{}[{}]", PathOf(element.parent()), element.name(), index);
}

}  // namespace

std::string XmlAsset::Attribute(const pugi::xml_node& element, const char* name) const {
    std::string value = element.attribute(name).value();
    // pugixml gives an empty value for an attribute that is not there, so one test covers both
    // cases.
    if (value.empty()) Fail(element, name, "is missing or empty");
    return value;
}

int XmlAsset::IntOf(const pugi::xml_node& element, int min) const {
    const std::string_view text = element.child_value();
    const std::optional<int> value = ParseInt(text);
    if (!value) Fail(element, fmt::format(R"("{}" is not a whole number)", text));
    // Fail does not return, so the number is known to be there from here on.
    if (*value < min) Fail(element, fmt::format("must be at least {}", min));
    return *value;
}

void XmlAsset::Fail(std::string_view reason) const { throw AssetError(m_Path, reason); }

void XmlAsset::Fail(const pugi::xml_node& element, std::string_view reason) const {
    Fail(fmt::format("{}: {}", PathOf(element), reason));
}

void XmlAsset::Fail(const pugi::xml_node& element, const char* attribute, std::string_view reason) const {
    Fail(fmt::format("{}.{}: {}", PathOf(element), attribute, reason));
}

}  // namespace hh
