#pragma once

#include "platform/signal/Signal.h"

#include <any>

// A cloud-save service. No build has one; the API slot for it is only ever emptied.
class AbstractCloudSaves {
public:
    AbstractCloudSaves() = default;
    AbstractCloudSaves(const AbstractCloudSaves&) = delete;
    AbstractCloudSaves& operator=(const AbstractCloudSaves&) = delete;
    virtual ~AbstractCloudSaves() = default;

    virtual gw::Signal<const std::any&>& load();
    virtual gw::Signal<bool>& save(const std::any& data);

    gw::Signal<const std::any&> onLoad;
    gw::Signal<bool> onSave;
};
