/*
 * Draws a framed picture: painting() works out the frame's box, paints the frame, then fills the
 * area inside it according to x.k.style. Each style branch paints its subject, records eyes and a
 * face in x.d and returns, while charts, posters and unmatched styles share the code at the end.
 * The eyes are not painted here but only described by position and spread, with a size in some
 * styles, so they must be kept in line with the subject. Mirrors and charts also add a light
 * point.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>

// What hangs in a frame: portraits, landscapes, mirrors, charts, posters, trophies.

namespace gw::content::family {

namespace {

// Fills the whole box, not just a border; the pictures are painted on top. The gold line is inset
// by 4, so w and h must be greater than 8.
void frame(Ctx& x, double l, double t, double w, double h) {
    ink(x.s().rect(l, t, w, h), x.c);
    x.s().rect(l + 4, t + 4, w - 8, h - 8).fill(Paint::none()).stroke(GOLD, 2);
}

} // namespace

void painting(Ctx& x) {
    const std::string& st = x.k.style;
    // The gold line is 2 wide at an inset of 4 and so ends at 5; a picture inset of 9 leaves it
    // visible.
    double fw = 9;
    bool hung = x.k.anchoredAtTop();
    // A hung picture gives up 10 at the top for its cord, and h loses the same 10 so the lower
    // edge stays put. A mirror that is not hung gives up 14 at the bottom for its feet.
    double t = hung ? x.t + 10 : x.t;
    double h = hung ? x.h - 10 : x.h - (st == "mirror" ? 14 : 0);
    if (hung) {
        // Drawn before the frame, which then covers the cord's ends 4 below its upper edge.
        x.s()
            .path()
            .moveTo(x.l + 10, t + 4)
            .lineTo(x.cx(), x.t)
            .lineTo(x.r() - 10, t + 4)
            .stroke(pal::OUTLINE, 2);
        x.s().circle(x.cx(), x.t, 3).fill(BRASS).stroke(pal::OUTLINE, 1.5);
    }
    frame(x, x.l, t, x.w, h);
    // The inner box, on which the positions below are based: a width of 100 leaves iw = 82.
    double il = x.l + fw, it = t + fw, iw = x.w - 2 * fw, ih = h - 2 * fw;
    Point head{il + iw / 2, it + ih * 0.38};
    if (st == "portrait") {
        x.s().rect(il, it, iw, ih).fill(Paint::linear(0, it, 0, it + ih, {{0, 0x3a3060}, {1, 0x1c2040}}));
        ink(x.s().path().moveTo(il + 6, it + ih).quadTo(head.x, it + ih * 0.5, il + iw - 6, it + ih).close(),
            x.trim, 2);
        ink(x.s().ellipse(head.x, head.y, iw * 0.2, ih * 0.2), 0xe8c8a8, 2);
        // The subject is picked by a case-sensitive search of the name. The first match wins, so a
        // name holding both words gets the hat, and other names get a short arched stroke on the
        // face.
        if (x.k.name.find("detective") != std::string::npos) {
            ink(x.s().rect(head.x - iw * 0.26, head.y - ih * 0.24, iw * 0.52, 6), 0x4a4038, 2);
            ink(x.s().rect(head.x - iw * 0.16, head.y - ih * 0.36, iw * 0.32, ih * 0.13), 0x4a4038, 2);
        } else if (x.k.name.find("mermaid") != std::string::npos) {
            x.s()
                .path()
                .moveTo(head.x - iw * 0.2, head.y)
                .quadTo(head.x - iw * 0.3, head.y + ih * 0.3, head.x - iw * 0.15, head.y + ih * 0.4)
                .stroke(0xe07a4a, 5);
        } else {
            x.s()
                .path()
                .moveTo(head.x - iw * 0.12, head.y + ih * 0.12)
                .quadTo(head.x, head.y + ih * 0.06, head.x + iw * 0.12, head.y + ih * 0.12)
                .stroke(0x4a3020, 3);
        }
        x.d.hasEyes = true;
        x.d.eyes = {head.x, head.y - 2};
        x.d.eyeSpread = iw * 0.09;
        // The floor of 3 takes effect once iw drops below about 67: 50 would give 2.25, while 82
        // gives 3.69.
        x.d.eyeSize = std::max(3.0, iw * 0.045);
        x.d.face = {head.x, head.y};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "landscape" || st == "trophy") {
        if (st == "trophy") {
            // Painted straight onto the frame's own fill, since this style lays no background
            // panel.
            ink(x.s()
                    .path()
                    .moveTo(il + 4, it + ih / 2)
                    .quadTo(il + iw * 0.3, it, il + iw * 0.7, it + ih * 0.4)
                    .lineTo(il + iw, it + ih * 0.45)
                    .lineTo(il + iw * 0.7, it + ih * 0.6)
                    .quadTo(il + iw * 0.3, it + ih, il + 4, it + ih / 2)
                    .close(),
                0x5a7ab0, 2);
            x.d.hasEyes = true;
            x.d.eyes = {il + iw * 0.25, it + ih * 0.42};
            // An absolute 0.1, not a share of iw as in the landscape, which leaves next to no
            // spread for a subject seen from the side.
            x.d.eyeSpread = 0.1;
            x.d.eyeSize = 3.5;
            x.d.face = {il + iw * 0.45, it + ih * 0.5};
            x.d.faceScale = 0.5;
            return;
        }
        x.s().rect(il, it, iw, ih).fill(Paint::linear(0, it, 0, it + ih, {{0, 0x2a3470}, {1, 0x5a4a8a}}));
        // While x.rnd() is within 0 to 1, the moon's centre stays between 0.2 and 0.8 of the
        // width. The hills come afterwards and hide whatever reaches behind them.
        x.s().circle(il + iw * (0.2 + 0.6 * x.rnd()), it + ih * 0.25, ih * 0.12).fill(pal::MOON);
        x.s()
            .path()
            .moveTo(il, it + ih)
            .lineTo(il, it + ih * 0.7)
            .quadTo(il + iw * 0.3, it + ih * 0.45, il + iw * 0.55, it + ih * 0.7)
            .quadTo(il + iw * 0.8, it + ih * 0.55, il + iw, it + ih * 0.65)
            .lineTo(il + iw, it + ih)
            .close()
            .fill(shade(x.trim, 0.6));
        x.d.hasEyes = true;
        x.d.eyes = {il + iw * 0.5, it + ih * 0.5};
        x.d.eyeSpread = iw * 0.1;
        x.d.eyeSize = 4;
        x.d.face = {il + iw * 0.5, it + ih * 0.5};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "mirror") {
        x.s()
            .rect(il, it, iw, ih)
            .fill(Paint::linear(il, it, il + iw, it + ih, {{0, 0xdfe8f4}, {0.5, 0x9aaac8}, {1, 0xc8d4e8}}));
        x.s()
            .path()
            .moveTo(il + iw * 0.2, it + ih * 0.2)
            .lineTo(il + iw * 0.4, it + 8)
            .stroke(0xffffff, 3, 0.8);
        // The feet fill the 14 taken off h above; change both numbers together.
        ink(x.s().rect(x.l + 6, x.b() - 14, 8, 14), x.c);
        ink(x.s().rect(x.r() - 14, x.b() - 14, 8, 14), x.c);
        x.d.hasEyes = true;
        x.d.eyes = {il + iw / 2, it + ih * 0.4};
        x.d.eyeSpread = iw * 0.14;
        x.d.lights.push_back({il + iw / 2, it + ih / 2});
        x.d.lightRadius = iw * 0.5;
        x.d.face = {il + iw / 2, it + ih * 0.45};
        return;
    }
    // Charts and posters: a light panel with a figure on it.
    bool chart = st == "chart";
    x.s().rect(il, it, iw, ih).fill(chart ? 0x1a2a40 : 0xe8d8b0);
    if (chart) {
        // Four arched strokes, 0.16 of ih apart: with ih = 100 their ends lie 20, 36, 52 and 68
        // below it.
        for (int i = 0; i < 4; ++i)
            x.s()
                .path()
                .moveTo(il + iw * 0.3, it + 20 + i * ih * 0.16)
                .quadTo(il + iw * 0.5, it + 14 + i * ih * 0.16, il + iw * 0.7, it + 20 + i * ih * 0.16)
                .stroke(BONE, 2.5);
        // Painted after the strokes because it reaches down to it + 23 and overlaps the first one.
        ink(x.s().circle(il + iw / 2, it + 14, 9), BONE, 1.5);
        x.d.lights.push_back({il + iw / 2, it + ih / 2});
        x.d.lightRadius = iw * 0.5;
    } else {
        ink(x.s()
                .path()
                .moveTo(il + iw * 0.2, it + ih * 0.2)
                .quadTo(il + iw / 2, it + ih * 0.05, il + iw * 0.8, it + ih * 0.2)
                .quadTo(il + iw * 0.85, it + ih * 0.6, il + iw / 2, it + ih * 0.8)
                .quadTo(il + iw * 0.15, it + ih * 0.6, il + iw * 0.2, it + ih * 0.2)
                .close(),
            x.trim, 2);
        x.s()
            .path()
            .moveTo(il + iw * 0.35, it + ih * 0.55)
            .quadTo(il + iw / 2, it + ih * 0.68, il + iw * 0.65, it + ih * 0.55)
            .stroke(pal::OUTLINE, 3);
    }
    x.d.hasEyes = true;
    // The chart's eyes sit at the centre of the circle drawn at it + 14. That circle has a fixed
    // radius of 9, so spread and size are fixed too, whereas the poster's spread grows with iw.
    x.d.eyes = {il + iw / 2, chart ? it + 14 : it + ih * 0.35};
    x.d.eyeSpread = chart ? 4 : iw * 0.14;
    x.d.eyeSize = chart ? 2.5 : 5;
    x.d.face = {il + iw / 2, it + ih * 0.45};
    x.d.faceScale = 0.6;
}

} // namespace gw::content::family
