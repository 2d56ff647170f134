#include "game/town/hud/Iris.h"

#include <numbers>

Iris::Iris(std::shared_ptr<gw::Texture> box, std::shared_ptr<gw::Texture> corner)
    : boxL(box), boxR(box), boxT(box), boxB(box), cornerTL(corner), cornerTR(corner), cornerBR(corner),
      cornerBL(corner), giantBox(box) {
    setTouchable(false);
    // The boxes are stretched a hundredfold: they sample only the middle of their picture, so the filtering
    // never reaches the clear gap around it in the atlas and their edges stay hard.
    for (gw::Image* b : {&boxL, &boxR, &boxT, &boxB, &giantBox}) {
        b->setSize(BOX, BOX);
        b->setTexCoords(0, 0.375, 0.375);
        b->setTexCoords(1, 0.625, 0.375);
        b->setTexCoords(2, 0.375, 0.625);
        b->setTexCoords(3, 0.625, 0.625);
    }
    cornerTL.setRotation(std::numbers::pi);
    cornerTR.setRotation(-std::numbers::pi / 2);
    cornerBR.setRotation(0);
    cornerBL.setRotation(std::numbers::pi / 2);
    giantBox.setSize(2 * BOX, 2 * BOX);
    giantBox.setPosition(-BOX, -BOX);
    giantBox.setVisible(false);
    for (gw::Image* image :
         {&boxL, &boxR, &boxT, &boxB, &cornerTL, &cornerTR, &cornerBR, &cornerBL, &giantBox})
        addChild(image);
    setRadius(100);
}

void Iris::setRadius(double value) {
    _radius = value;
    const double px = x(), py = y();
    const double half = BOX / 2;
    if (value > 0) {
        giantBox.setVisible(false);
        const double s = value / CORNER_RADIUS, o = OVERLAP * s;
        for (gw::Image* c : {&cornerTL, &cornerTR, &cornerBR, &cornerBL})
            c->setScale(s);
        cornerTL.setPosition(o, o);
        cornerTR.setPosition(-o, o);
        cornerBR.setPosition(-o, -o);
        cornerBL.setPosition(o, -o);
        boxT.setPosition(-px - half, -value - BOX);
        boxB.setPosition(-px - half, value);
        boxL.setPosition(-value - BOX, -py - half);
        boxR.setPosition(value, -py - half);
    } else {
        // Closed: the strips meet over the centre and the giant box covers what the corners leave.
        giantBox.setVisible(true);
        boxT.setPosition(-px - half, -1400);
        boxB.setPosition(-px - half, -100);
        boxL.setPosition(-1400, -py - half);
        boxR.setPosition(-100, -py - half);
    }
}
