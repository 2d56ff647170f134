/*
 * Checks the controller's table of controls and the two guards that tell whether the menu controls
 * have been idle long enough. Time passes only through frame(), so a test sets control values,
 * lets chosen numbers of seconds go by and asks the guards in between.
 */
#include "game/controls/OruController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A fresh instance per test: the shared one carries state between tests.
class Controller : public OruController {
public:
    void frame(double seconds = 1.0 / 60.0) { reset(seconds, 0); }
};
} // namespace

TEST(OruControllerControls, NineteenControlsInRegistrationOrderWithTheirKindsAndSimpleTypes) {
    Controller c;
    struct Expect {
        const char* name;
        bool button;
        const char* simple;
    };
    // Compared by index, so moving a control in the registration breaks this test as much as
    // renaming one.
    const std::vector<Expect> table = {
        {"left", true, ""},        {"right", true, ""},         {"up", true, ""},
        {"down", true, ""},        {"moveX", false, ""},        {"moveY", false, ""},
        {"possess", true, "next"}, {"unpossess", true, "back"}, {"action1", true, "next"},
        {"action2", true, "next"}, {"action3", true, "next"},   {"next", true, "next"},
        {"back", true, "back"},    {"hiscores", true, ""},      {"options", true, ""},
        {"achievs", true, ""},     {"cheat", true, ""},         {"pause", true, "back"},
        {"quit", true, "back"},
    };
    ASSERT_EQ(c.features().size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(c.features()[i]->name, table[i].name);
        EXPECT_EQ(c.features()[i]->button, table[i].button);
        EXPECT_EQ(c.features()[i]->simpleType, table[i].simple);
        EXPECT_EQ(c.features()[i]->controller, &c);
    }
    EXPECT_TRUE(c.directionsDuringGameplay);
    // Two calls must give the same shared object, which the tests otherwise avoid.
    EXPECT_EQ(&OruController::controller(), &OruController::controller());
}

TEST(OruControllerGuards, AMenuControlThatChangedWithinTheGuardTimeOrIsHeldBlocksBack) {
    Controller c;
    // Nothing has been idle long enough at the start.
    EXPECT_FALSE(c.noHiscoresOptionsAchieves());
    // Just over the guard time of 0.3 s; before this frame the guards refuse although nothing was
    // pressed.
    c.frame(0.31);
    EXPECT_TRUE(c.noHiscoresOptionsAchieves());
    EXPECT_TRUE(c.noOptionsAchieves());

    // The button shared by back and hiscores, pressed and released 0.2 s later.
    c.back.setValue(1);
    c.hiscores.setValue(1);
    EXPECT_FALSE(c.noHiscoresOptionsAchieves());
    c.frame(0.2);
    c.back.setValue(0);
    c.hiscores.setValue(0);
    EXPECT_FALSE(c.noHiscoresOptionsAchieves()) << "hiscores changed less than 0.3 s ago";
    c.frame(0.2); // the release is the last change
    // The frame before starts the count at 0 and this one makes it 0.2, still under 0.3. The next
    // makes it 0.4 and the guard opens.
    c.frame(0.2);
    EXPECT_FALSE(c.noHiscoresOptionsAchieves());
    c.frame(0.2);
    EXPECT_TRUE(c.noHiscoresOptionsAchieves());

    // The narrower guard ignores hiscores, even held.
    c.hiscores.setValue(1);
    // A full second is far beyond the guard time, so what blocks the wide guard now is that
    // hiscores is still held.
    c.frame(1);
    EXPECT_FALSE(c.noHiscoresOptionsAchieves());
    EXPECT_TRUE(c.noOptionsAchieves());
    // Blocks the narrow guard at once, with no frame in between.
    c.achievs.setValue(1);
    EXPECT_FALSE(c.noOptionsAchieves());
}
