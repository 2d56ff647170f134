#pragma once

#include <memory>
#include <string>

namespace gw {
class DisplayObject;
class Image;
class Quad;
class Sprite;
} // namespace gw

// The sky and ground that every building of a level draws behind it (Building::sky and Building::ground):
// kept here for the level, and led to by those statics while it runs.
class LevelBackdrop {
public:
    LevelBackdrop() = default;
    LevelBackdrop(const LevelBackdrop&) = delete;
    LevelBackdrop& operator=(const LevelBackdrop&) = delete;
    ~LevelBackdrop();

    void set(std::unique_ptr<gw::DisplayObject> sky, std::unique_ptr<gw::DisplayObject> ground);
    // Lets go of both; the statics are cleared where they still lead here, since by the time a left screen
    // goes the next level may have put its own there.
    void drop();

    gw::DisplayObject* sky() const { return _sky.get(); }
    gw::DisplayObject* ground() const { return _ground.get(); }

    // A sky picture: that texture of the level's "skygroundsigns" atlas, drawn without blending at that size.
    static std::unique_ptr<gw::Image> skyImage(const std::string& texture, double width, double height);
    // The ground of the town: the atlas's "ground" picture, 2000 wide at x -650, with the earth going on
    // below it in its deepest colour, moved as one.
    static std::unique_ptr<gw::Sprite> townGround();
    // The earth under a ground picture whose foot lies at `foot`, that wide from x, in the deepest colour of
    // the grounds, as far down as a tall window can look.
    static std::unique_ptr<gw::Quad> earthBelow(double x, double width, double foot);

private:
    std::unique_ptr<gw::DisplayObject> _sky, _ground;
};
