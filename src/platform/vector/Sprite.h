#pragma once

#include "platform/vector/Container.h"

namespace gw::vector {

// A plain container: its children are the ones added to it, whatever the frame.
class Sprite : public Container {
public:
    Sprite() : Container(ObjectKind::Sprite) {}

    // On top of the others. Refused (false) for no object, one already shown or placed elsewhere, or one that
    // would contain this sprite.
    bool addChild(ObjectPtr child);
    bool removeChild(const DisplayObject& child);

    std::shared_ptr<DisplayObject> clone() const override;
};

} // namespace gw::vector
