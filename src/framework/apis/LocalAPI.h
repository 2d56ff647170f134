#pragma once

#include "framework/apis/AbstractAPI.h"

// The offline account: never signed in.
class LocalAPI : public AbstractAPI {
public:
    void login() override;
};
