/*
 * Runs OruGameMob with the mobile profile; runBuild's result is the exit code.
 */
#include "common/RunBuild.h"
#include "game/OruGameMob.h"

int main(int argc, char** argv) {
    return runBuild<OruGameMob>(BuildProfile::MOBILE, argc, argv);
}
