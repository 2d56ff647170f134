/*
 * Submitting a score throws unless a concrete service overrides it, while showing the board
 * quietly does nothing.
 */
#include "framework/apis/AbstractHighscores.h"

#include <stdexcept>

gw::Signal<bool>& AbstractHighscores::submitHighscore(int, const std::string&) {
    throw std::logic_error("[AbstractHighscores.submitHighscore] Abstract implementation");
}

void AbstractHighscores::showHighscores(const std::string&) {}
