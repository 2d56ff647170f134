/*
 * Plays the retro ending as a film: startFilm writes the game's totals into it, starts it with the
 * iris and music, and stepFilm advances it until its complete listener ends the screen.
 */
#include "game/screens/retro/RetroEndingScreen.h"

#include "framework/audio/Audio.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "game/data/OruGameStats.h"
#include "game/screens/DigitDisplay.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"

// The length is 180 frames * 1000 / 30, which is 6000 ms.
RetroEndingScreen::RetroEndingScreen() : EndingFilmScreen("RetroEndingScreen", LENGTH_MS) {
    _musicToPrepare = {OruMusic::ENDING};
}

void RetroEndingScreen::load() {
    addAtlasToAdd("retroEnding", "screens/retroEnding/retroEnding", {"end"});
    addAtlasToLoad("retroEnding");
    addFileToRead(FILM);
    IrisScreen::load();
}

void RetroEndingScreen::setNumber(const std::string& name, int value, int digits) {
    if (screenPlayer) DigitDisplay::setNumber(*screenPlayer, name, value, digits);
}

void RetroEndingScreen::startFilm() {
    screenPlayer = std::make_unique<KavuPlayer>(FILM, "retroEnding", "end");
    if (screenPlayer->graphic) graphic.addChild(screenPlayer->graphic);
    screenPlayer->onlyRenderWhenDirty = false;
    screenPlayer->setLooping(KavuPlayer::LOOPING_NONE);
    // Both listeners are in place before gotoAndPlay starts the film.
    screenPlayer->addFrameListener([this](const std::string&) { onGhostsAppear(); }, GHOSTS_FRAME);
    screenPlayer->setCompleteListener([this] { endFilm(-250, -100); });
    screenPlayer->gotoAndPlay(1);
    // With two digits a total of 7 shows as 0 and 7.
    setNumber("scared.scared", OruGameStats::totalScared, 2);
    setNumber("jumper.jumped", OruGameStats::totalJumped, 2);
    screenPlayer->render();
    createIris("iris");
    irisIn(100, -100);
    if (Audio::music) Audio::music->playLongAudioID(OruMusic::ENDING, 1, 2, 2147483647, false);
}

void RetroEndingScreen::enterFinish(AbstractScreen* oldScreen) {
    EndingFilmScreen::enterFinish(oldScreen);
    // The film needs no live ghosts: onGhostsAppear works from the totals alone.
    GhostManager::instance().unload();
    GhostManager::instance().destroyGhosts();
}

void RetroEndingScreen::stepFilm() {
    KavuPlayerController::timeStep();
    if (screenPlayer) screenPlayer->render();
}

void RetroEndingScreen::onGhostsAppear() {
    // With two jumpers, ghosts 5, 4 and 3 are hidden and 2 and 1 stay; with five or more none is
    // hidden.
    for (int n = GHOSTS; n >= 1; --n)
        if (OruGameStats::totalJumped < n) screenPlayer->setVisible(false, "ghost" + std::to_string(n));
}
