/*
 * Plays the results film on a chain of timers, each step starting the next: startFilm shows
 * building 1, wipe brings in 2, 4 and 5, panOver slides the last picture, and showPainting swaps
 * the whole scene for the portrait. The wipe hides each change of slide, so setBuilding runs while
 * the screen is covered. Tweens move the images through this screen's pointers, so they are
 * cancelled before the images go. The delays add up to LENGTH_MS: 5900 + 4900 + 4700 + 3200 + 1800
 * + 6000 = 26500.
 */
#include "game/screens/MurkholmEndingScreen.h"

#include "framework/audio/Audio.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerImageState.h"
#include "framework/texture/TextureManager.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/screens/DigitDisplay.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"

namespace {

std::unique_ptr<gw::Image> image(const std::string& atlas, const std::string& texture) {
    return std::make_unique<gw::Image>(TextureManager::getTextureByName(atlas, texture));
}

} // namespace

MurkholmEndingScreen::MurkholmEndingScreen() : EndingFilmScreen("MurkholmEndingScreen", LENGTH_MS) {
    _musicToPrepare = {OruMusic::ENDING};
}

// The tween callbacks hold this screen and raw image pointers, so they are cancelled before the
// members are destroyed. Images not made yet are null and skipped, as the painting is when the
// film stops early.
MurkholmEndingScreen::~MurkholmEndingScreen() {
    for (auto& t : _tweens)
        t.cancel();
    for (auto* img :
         {sceneImage.get(), wipeImage.get(), paintingImage.get(), faceImage.get(), _blackBar.get()})
        if (img) img->removeFromParent();
}

int MurkholmEndingScreen::milliToMins(int ms) {
    return DigitDisplay::milliToMins(ms);
}
int MurkholmEndingScreen::milliToSecs(int ms) {
    return DigitDisplay::milliToSecs(ms);
}
int MurkholmEndingScreen::milliToMilli(int ms) {
    return DigitDisplay::milliToMilli(ms);
}

void MurkholmEndingScreen::setNumber(const std::string& name, int value, int digits) {
    if (screenPlayer) DigitDisplay::setNumber(*screenPlayer, name, value, digits);
}

// The atlases and the film are queued before the base load runs, which comes last.
void MurkholmEndingScreen::load() {
    addAtlasToAdd("ending", "screens/ending/ending", {"end"});
    addAtlasToAdd("painting", "screens/painting/painting");
    addAtlasToLoad("ending");
    addAtlasToLoad("painting");
    addFileToRead(FILM);
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
    IrisScreen::load();
}

// Each handle is kept, finished or not, so that exitFinish and the destructor can cancel whatever
// still runs.
void MurkholmEndingScreen::addTween(std::unique_ptr<gw::Animatable> tween) {
    _tweens.push_back(gw::Tweens::add(std::move(tween)));
}

// The order of addChild is the drawing order: picture, film, black bar, wipe. setBuilding uses
// both sceneImage and screenPlayer, so they must exist before it is called.
void MurkholmEndingScreen::startFilm() {
    screenPlayer = std::make_unique<KavuPlayer>(FILM, "ending", "end");
    screenPlayer->render();
    sceneImage = image("ending", "museum");
    graphic.addChild(sceneImage.get());
    setBuilding(1);
    screenPlayer->render();
    graphic.addChild(screenPlayer->graphic);
    _blackBar = image("ending", "blackbar");
    _blackBar->setSize(40, 720);
    // The bar covers x -640 to -600, the strip at the left edge that the pictures leave open when
    // they stand at -600.
    _blackBar->setPosition(-640, -360);
    graphic.addChild(_blackBar.get());
    wipeImage = image("ending", "wipe");
    wipeImage->setSize(2000, 1000);
    // Parked just past the right edge, where the first wipe starts.
    wipeImage->setPosition(640, -500);
    graphic.addChild(wipeImage.get());
    after(5900, [this] { wipe(2); });
    createIris("ending");
    irisIn(0, 0);
    if (Audio::music) Audio::music->playLongAudioID(OruMusic::ENDING, 1, 0, 0);
}

void MurkholmEndingScreen::enterFinish(AbstractScreen* oldScreen) {
    EndingFilmScreen::enterFinish(oldScreen);
    GhostManager::instance().unload();
    GhostManager::instance().destroyGhosts();
}

// Cancelling comes first, so no tween moves an image after the screen has gone. The images are
// only detached here; they stay owned until the screen is destroyed.
void MurkholmEndingScreen::exitFinish(AbstractScreen* newScreen) {
    for (auto& t : _tweens)
        t.cancel();
    _tweens.clear();
    EndingFilmScreen::exitFinish(newScreen);
    for (auto* img :
         {sceneImage.get(), wipeImage.get(), paintingImage.get(), faceImage.get(), _blackBar.get()})
        if (img) img->removeFromParent();
}

// Building ids and film frames differ: id 4 is frame 3 and id 5 is frame 4. An id without a row
// changes nothing, not even currentBuilding().
void MurkholmEndingScreen::setBuilding(int buildingID) {
    struct Row {
        int id, frame;
        BuildingStats* stats;
        double filmX;
        const char* texture;
        double width, pictureX;
    };
    // The film's numbers and the picture take opposite halves, swapping sides from slide to slide.
    // The ship is about 2000 wide and starts at -1890, so only its right end shows, up to x 110,
    // until panOver moves it.
    const Row ROWS[] = {{1, 1, OruGameStats::museum.get(), -375, "museum", 700, -100},
                        {2, 2, OruGameStats::hospital.get(), 375, "hospital", 700, -600},
                        {4, 3, OruGameStats::theatre.get(), -375, "theatre", 700, -100},
                        {5, 4, OruGameStats::ship.get(), 375, "ship", 700 * 2.857, -1890}};
    for (const Row& r : ROWS) {
        if (r.id != buildingID) continue;
        _building = buildingID;
        screenPlayer->gotoAndStop(r.frame, "building");
        if (r.stats) setFromStats(*r.stats);
        screenPlayer->render();
        screenPlayer->graphic->setX(r.filmX);
        sceneImage->setTexture(TextureManager::getTextureByName("ending", r.texture));
        sceneImage->readjustSize();
        sceneImage->setSize(r.width, 620);
        sceneImage->setPosition(r.pictureX, -320);
    }
}

// Needs screenPlayer, and runs after the jump to the building's frame. The bar takes the
// atmosphere as a share of 100, so 50 draws it at half width.
void MurkholmEndingScreen::setFromStats(const BuildingStats& stats) {
    setNumber("scared", stats.scared, 2);
    setNumber("killed", stats.killed, 2);
    setNumber("jumped", stats.jumped, 2);
    if (KavuPlayerImageState* bar = screenPlayer->getImageState("bar")) {
        // A scale of 0 would mean "not scaled": an empty bar is drawn next to nothing instead.
        double share = stats.atmosphere() / 100;
        bar->quadMod = true;
        bar->quadScaleX = share > 1e-6 ? share : 1e-6;
    }
    DigitDisplay::setTime(*screenPlayer, stats.time);
    setNumber("spook", stats.hauntsUsed, 3);
    setNumber("outof", stats.hauntsTotal, 3);
    screenPlayer->gotoAndStop(stats.rank, "rank");
}

// The wipe is 2000 wide, so at x -960 it spans -960 to 1040 and covers the screen. It slides there
// in 0.3 s, setBuilding changes the slide behind it, and it leaves in another 0.3 s. Each row
// starts where the row before it ended, so the direction alternates.
void MurkholmEndingScreen::wipe(int nextBuilding) {
    struct Step {
        int building;
        double start, end;
        double nextAfterMs;
    };
    const Step STEPS[] = {{2, 640, -2880, 4900}, {4, -2880, 640, 4700}, {5, 640, -2880, 3200}};
    for (const Step& s : STEPS) {
        if (s.building != nextBuilding) continue;
        auto in = std::make_unique<gw::Tween>(0.3);
        in->fromTo([this](double x) { wipeImage->setX(x); }, s.start, -960).onComplete([this, nextBuilding] {
            setBuilding(nextBuilding);
        });
        auto out = std::make_unique<gw::Tween>(0.3);
        out->fromTo([this](double x) { wipeImage->setX(x); }, -960, s.end).delay(0.3);
        addTween(std::move(in));
        addTween(std::move(out));
        // Counted from the start of this wipe, not its end: of the 4900 ms for building 2, the
        // first 600 are the wipe itself.
        after(s.nextAfterMs, [this, nextBuilding] {
            if (nextBuilding == 2)
                wipe(4);
            else if (nextBuilding == 4)
                wipe(5);
            else
                panOver();
        });
    }
}

// Picture and film both travel 1290 to the right (-1890 to -600 and 375 to 1665) with the same
// time and easing, so they move as one piece. The pan takes 800 ms and then rests for 1000 before
// the painting.
void MurkholmEndingScreen::panOver() {
    double fromScene = sceneImage->x(), fromFilm = screenPlayer->graphic->x();
    auto scene = std::make_unique<gw::Tween>(0.8, gw::Ease::QuadInOut);
    scene->fromTo([this](double x) { sceneImage->setX(x); }, fromScene, -600);
    auto film = std::make_unique<gw::Tween>(0.8, gw::Ease::QuadInOut);
    film->fromTo([this](double x) { screenPlayer->graphic->setX(x); }, fromFilm, 1665);
    addTween(std::move(scene));
    addTween(std::move(film));
    after(1800, [this] { showPainting(); });
}

void MurkholmEndingScreen::showPainting() {
    // Takes the slide, film, bar and wipe off the display before the portrait is added.
    graphic.removeChildren();
    OruGameStats::updateAchievements(true);
    paintingImage = image("painting", "painting");
    faceImage = image("painting", "face1");
    _face = 1;
    for (gw::Image* img : {paintingImage.get(), faceImage.get()}) {
        img->setSize(1800, 1960);
        img->setPosition(-900, -360);
        graphic.addChild(img);
        // Painting and face get identical tweens, so the face stays in its place on the portrait.
        auto zoom = std::make_unique<gw::Tween>(3.63, gw::Ease::QuadInOut);
        zoom->fromTo(
            [img](double t) {
                // The left edge is minus half the width at every t, which keeps the picture
                // centred: at t 0.5 it is 1540.5 wide at x -770.25. Meanwhile the view goes from
                // the picture's top edge to near its bottom.
                img->setPosition(-900 + (-640.5 + 900) * t, -360 + (-1000 + 360) * t);
                img->setSize(1800 + (1281 - 1800) * t, 1960 + (1395 - 1960) * t);
            },
            0, 1);
        addTween(std::move(zoom));
    }
    // These delays all count from the painting's appearance. The zoom ends at 3630 ms, so the last
    // face comes up on a still picture.
    after(3000, [this] { setFace(2); });
    after(3800, [this] { setFace(3); });
    after(4200, [this] { setFace(4); });
    after(6000, [this] { endEnding(); });
}

void MurkholmEndingScreen::setFace(int face) {
    _face = face;
    if (faceImage)
        faceImage->setTexture(TextureManager::getTextureByName("painting", "face" + std::to_string(face)));
}

void MurkholmEndingScreen::endEnding() {
    endFilm(0, 0);
}
