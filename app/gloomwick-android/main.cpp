/*
 * Runs OruGameMobAnd with the Android profile; runBuild's result is the exit code.
 */
#include "common/RunBuild.h"
#include "game/OruGameMobAnd.h"

int main(int argc, char** argv) {
    return runBuild<OruGameMobAnd>(BuildProfile::ANDROID, argc, argv);
}
