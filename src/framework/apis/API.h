#pragma once

#include <functional>
#include <memory>

class AbstractAPI;
class AbstractAchievements;
class AbstractHighscores;
class AbstractCloudSaves;

// The online services in use. The rest of the game reads only these slots; an empty slot is a service that is
// not available, or not yet (they are filled once a login has signed in and loaded the achievements).
class API {
public:
    using LoginCallback = std::function<void(bool)>;

    static inline std::shared_ptr<AbstractAPI> api;
    // Starts a login and returns true, or returns false when one is already under way.
    static inline std::function<bool(LoginCallback)> loginMethod;
    static inline std::function<void()> logoutMethod;
    static inline std::shared_ptr<AbstractAchievements> achievements;
    static inline std::shared_ptr<AbstractHighscores> highscores;
    static inline std::shared_ptr<AbstractCloudSaves> cloudSaves;

    static void reset();
};
