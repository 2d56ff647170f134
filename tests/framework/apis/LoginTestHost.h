#pragma once

#include "framework/apis/APILogin.h"
#include "framework/apis/AbstractAPI.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/LoginHost.h"

#include <string>
#include <vector>

// An application object as far as the login goes: registers two achievements and notes each hook.
class LoginTestHost : public LoginHost {
public:
    APILogin login{*this};
    std::vector<std::string> events;

    void createAchievements() override {
        events.push_back(API::achievements ? "create (slots filled)" : "create (slots empty)");
        if (auto* target = login.registeringAchievements()) {
            target->addAchievement("first", "id1");
            target->addAchievement("second", "id2");
        }
    }
    void onLoadAchievements(bool success) override {
        login.completeLoad(success);
        events.push_back(success ? "loaded" : "load failed");
    }
};

// An account service whose sign-in answers only when the test says so.
class ManualAPI : public AbstractAPI {
public:
    int logins = 0;
    void login() override { ++logins; }
    void answer(bool result) {
        _isLoggedIn = result;
        onLogin.dispatch(result);
    }
};
