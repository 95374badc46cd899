#pragma once

#include <limits>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace hh {

/// A shipped XML file: a declaration, then the root element. Whatever is wrong with it is thrown as an `AssetError`.
class XmlAsset {
public:
    explicit XmlAsset(std::string_view resourcePath);

    pugi::xml_node Root() const { return m_Document.document_element(); }

    /// It must be there and not be empty.
    std::string Attribute(const pugi::xml_node& element, const char* name) const;
    /// The element's text, as a decimal number of at least `min`.
    int IntOf(const pugi::xml_node& element, int min = std::numeric_limits<int>::min()) const;

    [[noreturn]] void Fail(std::string_view reason) const;
    /// Names where in the file it is wrong, as "Root.Item[3].Cost", or "Root.Item[3].id" with an attribute.
    [[noreturn]] void Fail(const pugi::xml_node& element, std::string_view reason) const;
    [[noreturn]] void Fail(const pugi::xml_node& element, const char* attribute, std::string_view reason) const;

private:
    std::string m_Path;
    pugi::xml_document m_Document;
};

}  // namespace hh
