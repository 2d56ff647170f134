#pragma once

#include "platform/display/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

// One hidden runtime window, its GL context and a renderer for every test of a suite, on the manual clock.
class OffscreenGlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gw::RuntimeOptions o;
        o.width = 64;
        o.height = 64;
        o.manualClock = true;
        ASSERT_TRUE(gw::Runtime::init(o));
        renderer = new gw::Renderer();
        ASSERT_TRUE(renderer->init());
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
        gw::Runtime::shutdown();
    }

    static inline gw::Renderer* renderer = nullptr;
};
