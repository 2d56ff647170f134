#include "game/screens/LevelBackdrop.h"

#include "framework/texture/TextureManager.h"
#include "game/town/buildings/Building.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace {

constexpr const char* ATLAS = "skygroundsigns";
constexpr double GROUND_WIDTH = 2000, GROUND_X = -650;
// The height the ground takes when its picture is missing.
constexpr double GROUND_HEIGHT_WITHOUT_PICTURE = 420;
// The colour at the foot of the ground picture, and how far below it the earth reaches: as far down as a
// tall window can look.
constexpr uint32_t GROUND_BELOW_COLOUR = 0x0b1030;
constexpr double GROUND_BELOW_DEPTH = 80000;
// How far up the earth reaches over the picture's foot. The picture is drawn without blending, so its
// transparent edge, and what a scaled drawing samples of the atlas beside it, would show as a black line.
constexpr double GROUND_BELOW_OVERLAP = 4;

} // namespace

LevelBackdrop::~LevelBackdrop() {
    drop();
}

void LevelBackdrop::set(std::unique_ptr<gw::DisplayObject> sky, std::unique_ptr<gw::DisplayObject> ground) {
    drop();
    _sky = std::move(sky);
    _ground = std::move(ground);
    Building::sky = _sky.get();
    Building::ground = _ground.get();
}

void LevelBackdrop::drop() {
    if (_sky && Building::sky == _sky.get()) Building::sky = nullptr;
    if (_ground && Building::ground == _ground.get()) Building::ground = nullptr;
    _sky.reset();
    _ground.reset();
}

std::unique_ptr<gw::Image> LevelBackdrop::skyImage(const std::string& texture, double width, double height) {
    auto sky = std::make_unique<gw::Image>(TextureManager::getTextureByName(ATLAS, texture));
    sky->setBlendMode(gw::BlendMode::None);
    sky->setSize(width, height);
    return sky;
}

std::unique_ptr<gw::Sprite> LevelBackdrop::townGround() {
    auto texture = TextureManager::getTextureByName(ATLAS, "ground");
    auto picture = std::make_unique<gw::Image>(texture);
    picture->setBlendMode(gw::BlendMode::None);
    picture->setSize(GROUND_WIDTH, texture ? picture->height() : GROUND_HEIGHT_WITHOUT_PICTURE);
    auto below = earthBelow(0, GROUND_WIDTH, picture->height());
    auto ground = std::make_unique<gw::Sprite>();
    ground->adopt(std::move(picture));
    ground->adopt(std::move(below));
    ground->setX(GROUND_X);
    return ground;
}

std::unique_ptr<gw::Quad> LevelBackdrop::earthBelow(double x, double width, double foot) {
    auto below = std::make_unique<gw::Quad>(width, GROUND_BELOW_DEPTH, GROUND_BELOW_COLOUR);
    below->setBlendMode(gw::BlendMode::None);
    below->setX(x);
    below->setY(foot - GROUND_BELOW_OVERLAP);
    return below;
}
