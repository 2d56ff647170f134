/*
 * Plays the credits film under a flickering picture and two frame bars, then wipes to the next
 * screen. The film's end, a tap, a click and the confirm control all lead to onFinishCredits,
 * where _finished lets only the first of them start the wipe. enterStart stacks the layers from
 * the back to the front and connects the stage's input, which exitStart disconnects again. update
 * does the work of a menu frame itself, with the flicker added, and does not go through
 * updateMenu.
 */
#include "game/screens/MurkholmCreditsScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/hud/Iris.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

namespace {

constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";

std::unique_ptr<gw::Image> image(const std::string& texture) {
    return std::make_unique<gw::Image>(TextureManager::getTextureByName("credits", texture));
}

} // namespace

MurkholmCreditsScreen::MurkholmCreditsScreen() = default;

// The pictures are owned here while the display list holds plain pointers to them, so they leave
// it before they are destroyed.
MurkholmCreditsScreen::~MurkholmCreditsScreen() {
    for (auto* img : {_background.get(), flicker.get(), frameTop.get(), frameBot.get()})
        if (img) img->removeFromParent();
}

void MurkholmCreditsScreen::load() {
    addAtlasToAdd("credits", "screens/credits/credits", {"crd"});
    addAtlasToLoad("credits");
    // Asked for only when no earlier screen has left it loaded.
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
    IrisScreen::load();
}

void MurkholmCreditsScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    _background = image("crd2");
    _background->setSize(3000, 2000);
    // Centred on the origin: x runs from -1500 to 1500 and y from -1000 to 1000.
    _background->setPosition(-1500, -1000);
    graphic.addChild(_background.get());

    screenPlayer = std::make_unique<KavuPlayer>("screens/credits/credits.amf", "credits", "crd");
    screenPlayer->addFrameListener([this](const std::string&) { onFinishCredits(); }, END_FRAME);
    screenPlayer->setLooping(KavuPlayer::LOOPING_NONE);
    screenPlayer->gotoAndStop(1, "skip");
    const gw::Rectangle& view = ResizableStage::viewport;
    const gw::Rectangle& design = ResizableStage::minArea;
    // Moves the skip button down into the room a tall window has below the design area, less a
    // margin of 30. With the view ending at 700 and the design at 600 it moves by 70; with the
    // view ending at 620 the result is -10 and it stays put.
    double below = (view.y + view.height) - (design.y + design.height) - 30;
    screenPlayer->setTransform(gw::Matrix::compose(0, below > 0 ? below : 0, 1, 1, 0, 0, 0), "skipBtn");
    screenPlayer->gotoAndPlay(1);
    screenPlayer->render();
    graphic.addChild(screenPlayer->graphic);

    flicker = image("flicker");
    flicker->setPosition(view.x, view.y);
    flicker->setSize(view.width, view.height);
    graphic.addChild(flicker.get());
    frameTop = image("flickerBar1");
    frameTop->setSize(view.width, frameTop->height());
    frameTop->setScaleY(2);
    frameTop->setPosition(view.x, view.y);
    graphic.addChild(frameTop.get());
    frameBot = image("flickerBar1");
    frameBot->setSize(view.width, frameBot->height());
    // The negative scale flips the bar, so it reaches upwards from the bottom edge of the view,
    // mirroring the top one.
    frameBot->setScaleY(-2);
    frameBot->setPosition(view.x, view.y + view.height);
    graphic.addChild(frameBot.get());

    gw::Stage& stage = gw::Runtime::stage();
    _touchSlot = stage.touchBegin.add([this](gw::TouchEvent&) { onTouch(); });
    _mouseSlot = stage.mouseDown.add([this](gw::PointerEvent&) { onTouch(); });
    if (auto& display = ControlManager::kavuControlDisplay)
        display->add(screenPlayer.get(), "skipBtn.key", &OruController::controller().next);

    createIris("credits");
    if (iris) iris->setRadius(0);
    // The screen stays covered for half a second and is fully open after 1.1 seconds.
    irisIn(0, 0, 0.5);
}

void MurkholmCreditsScreen::exitStart(AbstractScreen* newScreen) {
    IrisScreen::exitStart(newScreen);
    _touchSlot.disconnect();
    _mouseSlot.disconnect();
}

void MurkholmCreditsScreen::onTouch() {
    // One tap may arrive both as a touch and as a mouse press; the first starts the wipe, so the
    // second stops here and the sound plays once.
    if (irisingOut || isPaused || !isRunning) return;
    if (Audio::sfx) Audio::sfx->playShortAudioFile(SOUND_CONFIRM);
    onFinishCredits();
}

void MurkholmCreditsScreen::onFinishCredits() {
    if (!screenPlayer) return;
    // The end listener goes before the jump, so that moving the film cannot call this method
    // again.
    screenPlayer->addFrameListener(nullptr, END_FRAME);
    screenPlayer->gotoAndStop(LAST_FRAME);
    if (_finished) return;
    _finished = true;
    // A caller can set nextScreenMaker to choose what follows; otherwise it is the tutorial.
    irisOut(nextScreenMaker ? nextScreenMaker() : std::make_unique<MurkholmTutorialScreen>(), 0, 0);
}

void MurkholmCreditsScreen::update() {
    if (!isRunning) return;
    KavuPlayerController::timeStep();
    if (screenPlayer) {
        screenPlayer->enabled = !isPaused;
        screenPlayer->render();
    }
    if (!isPaused) {
        // Counts 2 per update when targeting 30 fps and 1 otherwise, so the flicker steps on every
        // update or on every second one and keeps its pace at 60 fps.
        updateCount += OruConfig::TARGETING_30_FPS ? 2 : 1;
        if (updateCount >= 2) {
            updateCount = 0;
            // Runs from 1 to 6 and back to 1 (6 % 6 + 1), matching flickerBar1 to flickerBar6. The
            // flicker picture toggles on 2, 4 and 6.
            frameCount = frameCount % 6 + 1;
            if (frameCount % 2 == 0 && flicker) flicker->setVisible(!flicker->visible());
            auto bar = TextureManager::getTextureByName("credits", "flickerBar" + std::to_string(frameCount));
            if (frameTop) frameTop->setTexture(bar);
            if (frameBot) frameBot->setTexture(bar);
        }
    }
    OruController& c = OruController::controller();
    // Confirm is tested before quit and wins when both come in one frame. Quit also needs back and
    // achievs to be up and unchanged for longer than GUARD_TIME; its release is tested last, so it
    // is not consumed while those conditions fail.
    if (!irisingOut && !isPaused) {
        if (c.next.consumeJustOn()) {
            if (Audio::sfx) Audio::sfx->playShortAudioFile(SOUND_CONFIRM);
            onFinishCredits();
        } else if (!c.back.on() && !c.achievs.on() && c.back.timeSinceChange > OruController::GUARD_TIME &&
                   c.achievs.timeSinceChange > OruController::GUARD_TIME && c.quit.consumeJustOff()) {
            // On the release: the quit page takes a release of quit as its yes.
            showQuit();
        }
    }
    updatePause();
    ControlManager::update();
    // Comes last, after everything above has read this frame's presses and releases.
    c.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}
