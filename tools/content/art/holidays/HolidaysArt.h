#pragma once

#include "platform/display/RgbaImage.h"
#include "platform/vector/Shape.h"

#include <cstdint>
#include <memory>

// The holiday store's own pictures and the snow that its screens share.
namespace gw::content {

// "holidaysSky" of the town's sky, ground and signs atlas: the snowy night over the store with the town's
// lit roofs below, HOLIDAYS_SKY_WIDTH by HOLIDAYS_SKY_HEIGHT pixels and shown twice that size. It is drawn
// without blending, so it is opaque to its very edge.
gw::RgbaImage holidaysSkyImage();
constexpr int HOLIDAYS_SKY_WIDTH = 1800;
constexpr int HOLIDAYS_SKY_HEIGHT = 1200;

// "Plenk Holidays Snow": flakes on clear ground, HOLIDAYS_SNOW_SIDE pixels square. The plain blizzard (no
// snow filter) lays it at half size 250 units apart, so the flakes keep clear of its edges and the rows
// repeat with no seam.
gw::RgbaImage holidaysSnowImage();
constexpr int HOLIDAYS_SNOW_SIDE = 500;

// The snowy night over the town's lit roofs, w by h from the origin, with the moon at `moon`.
std::shared_ptr<vector::Shape> snowyNight(double w, double h, vector::Point moon, double moonRadius);

// The object drawn straight onto a surface of exactly that size, with no border: an opaque picture stays
// opaque to its edge and a tile keeps its size.
gw::RgbaImage exactPicture(const vector::DisplayObject& object, int w, int h);

// Flakes over a rectangle from a fixed seed: soft discs, every fifth a six-armed star.
void addSnowflakes(vector::Shape& s, double x, double y, double w, double h, int count, uint32_t seed,
                   double maxRadius = 3, double alpha = 0.85);
// Snow lying along a roof or ledge from x0 to x1 at y: a white cap `depth` deep with a drooping edge.
void addSnowCap(vector::Shape& s, double x0, double x1, double y, double depth);

} // namespace gw::content
