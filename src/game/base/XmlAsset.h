#pragma once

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
    /// The element's text, as a decimal number.
    int IntOf(const pugi::xml_node& element) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::string m_Path;
    pugi::xml_document m_Document;
};

}  // namespace hh
