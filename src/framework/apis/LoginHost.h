#pragma once

// What the login orchestration asks of the application object that owns it (GameBase).
class LoginHost {
public:
    virtual ~LoginHost() = default;

    // Registers the game's achievements on the service about to be loaded
    // (APILogin::registeringAchievements).
    virtual void createAchievements() = 0;
    // The achievements load's result. An implementation calls APILogin::completeLoad first, which fills the
    // API slots and reports to the login's callback.
    virtual void onLoadAchievements(bool success) = 0;
};
