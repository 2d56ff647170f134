/*
 * Builds the list of jobs that produce the shell's screens and sounds, each pairing the source
 * paths it names with a function that makes its files. Nothing is drawn or spoken while the list
 * is built; that happens when a job's function is called. A film job takes a fresh atlas from
 * menuAtlas, may add still pictures or a look to it, and hands film and atlas to clipFiles. The
 * painting is stills alone, so it packs its own atlas, and the sound jobs synthesise or speak
 * their clips and collect them with addSoundFiles. A picture or line that cannot be made throws,
 * so a job never returns a partial set.
 */
#include "content/art/ShellJobs.h"

#include "content/art/Art.h"
#include "content/art/ClipFiles.h"
#include "content/art/Palette.h"
#include "content/art/ShellArt.h"
#include "content/art/SoundFiles.h"
#include "content/art/retro/RetroArt.h"
#include "content/art/retro/RetroLook.h"
#include "content/sound/Filters.h"
#include "content/sound/Levels.h"
#include "content/sound/Speech.h"
#include "content/sound/Synth.h"
#include "platform/vector/Builders.h"

#include <functional>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;
namespace snd = ::content::sound;
using namespace shell;

namespace {

// Each job made by filmJob names these paths as sources besides its own art file. A new file of
// shared shell pieces has to be added here, or the film jobs will not name it.
const std::vector<std::string> SHELL_ART = {
    "tools/content/art/ShellArt.h",    "tools/content/art/ShellParts.cpp",
    "tools/content/art/ShellJobs.cpp", "tools/content/art/KeyIcons.cpp",
    "tools/content/art/Ghost.cpp",     "tools/content/art/AchievementPopup.cpp"};

// `art` is relative to tools/content/art: "TitleArt.cpp" becomes "tools/content/art/TitleArt.cpp".
// The returned lambda keeps its own copy of `make`, because the parameter is gone by the time the
// job runs. Of the job context only the thread count is passed on.
ContentJob filmJob(const std::vector<std::string>& tooling, const std::string& stem, const std::string& art,
                   std::function<std::vector<AssetFile>(int threads)> make) {
    std::vector<std::string> sources = tooling;
    sources.insert(sources.end(), SHELL_ART.begin(), SHELL_ART.end());
    sources.push_back("tools/content/art/" + art);
    return {stem, sources, [make](const JobContext& ctx) { return make(ctx.threads); }};
}

// The atlas starts with no pictures and no look of its own; callers set those before they move it
// into clipFiles. The film pages pass FILM_SCALE, while the credits and the ending pass 1.
ClipAtlas menuAtlas(const std::string& prefix, double scale) {
    ClipAtlas atlas;
    atlas.prefix = prefix;
    atlas.options = KavuExportOptions(scale);
    return atlas;
}

// The corner lies at the origin, unlike the shell's panels, which are centred on it.
std::shared_ptr<Shape> rect(double w, double h, const Paint& paint) {
    auto s = shape();
    s->rect(0, 0, w, h).fill(paint);
    return s;
}

// The credits' back picture, the old film's flicker and its six frame bars.
std::vector<AssetFile> creditsFiles(int threads) {
    ClipAtlas atlas = menuAtlas("crd", 1);
    // Shown 2.5 times its size over 3000 by 2000 units, so the design area sees its middle, from (344, 256)
    // to (856, 544): the moon, the stars and the town's roofs are drawn there, the rest is open night.
    auto back = shape();
    back->rect(0, 0, 1200, 800)
        .fill(Paint::linear(0, 0, 0, 800,
                            {{0, pal::NIGHT}, {0.45, pal::DUSK}, {0.7, pal::VIOLET}, {1, pal::NIGHT}}));
    back->circle(740, 330, 70)
        .fill(Paint::radial(740, 330, 70, {{0, pal::MOON_GLOW, 0.4}, {1, pal::MOON_GLOW, 0}}));
    back->circle(740, 330, 26).fill(pal::MOON).stroke(pal::OUTLINE, 1.2);
    // The products modulo 600 and 220 scatter the stars without a random source, so each build
    // draws the same sky. They stay within x 300 to 899 and y 250 to 469; star 1, for instance,
    // lands at (457, 321). The radius cycles through 0.5, 0.8 and 1.1.
    for (int i = 0; i < 90; ++i)
        back->circle(300 + (i * 157) % 600, 250 + (i * 71) % 220, 0.5 + (i % 3) * 0.3).fill(pal::MOON, 0.7);
    // The skyline is one closed outline: up the left edge, house by house to the right, then down
    // and back along the bottom. The houses are 22 to 39 wide, with eaves between y 487 and 512
    // and a ridge 10 higher.
    Path& roofs = back->path();
    roofs.moveTo(0, 800).lineTo(0, 500);
    double x = 0;
    for (int i = 0; x < 1200; ++i) {
        double w = 22 + (i * 13) % 18, h = 18 + (i * 29) % 26;
        // House 18 is the steeple. The 18 houses before it add up to 549, so it stands from x 549
        // to 567, inside the part the design area sees. Its tip at 435 rises above the highest
        // ridge at 477. Other widths for the earlier houses would move it.
        if (i == 18) {
            roofs.lineTo(x, 455).lineTo(x + 9, 435).lineTo(x + 18, 455);
            w = 18;
        } else {
            roofs.lineTo(x, 530 - h).lineTo(x + w / 2, 520 - h).lineTo(x + w, 530 - h);
        }
        x += w;
    }
    roofs.lineTo(1200, 500).lineTo(1200, 800).close().fill(0x120f2c).stroke(pal::OUTLINE, 1.2);
    // The lit windows start at y 516, below the lowest eaves at 512, so each lies on the dark of a
    // house and none hangs in the sky. The opacity alternates between 0.55 and 0.85.
    for (int i = 0; i < 30; ++i)
        back->rect(330 + i * 19 + (i % 3) * 3, 516 + (i * 7) % 20, 3, 4)
            .fill(pal::GOLD, 0.55 + (i % 2) * 0.3);
    // Its place in the list is the one the credits screen names: "crd2".
    atlas.leading.push_back(stillImage(rect(4, 4, Paint::solid(pal::NIGHT))));
    // These two small fills take places 0 and 1, which leaves place 2 to the back picture. Adding
    // or removing a leading picture before it would change its number.
    atlas.leading.push_back(stillImage(rect(4, 4, Paint::solid(pal::DUSK))));
    atlas.leading.push_back(stillImage(back));
    auto flicker = shape();
    // The corners are about 184 units from the centre, still inside the gradient's radius of 200,
    // so the darkening goes on growing right up to them.
    flicker->rect(0, 0, 320, 180)
        .fill(Paint::radial(160, 90, 200, {{0, pal::MOON, 0.02}, {1, pal::OUTLINE, 0.35}}));
    for (int i = 0; i < 30; ++i)
        flicker->circle((i * 97) % 320, (i * 61) % 180, 0.6 + (i % 3) * 0.4).fill(pal::MOON, 0.25);
    atlas.named.push_back({"flicker", stillImage(flicker)});
    // The six bars share one gradient and differ in their scratches. Bar 1 has them at x 53, 136,
    // 219 and 302; the modulo 310 keeps each one, 2 wide, inside the 320 of the bar. They are 6 to
    // 11 long, so they end before the bar's lower edge.
    for (int n = 1; n <= 6; ++n) {
        auto bar = shape();
        bar->rect(0, 0, 320, 14)
            .fill(Paint::linear(0, 0, 0, 14, {{0, pal::OUTLINE, 0.95}, {1, pal::OUTLINE, 0}}));
        for (int k = 0; k < 4; ++k)
            bar->rect((n * 53 + k * 83) % 310, 0, 2, 6 + (n + k) % 6).fill(pal::MOON, 0.2);
        atlas.named.push_back({"flickerBar" + std::to_string(n), stillImage(bar)});
    }
    return clipFiles(creditsFilm(), "screens/credits/credits", std::move(atlas), threads);
}

// A building as the ending shows it beside its results, drawn at half the size it is shown.
std::shared_ptr<Shape> buildingPicture(int id, double w, double h) {
    // Indexed by id - 1. The zero holds the place of id 3, which endingFiles does not ask for; the
    // ship, id 5, reads its entry directly.
    static const uint32_t WALLS[] = {0x5a5068, 0x6a6a78, 0, 0x6a4a48, 0x4a3a30};
    auto s = shape();
    s->rect(0, 0, w, h).fill(Paint::linear(0, 0, 0, h, {{0, pal::NIGHT}, {1, pal::VIOLET}}));
    s->circle(w * 0.8, h * 0.18, 22).fill(pal::MOON).stroke(pal::OUTLINE, 2);
    // The wall takes 70 percent of the picture up to a limit of 260 and is centred. At a width of
    // 350 that gives a wall of 245 starting at x 52.5. The ship does not use these two values.
    double bw = std::min(w * 0.7, 260.0), bx = (w - bw) / 2;
    if (id == 5) {
        s->rect(0, h * 0.72, w, h * 0.28).fill(0x15224a);
        // The number of ships follows from the width: at 1000 they start at x 60, 380 and 700, and
        // the last hull ends at 960. The water begins at 0.72 of the height and the hulls reach
        // 0.75, so they are drawn after it and their lower edges overlap it.
        for (double x = 60; x < w - 200; x += 320) {
            s->path()
                .moveTo(x, h * 0.55)
                .lineTo(x + 260, h * 0.55)
                .lineTo(x + 230, h * 0.75)
                .lineTo(x + 30, h * 0.75)
                .close()
                .fill(WALLS[4])
                .stroke(pal::OUTLINE, 3);
            s->rect(x + 120, h * 0.2, 8, h * 0.35).fill(0x3a2a20).stroke(pal::OUTLINE, 2);
            s->polygon({{x + 130, h * 0.22}, {x + 200, h * 0.45}, {x + 130, h * 0.48}})
                .fill(0xd8d0c0)
                .stroke(pal::OUTLINE, 2);
        }
    } else {
        const double top = h * 0.3, bottom = h * 0.92;
        s->rect(bx, top, bw, bottom - top).fill(WALLS[id - 1]).stroke(pal::OUTLINE, 3);
        // `k` only picks the brightness of the light, an opacity of 0.4, 0.55 or 0.7 in turn.
        auto window = [&](double x, double y, double ww, double wh, int k) {
            s->rect(x, y, ww, wh).fill(pal::GOLD, 0.4 + 0.15 * (k % 3)).stroke(pal::OUTLINE, 2);
        };
        if (id == 1) {
            // The museum: a pediment on columns over its steps.
            s->polygon({{bx - 14, top}, {w / 2, h * 0.14}, {bx + bw + 14, top}})
                .fill(0x6a6078)
                .stroke(pal::OUTLINE, 3);
            s->polygon({{w / 2 - 40, top - 8}, {w / 2, h * 0.2}, {w / 2 + 40, top - 8}}).fill(0x4a4258);
            // Five columns span four equal gaps. On a wall of 245 they stand 52.25 apart, and the
            // windows below use the same step from an offset of 36, which puts each window in the
            // middle of a gap. Changing one step means changing the other.
            for (int c = 0; c < 5; ++c) {
                const double cx = bx + 18 + c * (bw - 36) / 4;
                s->rect(cx - 9, top + 8, 18, bottom - top - 34).fill(0x8a8098).stroke(pal::OUTLINE, 2);
                s->rect(cx - 12, top + 4, 24, 8).fill(0x9a90a8).stroke(pal::OUTLINE, 2);
            }
            for (int c = 0; c < 4; ++c)
                window(bx + 36 + c * (bw - 36) / 4, top + 40, 16, 40, c);
            // Each step is 8 lower and 8 wider on both sides than the one above it, and the third
            // ends exactly at the foot of the wall.
            for (int k = 0; k < 3; ++k)
                s->rect(bx - 10 - k * 8, bottom - 24 + k * 8, bw + 20 + k * 16, 8)
                    .fill(0x7a7088)
                    .stroke(pal::OUTLINE, 2);
        } else if (id == 2) {
            // The hospital: a flat roof with a red cross and rows of wards.
            s->rect(bx - 8, top - 12, bw + 16, 14).fill(0x4e4e5c).stroke(pal::OUTLINE, 3);
            s->rect(w / 2 - 22, h * 0.12, 44, 44).fill(0xf0ece0).stroke(pal::OUTLINE, 3);
            s->rect(w / 2 - 6, h * 0.12 + 6, 12, 32).fill(0xc0303a);
            s->rect(w / 2 - 16, h * 0.12 + 16, 32, 12).fill(0xc0303a);
            // Passing r + c shifts the brightness by one from row to row, so windows next to each
            // other differ both across and down.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c)
                    window(bx + 14 + c * (bw - 28) / 5, top + 14 + r * (bottom - top - 20) / 4.4, 22, 22,
                           r + c);
            s->rect(w / 2 - 20, bottom - 40, 40, 40).fill(0x2a3a48).stroke(pal::OUTLINE, 3);
        } else {
            // The theatre: a marquee of lights over curtained doors.
            s->polygon({{bx - 10, top}, {w / 2, h * 0.12}, {bx + bw + 10, top}})
                .fill(0x3a3148)
                .stroke(pal::OUTLINE, 3);
            s->rect(bx + 10, top + 60, bw - 20, 36).fill(0x3a2030).stroke(pal::OUTLINE, 3);
            // Twelve bulbs need eleven gaps, which puts the first and the last 18 in from the
            // wall's edges.
            for (int k = 0; k < 12; ++k)
                s->circle(bx + 18 + k * (bw - 36) / 11, top + 60, 4)
                    .fill(pal::GOLD)
                    .stroke(pal::OUTLINE, 1.5);
            // The doors divide the wall less 24 at each side into thirds. Each gives up 12 of its
            // third, leaving a gap between neighbours, and the thin bar marks where its two
            // curtains meet.
            for (int c = 0; c < 3; ++c) {
                const double dx = bx + 24 + c * (bw - 48) / 3 + 6;
                s->rect(dx, bottom - 70, (bw - 48) / 3 - 12, 70).fill(0x9a2a3a).stroke(pal::OUTLINE, 2.5);
                s->rect(dx + ((bw - 48) / 3 - 12) / 2 - 1, bottom - 70, 2, 70).fill(pal::OUTLINE);
            }
            for (int c = 0; c < 4; ++c)
                window(bx + 20 + c * (bw - 40) / 4, top + 14, 24, 30, c);
        }
    }
    // Drawn last for all the buildings, so the ground covers the lower half of the outline along
    // the foot of the wall.
    s->rect(0, h * 0.92, w, h * 0.08).fill(0x1a2a30);
    return s;
}

std::vector<AssetFile> endingFiles(int threads) {
    ClipAtlas atlas = menuAtlas("end", 1);
    // The ids select the branch in buildingPicture and the names are the ones the atlas carries.
    // The ship's picture is wider than the others, which gives it room for three ships.
    const struct {
        const char* name;
        int id;
        double w;
    } PICTURES[] = {{"museum", 1, 350}, {"hospital", 2, 350}, {"theatre", 4, 350}, {"ship", 5, 1000}};
    for (const auto& p : PICTURES)
        atlas.named.push_back({p.name, stillImage(buildingPicture(p.id, p.w, 310))});
    auto wipe = shape();
    // The band is solid from x 100 to 400 and fades to nothing at both ends, so it has no hard
    // edge at the left or right.
    wipe->rect(0, 0, 500, 250)
        .fill(Paint::linear(0, 0, 500, 0,
                            {{0, pal::NIGHT, 0}, {0.2, pal::NIGHT}, {0.8, pal::NIGHT}, {1, pal::NIGHT, 0}}));
    atlas.named.push_back({"wipe", stillImage(wipe)});
    atlas.named.push_back({"blackbar", stillImage(rect(8, 64, Paint::solid(0x000000)))});
    return clipFiles(endingFilm(), "screens/ending/ending", std::move(atlas), threads);
}

// The founder's portrait over the town hall's fireplace, and his face in four moods, calm to terrified. The
// ending opens on the top of the canvas (his hat under the moonlit window) and zooms out onto his face, so
// the face sits in the lower half. Every picture spans the whole canvas, so the faces lie exactly on the
// portrait.
std::vector<AssetFile> paintingFiles(int threads) {
    const double W = 900, H = 980, CX = W / 2, EYES = 590, MOUTH = 672;
    auto canvas = shape();
    // The rectangle is inset by 3, half of its outline of 6, so the outline ends at the edge of
    // the canvas. The faces repeat this rectangle with the same numbers; change both together.
    canvas->rect(3, 3, W - 6, H - 6).fill(0x5a4020).stroke(pal::OUTLINE, 6);
    canvas->rect(22, 22, W - 44, H - 44).stroke(0x8a6230, 8);
    canvas->rect(40, 40, W - 80, H - 80)
        .fill(Paint::linear(0, 40, 0, H - 40, {{0, pal::NIGHT}, {0.5, pal::DUSK}, {1, pal::VIOLET}}))
        .stroke(pal::GOLD, 5);
    // The arched window behind him, with the moon.
    canvas->roundRect(200, 80, 500, 300, 120).fill(0x24306a).stroke(pal::OUTLINE, 4);
    canvas->circle(560, 170, 46).fill(pal::MOON).stroke(pal::OUTLINE, 3);
    canvas->rect(446, 80, 8, 300).fill(0x3a2c20);
    canvas->rect(200, 226, 500, 8).fill(0x3a2c20);
    // Coat, collar and shoulders.
    canvas->path()
        .moveTo(CX - 340, H - 42)
        .quadTo(CX - 330, 770, CX, 750)
        .quadTo(CX + 330, 770, CX + 340, H - 42)
        .close()
        .fill(0x6a2f38)
        .stroke(pal::OUTLINE, 5);
    canvas->polygon({{CX - 70, 770}, {CX, 860}, {CX + 70, 770}}).fill(0xe8e0d0).stroke(pal::OUTLINE, 4);
    canvas->polygon({{CX - 18, 800}, {CX + 18, 800}, {CX + 10, 880}, {CX - 10, 880}})
        .fill(0x2a1830)
        .stroke(pal::OUTLINE, 3);
    // The head, its sideburns and the tall hat that reaches up to the window.
    canvas->ellipse(CX, 620, 132, 158).fill(0xe2a878).stroke(pal::OUTLINE, 5);
    canvas->ellipse(CX - 118, 640, 28, 60).fill(0x8a8070).stroke(pal::OUTLINE, 3);
    canvas->ellipse(CX + 118, 640, 28, 60).fill(0x8a8070).stroke(pal::OUTLINE, 3);
    canvas->polygon({{CX - 95, 250}, {CX + 95, 250}, {CX + 108, 480}, {CX - 108, 480}})
        .fill(Paint::linear(CX - 100, 0, CX + 100, 0, {{0, 0x1a1424}, {0.3, 0x3a3048}, {1, 0x1a1424}}))
        .stroke(pal::OUTLINE, 5);
    canvas->ellipse(CX, 250, 95, 16).fill(0x2a2238).stroke(pal::OUTLINE, 4);
    // The band follows the slope of the hat. The hat widens from 95 to 108 on each side between y
    // 250 and 480, which is about 105 at 428 and 107 at 458, the half widths used here.
    canvas->polygon({{CX - 105, 428}, {CX + 105, 428}, {CX + 107, 458}, {CX - 107, 458}})
        .fill(0x6a2f38)
        .stroke(pal::OUTLINE, 3);
    canvas->rect(CX - 20, 430, 40, 26).fill(pal::GOLD).stroke(pal::OUTLINE, 3);
    canvas->roundRect(CX - 165, 470, 330, 34, 14).fill(0x1a1424).stroke(pal::OUTLINE, 5);
    // The name plate on the frame.
    canvas->roundRect(CX - 120, H - 70, 240, 44, 8).fill(pal::GOLD).stroke(pal::OUTLINE, 3);
    auto plate = label("The Founder", 22, 0x3a2c20, true);
    // The label is centred on its own origin, and the plate runs from H - 70 to H - 26, so H - 48
    // puts the words in its middle.
    shift(*plate, CX, H - 48);
    auto portrait = sprite();
    portrait->addChild(canvas);
    portrait->addChild(plate);
    std::vector<AtlasImage> images;
    images.push_back({"painting", stillImage(portrait)});

    struct Mood {
        double eyeR, pupilR, brow, mouthW, mouthH;
    };
    // Calm, wary, alarmed, terrified: the eyes open, the brows climb and the mouth falls open.
    const Mood MOODS[] = {{13, 7, 0, 56, 0}, {20, 7, 14, 40, 10}, {27, 6, 30, 30, 26}, {34, 4, 48, 44, 50}};
    for (int f = 1; f <= 4; ++f) {
        const Mood& m = MOODS[f - 1];
        auto face = shape();
        // The same edge as the portrait's, so the face's picture spans the same canvas.
        face->rect(3, 3, W - 6, H - 6).stroke(pal::OUTLINE, 6);
        for (double side : {-1.0, 1.0}) {
            const double ex = CX + side * 52;
            face->ellipse(ex, EYES, m.eyeR + 4, m.eyeR).fill(0xf6f0e0).stroke(pal::OUTLINE, 3);
            // On the wary face both pupils move 6 towards the nose; on the other faces they stay
            // in the middle of the eyes.
            face->circle(ex + (f == 2 ? side * -6 : 0), EYES, m.pupilR).fill(pal::OUTLINE);
            // `side` mirrors the slope of the brows. On the calm face the left one runs from y 566
            // at its outer end to 558 at the inner; on the other faces the outer end is the higher
            // one. A larger `brow` lifts both ends alike.
            face->path()
                .moveTo(ex - 26, EYES - 28 - m.brow + side * (f == 1 ? -4 : 4))
                .lineTo(ex + 26, EYES - 28 - m.brow - side * (f == 1 ? -4 : 4))
                .stroke(0x6a6050, 9);
        }
        face->path()
            .moveTo(CX - 8, EYES + 10)
            .quadTo(CX - 16, EYES + 48, CX + 4, EYES + 52)
            .stroke(0xb07850, 4);
        // A height of 0 draws the closed mouth as a line. An open mouth grows mostly downwards,
        // since its centre drops by a quarter of its height: the terrified one reaches from 659.5
        // to 709.5 around MOUTH at 672. The moustache, drawn afterwards, covers its upper edge.
        if (m.mouthH <= 0)
            face->path()
                .moveTo(CX - m.mouthW / 2, MOUTH)
                .lineTo(CX + m.mouthW / 2, MOUTH)
                .stroke(pal::OUTLINE, 6);
        else
            face->ellipse(CX, MOUTH + m.mouthH / 4, m.mouthW / 2, m.mouthH / 2)
                .fill(0x3a1020)
                .stroke(pal::OUTLINE, 4);
        // His moustache stays put; the mouth opens under it.
        face->path()
            .moveTo(CX, MOUTH - 16)
            .quadTo(CX - 40, MOUTH - 30, CX - 70, MOUTH - 8)
            .quadTo(CX - 40, MOUTH - 12, CX, MOUTH - 6)
            .quadTo(CX + 40, MOUTH - 12, CX + 70, MOUTH - 8)
            .quadTo(CX + 40, MOUTH - 30, CX, MOUTH - 16)
            .close()
            .fill(0x8a8070)
            .stroke(pal::OUTLINE, 3);
        if (f == 4)
            for (double side : {-1.0, 1.0})
                face->path()
                    .moveTo(CX + side * 150, 520)
                    .lineTo(CX + side * 185, 500)
                    .moveTo(CX + side * 155, 560)
                    .lineTo(CX + side * 195, 556)
                    .stroke(pal::GHOST_GLOW, 6);
        images.push_back({"face" + std::to_string(f), stillImage(face)});
    }
    // A failed packing gives an empty result and leaves the reason in `error`, which the exception
    // carries on together with the name of the atlas.
    std::string error;
    auto parts = packAtlas(images, "painting", {}, &error);
    if (!parts) throw std::runtime_error("the atlas screens/painting/painting: " + error);
    return atlasFiles(*parts, "screens/painting/painting", TextureFormats::Both, threads);
}

// The three menu blips: a confirm that rises, a short move tick and a back that falls.
std::vector<AssetFile> menuSounds() {
    auto blip = [](double from, double to, double seconds, snd::Wave wave) {
        snd::Tone t;
        t.wave = wave;
        t.frequency = from;
        t.endFrequency = to;
        t.seconds = seconds;
        t.amplitude = 0.4;
        return snd::tone(t);
    };
    // The confirm is two rising notes, one after the other. The echo is added after the second is
    // appended, so it runs over both.
    snd::Pcm confirm = blip(660, 880, 0.09, snd::Wave::Triangle);
    confirm.append(blip(990, 1320, 0.14, snd::Wave::Triangle));
    snd::echo(confirm, 0.07, 0.3, 0.3, 0.2);
    snd::Pcm move = blip(1200, 1000, 0.05, snd::Wave::Sine);
    move.mix(snd::noise(0.02, 0.08, 7, snd::NoiseColour::Pink));
    snd::Pcm back = blip(700, 520, 0.08, snd::Wave::Triangle);
    back.append(blip(460, 300, 0.16, snd::Wave::Triangle));
    std::vector<AssetFile> files;
    // The list holds pointers because the elements of an initializer list are const: the sounds
    // themselves could not be faded in place there. The fades come after the echo and the mixing,
    // so they shape the finished sound and its ends start and stop without a click.
    for (auto& [name, pcm] :
         {std::pair<const char*, snd::Pcm*>{"CONFIRM", &confirm}, {"MOVE", &move}, {"BACK", &back}}) {
        pcm->fadeIn(0.004).fadeOut(0.04);
        const std::string id = std::string("sfx/menus/ORU menu ") + name + ".mp3";
        addSoundFiles(files, id, *pcm);
    }
    return files;
}

// The tutorial's narrator: a soft, slightly slow voice with a little hall around it.
std::vector<AssetFile> tutorialLines() {
    std::vector<AssetFile> files;
    snd::SpeechVoice voice{"en+f3", 150, 58, 60};
    // The count matches the size of TUTORIAL_LINES. Both the file name and the error count from 1,
    // so index 0 is "line1.mp3". One line that cannot be spoken ends the whole job.
    for (int i = 0; i < 14; ++i) {
        std::optional<snd::Pcm> pcm = snd::speak(TUTORIAL_LINES[i], voice);
        if (!pcm)
            throw std::runtime_error("the tutorial's line " + std::to_string(i + 1) + " could not be spoken");
        snd::echo(*pcm, 0.11, 0.25, 0.18, 0.3);
        pcm->fadeOut(0.05);
        const std::string id = "voices/tutorial/line" + std::to_string(i + 1) + ".mp3";
        addSoundFiles(files, id, *pcm);
    }
    return files;
}

} // namespace

// Extra sources are added through jobs.back(), so those lines must directly follow the push_back
// of the job they belong to.
std::vector<ContentJob> shellJobs(const std::vector<std::string>& tooling) {
    std::vector<ContentJob> jobs;
    jobs.push_back(filmJob(tooling, "screens/title", "TitleArt.cpp", [](int threads) {
        return clipFiles(titleFilm(), "screens/title/title", menuAtlas("ti", FILM_SCALE), threads);
    }));
    jobs.push_back(filmJob(tooling, "screens/options", "OptionsArt.cpp", [](int threads) {
        return clipFiles(optionsFilm(), "screens/options/options", menuAtlas("opt", FILM_SCALE), threads);
    }));
    // The modes' own ghosts and snow that the final and start films draw.
    const std::vector<std::string> modeArt = {
        "tools/content/art/Ghosts.cpp", "src/game/town/ghosts/GhostRoster.h", "tools/content/art/holidays"};
    static const char* const FINALS[] = {"final", "holidaysFinal", "retroFinal", "trainFinal"};
    for (int mode = 1; mode <= 4; ++mode) {
        std::string name = FINALS[mode - 1];
        // The name and the mode are captured by value, since the loop has moved on when the job
        // runs. Mode 2, for instance, writes "screens/holidaysFinal/holidaysFinal".
        jobs.push_back(filmJob(tooling, "screens/" + name, "FinalArt.cpp", [name, mode](int threads) {
            ClipAtlas atlas = menuAtlas("fin", FILM_SCALE);
            // The retro mode's results in its own blocks of colour.
            if (mode == 3) atlas.look = retro::retroLookFine;
            return clipFiles(finalFilm(mode), "screens/" + name + "/" + name, std::move(atlas), threads);
        }));
        jobs.back().sources.insert(jobs.back().sources.end(), modeArt.begin(), modeArt.end());
        jobs.back().sources.push_back("tools/content/art/retro");
    }
    // The side modes' start pages, the backdrop behind the film first in the atlas.
    for (const StartPage* page : {&holidaysStartPage(), &retroStartPage(), &trainStartPage()}) {
        const std::string stem = "screens/" + page->name + "/" + page->name;
        // The job keeps only a pointer to the page, so the page functions must return references
        // to objects that outlive the list of jobs.
        jobs.push_back(filmJob(tooling, "screens/" + page->name, "StartArt.cpp", [page, stem](int threads) {
            ClipAtlas atlas = menuAtlas("srt", FILM_SCALE);
            atlas.look = page->look;
            // An empty backdrop function would throw when called, so it is tested first.
            if (page->backdrop) atlas.leading.push_back(page->backdrop());
            return clipFiles(startFilm(*page), stem, std::move(atlas), threads);
        }));
        jobs.back().sources.insert(jobs.back().sources.end(), modeArt.begin(), modeArt.end());
        jobs.back().sources.push_back("tools/content/art/" + page->art);
        jobs.back().sources.push_back("tools/content/art/retro");
    }
    jobs.push_back(filmJob(tooling, "screens/finalOverlay", "FinalArt.cpp", [](int threads) {
        return clipFiles(finalOverlayFilm(), "screens/finalOverlay/finalOverlay",
                         menuAtlas("fov", FILM_SCALE), threads);
    }));
    jobs.push_back(filmJob(tooling, "screens/credits", "CreditsArt.cpp", creditsFiles));
    jobs.push_back(filmJob(tooling, "screens/ending", "EndingArt.cpp", endingFiles));
    // The retro mansion's ending, in the mode's look.
    jobs.push_back(filmJob(tooling, "screens/retroEnding", "retro/RetroScenes.cpp", [](int threads) {
        // The same prefix as the town's ending, in an atlas of its own, but at the scale of the
        // films instead of 1.
        ClipAtlas atlas = menuAtlas("end", FILM_SCALE);
        atlas.look = retro::retroLookFine;
        return clipFiles(retro::endingFilm(), "screens/retroEnding/retroEnding", std::move(atlas), threads);
    }));
    jobs.back().sources.insert(jobs.back().sources.end(), modeArt.begin(), modeArt.end());
    jobs.back().sources.push_back("tools/content/art/retro");
    jobs.push_back(filmJob(tooling, "screens/painting", "ShellJobs.cpp", paintingFiles));
    jobs.push_back(filmJob(tooling, "screens/tutorial", "TutorialArt.cpp", [](int threads) {
        return clipFiles(tutorialFilm(), "screens/tutorial/tutorial", menuAtlas("tut", FILM_SCALE), threads);
    }));
    // The sound jobs are written out without filmJob, because they use neither the clip tooling
    // nor the shared art, and they leave the context unused.
    jobs.push_back(
        {"sfx/menus",
         {"tools/content/art/ShellJobs.cpp", "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
         [](const JobContext&) { return menuSounds(); }});
    jobs.push_back({"voices/tutorial",
                    {"tools/content/art/ShellJobs.cpp", "tools/content/art/TutorialArt.cpp",
                     "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
                    [](const JobContext&) { return tutorialLines(); }});
    return jobs;
}

} // namespace gw::content
