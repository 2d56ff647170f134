#pragma once

#include "content/buildings/BuildingTheme.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/Shape.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// The drawn pieces that the building art and the themes' own decorations share.

constexpr double FLOOR_DEPTH = 16;

// A dark-outlined box split into pieces no wider or taller than a texture likes.
void tiledBox(vector::MovieClip& c, const Rectangle& r, uint32_t fill, uint32_t line,
              const std::string& name);
// A moonlit window of the back wall.
std::shared_ptr<vector::Shape> nightWindow(double w, double h, const BuildingColours& t, bool arched);
// The panes of a big room's wide shop windows in the room's own frame, one for about every 450 of its width;
// a pane that would stand within 70 of one of the `clear` x positions (in building coordinates) is left out.
std::vector<Rectangle> shopWindowPanes(const Rectangle& room, const std::vector<double>& clear = {});
// The frame of a wide shop window around its pane (w by h, its corner at the origin); the pane stays clear
// but for a touch of frost and a glint.
std::shared_ptr<vector::Shape> shopWindow(double w, double h, const BuildingColours& t);
// A round window of a ship's cabin, about its centre.
std::shared_ptr<vector::Shape> porthole(const BuildingColours& t);
// A framed picture.
std::shared_ptr<vector::Shape> frame(double w, double h, uint32_t picture, const BuildingColours& t);
// A toothed wheel about its centre.
std::shared_ptr<vector::Shape> gear(double r, int teeth, uint32_t colour);

} // namespace gw::content
