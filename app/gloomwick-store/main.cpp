/*
 * Runs OruGameMobAndPlay with the store profile; runBuild's result is the exit code.
 */
#include "common/RunBuild.h"
#include "game/OruGameMobAndPlay.h"

int main(int argc, char** argv) {
    return runBuild<OruGameMobAndPlay>(BuildProfile::STORE, argc, argv);
}
