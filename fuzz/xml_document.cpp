// Feeds outside text to the XML document and walks and prints what it parsed.
#include "platform/bytes/Xml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void walk(const gw::XmlNode& node, int depth) {
    if (depth > 64) return;
    (void)node.name();
    (void)node.text();
    (void)node.attribute("name");
    for (const auto& child : node.children())
        walk(child, depth + 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto doc = gw::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    walk(doc->root(), 0);
    gw::XmlDocument::parse(doc->toString());
    return 0;
}
