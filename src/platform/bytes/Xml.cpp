/*
 * Wraps pugixml so that callers see only small XmlNode handles and the XmlDocument that owns the
 * tree. Each handle holds a raw pointer to a pugixml node and is turned back into a pugixml object
 * for every call. A null pointer passes through harmlessly, because pugixml answers calls on an
 * empty node with empty results, so chained lookups need no checks in between.
 */
#include "platform/bytes/Xml.h"

#include <pugixml.hpp>

#include <sstream>

namespace gw {

namespace {
pugi::xml_node node(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}
// pugixml takes null-terminated names and values here, which a view does not promise, hence the
// copy.
std::string str(std::string_view s) {
    return std::string(s);
}
} // namespace

std::string XmlNode::name() const {
    return node(_node).name();
}

std::string XmlNode::text() const {
    // Takes the first text or CDATA child, not the joined text of the whole subtree.
    return node(_node).text().get();
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    pugi::xml_attribute a = node(_node).attribute(str(name).c_str());
    // Keeps a missing attribute (none) apart from one that is present but empty (an empty string).
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out;
    // Text and comments are nodes too, so the type test keeps them out.
    for (pugi::xml_node c : node(_node).children())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name()))
            out.push_back(XmlNode(c.internal_object()));
    return out;
}

XmlNode XmlNode::child(std::string_view name) const {
    return XmlNode(node(_node).child(str(name).c_str()).internal_object());
}

XmlNode XmlNode::appendChild(std::string_view name) {
    return XmlNode(node(_node).append_child(str(name).c_str()).internal_object());
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node n = node(_node);
    if (!n) return;
    pugi::xml_attribute a = n.attribute(str(name).c_str());
    if (!a) a = n.append_attribute(str(name).c_str());
    a.set_value(str(value).c_str());
}

void XmlNode::setText(std::string_view text) {
    if (_node) node(_node).text().set(str(text).c_str());
}

XmlDocument::XmlDocument() : _doc(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
// Moving hands over the tree's address, so existing nodes stay valid with the new owner. The
// source is left with a null `_doc`, which root, setRoot and toString test for.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
    XmlDocument doc;
    // load_buffer parses a private copy, so `text` need not outlive the call.
    pugi::xml_parse_result r = doc._doc->load_buffer(text.data(), text.size());
    if (!r) {
        if (error) *error = std::string(r.description()) + " at byte " + std::to_string(r.offset);
        return std::nullopt;
    }
    return doc;
}

XmlNode XmlDocument::root() const {
    if (!_doc) return {};
    return XmlNode(_doc->document_element().internal_object());
}

XmlNode XmlDocument::setRoot(std::string_view name) {
    if (!_doc) _doc = std::make_unique<pugi::xml_document>();
    // Frees the whole old tree; XmlNode handles taken from it must not be used afterwards.
    _doc->reset();
    return XmlNode(_doc->append_child(str(name).c_str()).internal_object());
}

std::string XmlDocument::toString() const {
    if (!_doc) return {};
    std::ostringstream out;
    _doc->save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

} // namespace gw
