/*
 * Draws the animals around one building and places them from its room boxes. drawAnimals orders
 * the rooms by floor height, then fills a front clip with cat, dog and rats and a back clip with
 * bats and, at sea, fish. The helpers build one animal each around an origin of their own, so the
 * offsets used in placing depend on the helper's drawing. Y grows downwards throughout, and a
 * floor is a room's y plus its height.
 */
#include "content/art/Animals.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <cmath>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr uint32_t INK = pal::OUTLINE;

// The direction a head frame looks along: 0 up, clockwise, as the cat's frame is chosen from the ghost.
double lookAngle(int frame) {
    // The half step aims at the middle of a frame's 18 degree sector, and the quarter turn makes
    // the count start from the left. Frame 1 gives -81 degrees, left and slightly up, frame 6
    // gives 9, almost straight up, and frame 11 gives 99, right and slightly down.
    return (frame - 0.5) / ANIMAL_HEAD_FRAMES * 2 * M_PI - M_PI / 2;
}

// A head of 20 frames whose eyes look each way; `dog` gives a muzzle and floppy ears, else pointed ears.
std::shared_ptr<MovieClip> headClip(uint32_t fur, bool dog) {
    auto head = clip(ANIMAL_HEAD_FRAMES);
    for (int f = 1; f <= ANIMAL_HEAD_FRAMES; ++f) {
        // The pupils move by 0.6 of this, at most 1.5. With their radius of 1.8 they reach 3.3
        // from the eye's centre and so stay within its half width of 3.5.
        double a = lookAngle(f), dx = std::sin(a) * 2.5, dy = -std::cos(a) * 2.5;
        auto s = shape();
        if (dog) {
            s->ellipse(-14, -2, 6, 13).fill(0x5a3a22).stroke(INK, 2);
            s->ellipse(14, -2, 6, 13).fill(0x5a3a22).stroke(INK, 2);
        } else {
            s->polygon({{-15, -6}, {-11, -22}, {-3, -10}}).fill(fur).stroke(INK, 2);
            s->polygon({{15, -6}, {11, -22}, {3, -10}}).fill(fur).stroke(INK, 2);
        }
        // Covers the inner parts of the ears, which is why they are drawn before it.
        s->circle(0, 0, 14).fill(fur).stroke(INK, 2.5);
        if (dog) s->ellipse(0, 7, 8, 6).fill(0xe0c090).stroke(INK, 1.5);
        for (double ex : {-5.5, 5.5}) {
            s->ellipse(ex, -2, 3.5, 4).fill(dog ? 0xffffff : 0xf0e060).stroke(INK, 1);
            s->circle(ex + dx * 0.6, -2 + dy * 0.6, 1.8).fill(pal::NIGHT);
        }
        s->circle(0, dog ? 4 : 4, dog ? 2.5 : 1.6).fill(dog ? pal::NIGHT : 0xd07080);
        head->add(s, "look").frame(f);
    }
    return head;
}

std::shared_ptr<MovieClip> catClip() {
    // Drawn from its corner: the head sits 45 units in, where the cat's eyes are reckoned from.
    auto c = clip(1);
    auto body = shape();
    body->path().moveTo(70, 70).quadTo(96, 40, 92, 20).stroke(0x4a4060, 5);
    // The lower edge is at 90, or about 91 with the stroke. drawAnimals lifts the cat by 92 to
    // stand it on the floor, so the two numbers change together.
    body->ellipse(60, 72, 26, 18).fill(0x4a4060).stroke(INK, 2.5);
    c->add(body, "body");
    c->add(headClip(0x5a5070, false), "head").at(45, 45);
    return c;
}

std::shared_ptr<MovieClip> dogClip() {
    auto c = clip(1);
    auto body = shape();
    body->ellipse(22, 20, 30, 16).fill(0x9a6a3a).stroke(INK, 2.5);
    // The legs end at 28 + 18 = 46, the height by which drawAnimals raises the dog above its
    // floor.
    for (double x : {2.0, 36.0})
        body->rect(x, 28, 8, 18).fill(0x9a6a3a).stroke(INK, 2);
    body->path().moveTo(50, 14).quadTo(62, 0, 58, -6).stroke(0x9a6a3a, 5);
    c->add(body, "body");
    c->add(headClip(0xb07a44, true), "head").at(-8, 4);
    return c;
}

std::shared_ptr<MovieClip> ratClip() {
    // Faces left; a scurry of four frames, stopped at the first until it runs.
    auto c = clip(4);
    for (int f = 1; f <= 4; ++f) {
        auto s = shape();
        // Even frames lift the body by 1.5 and raise the tail's tip by 4, so two poses alternate
        // over the four frames.
        double bob = f % 2 ? 0 : -1.5;
        s->path().moveTo(12, -4 + bob).quadTo(26, -2, 34, -10 + (f % 2) * 4).stroke(0xb08088, 2);
        s->ellipse(0, -6 + bob, 13, 7).fill(0x7a7480).stroke(INK, 2);
        s->circle(-10, -12 + bob, 4).fill(0xc09098).stroke(INK, 1.5);
        s->circle(-11, -7 + bob, 1.3).fill(pal::NIGHT);
        c->add(s, "body").frame(f);
    }
    auto alert = shape();
    alert->roundRect(-3, -40, 6, 16, 3).fill(pal::GOLD).stroke(INK, 1.5);
    alert->circle(0, -19, 3).fill(pal::GOLD).stroke(INK, 1.5);
    // Placed without a frame, so unlike the body it is there on all four; it sits above the rat,
    // from -40 to -16.
    c->add(alert, "ratalert");
    return c;
}

std::shared_ptr<MovieClip> batClip() {
    auto c = clip(BAT_FRAMES);
    auto body = shape();
    body->ellipse(0, 0, 7, 9).fill(0x2a2040).stroke(INK, 2);
    body->polygon({{-5, -7}, {-3, -14}, {-1, -8}}).fill(0x2a2040).stroke(INK, 1.5);
    body->polygon({{5, -7}, {3, -14}, {1, -8}}).fill(0x2a2040).stroke(INK, 1.5);
    body->circle(-2.5, -3, 1.2).fill(0xff6060);
    body->circle(2.5, -3, 1.2).fill(0xff6060);
    for (int side : {-1, 1}) {
        auto wing = shape();
        wing->polygon({{0, 0}, {24.0 * side, -10}, {30.0 * side, 2}, {18.0 * side, 0}, {12.0 * side, 8}})
            .fill(0x3a2c5a)
            .stroke(INK, 1.5);
        auto p = c->add(wing, side < 0 ? "wingLeft" : "wingRight");
        // The wings mirror each other through the sign of side. Keys at frames 1, 9, 18, 27 and 36
        // give two flaps, and the last pose equals the first so that the loop closes.
        p.rotate(side * 30);
        p.tweenTo(BAT_FRAMES / 4).rotate(-side * 35);
        p.tweenTo(BAT_FRAMES / 2).rotate(side * 30);
        p.tweenTo(3 * BAT_FRAMES / 4).rotate(-side * 35);
        p.tweenTo(BAT_FRAMES).rotate(side * 30);
    }
    c->add(body, "body");
    return c;
}

std::shared_ptr<MovieClip> fishClip(uint32_t colour, double size) {
    // Faces left; its tail wags over the cycle.
    auto c = clip(FISH_FRAMES);
    auto tail = shape();
    tail->polygon({{0, 0}, {12 * size, -9 * size}, {12 * size, 9 * size}}).fill(colour).stroke(INK, 1.5);
    // Hinged at 12 times the size, inside the body's half length of 16, so the body drawn later
    // covers the joint.
    auto p = c->add(tail, "tail");
    p.at(12 * size, 0).rotate(-20);
    p.tweenTo(FISH_FRAMES / 2 + 1).at(12 * size, 0).rotate(20);
    // Stops short of the -20 that frame 1 starts from, so the wrap carries the swing on instead of
    // showing one pose twice.
    p.tweenTo(FISH_FRAMES).at(12 * size, 0).rotate(-16);
    auto body = shape();
    body->ellipse(0, 0, 16 * size, 9 * size).fill(colour).stroke(INK, 2);
    body->path()
        .moveTo(-4 * size, -8 * size)
        .quadTo(2 * size, -15 * size, 8 * size, -8 * size)
        .fill(colour)
        .stroke(INK, 1.5);
    body->circle(-9 * size, -2 * size, 2.2 * size).fill(0xffffff).stroke(INK, 1);
    body->circle(-9.5 * size, -2 * size, 1.1 * size).fill(pal::NIGHT);
    c->add(body, "body");
    return c;
}

} // namespace

AnimalArt drawAnimals(const std::vector<gw::Rectangle>& rooms, bool atSea) {
    AnimalArt art;
    // Both clips stay null here. The code below needs at least one room, since it takes a
    // remainder by the room count and reads the last room.
    if (rooms.empty()) return art;
    std::vector<gw::Rectangle> byFloor = rooms;
    // Sorts the lowest floor first, on a copy, so the caller's order is kept.
    std::sort(byFloor.begin(), byFloor.end(),
              [](const gw::Rectangle& a, const gw::Rectangle& b) { return a.y + a.height > b.y + b.height; });
    auto floorOf = [&](size_t i) { return byFloor[i % byFloor.size()]; };
    art.front = clip(1);
    // A cat on a lower floor, a dog higher up, and two rats along the floors.
    gw::Rectangle cat = floorOf(0), dog = floorOf(byFloor.size() / 2), rat1 = floorOf(1), rat2 = floorOf(2);
    // The 60 is the x of the cat's body centre, which thus sits at 70% of the room's width.
    art.front->add(catClip(), "cat1").at(cat.x + cat.width * 0.7 - 60, cat.y + cat.height - 92);
    if (!atSea) art.front->add(dogClip(), "dog1").at(dog.x + dog.width * 0.25, dog.y + dog.height - 46);
    art.front->add(ratClip(), "rat1").at(rat1.x + rat1.width * 0.4, rat1.y + rat1.height);
    art.front->add(ratClip(), "rat2").at(rat2.x + rat2.width * 0.8, rat2.y + rat2.height);
    // Bats over the roof, seen against the sky behind the building.
    art.back = clip(1);
    const gw::Rectangle& top = byFloor.back();
    for (int i = 0; i < 4; ++i)
        art.back->add(batClip(), "bat" + std::to_string(i + 1))
            .at(top.x + top.width * (0.2 + 0.2 * i), top.y - 140 - 30 * (i % 2));
    if (atSea) {
        // Below the hull, in the sea: a shoal, and the great fish only a calm ship sees.
        double bottom = byFloor.front().y + byFloor.front().height;
        // At least 260 below the lowest floor and never above 300: a floor at 100 gives 360, one
        // at 0 gives 300.
        double sea = std::max(bottom + 260, 300.0);
        for (int i = 0; i < 5; ++i)
            art.back->add(fishClip(i % 2 ? 0xf08a4b : 0xffd166, 1), "fish" + std::to_string(i + 1))
                .at(-600 + i * 300, sea + (i % 3) * 50);
        // The shoal goes no deeper than 100 below the sea line, so at 180 this larger fish swims
        // clear beneath it.
        art.back->add(fishClip(0xe0524a, 3.5), "fish_zariv").at(200, sea + 180);
    }
    return art;
}

} // namespace gw::content
