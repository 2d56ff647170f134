/*
 * Runs OruGame with the desktop profile; runBuild's result is the exit code.
 */
#include "common/RunBuild.h"
#include "game/OruGame.h"

int main(int argc, char** argv) {
    return runBuild<OruGame>(BuildProfile::DESKTOP, argc, argv);
}
