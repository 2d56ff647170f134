#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace gw {

// An element of an XmlDocument; valid while its document lives. A default node is "no element": its reads
// give empty values and its writes do nothing.
class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return _node != nullptr; }

    std::string name() const;
    std::string text() const;
    std::optional<std::string> attribute(std::string_view name) const;
    // Child elements, in order; only those named `name` when one is given.
    std::vector<XmlNode> children(std::string_view name = {}) const;
    XmlNode child(std::string_view name) const;

    XmlNode appendChild(std::string_view name);
    void setAttribute(std::string_view name, std::string_view value);
    void setText(std::string_view text);

private:
    friend class XmlDocument;
    explicit XmlNode(pugi::xml_node_struct* n) : _node(n) {}
    pugi::xml_node_struct* _node = nullptr;
};

// An XML document. Empty by default (no root element): what a missing file reads as.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // None, with the reason in `error`, for text that is not well-formed XML.
    static std::optional<XmlDocument> parse(std::string_view text, std::string* error = nullptr);

    bool empty() const { return !root(); }
    XmlNode root() const;
    // Makes the root element, replacing any earlier one.
    XmlNode setRoot(std::string_view name);
    // The document's text, without a declaration; the empty text for an empty document.
    std::string toString() const;

private:
    std::unique_ptr<pugi::xml_document> _doc;
};

} // namespace gw
