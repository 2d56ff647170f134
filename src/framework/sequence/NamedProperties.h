#pragma once

#include <string_view>

// An object whose boolean properties can be read by name, so a conditional step can wait on them.
class NamedProperties {
public:
    virtual ~NamedProperties() = default;
    // Unknown names read as false.
    virtual bool booleanProperty(std::string_view name) const = 0;
};
