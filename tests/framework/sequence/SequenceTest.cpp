/*
 * Checks how a Sequence moves on when its steps call nextStep() themselves, and how a
 * ConditionalStep decides whether to run. The steps are lambdas that append to a local log, so the
 * order of nested calls can be read back, while currentStepID shows how far the sequence has come.
 * Conditions ask Flags objects for named booleans, and the table test collects those reads to show
 * where evaluation stops. That test calls applyStep() on a step outside a sequence.
 */
#include "framework/sequence/Sequence.h"
#include "framework/sequence/ConditionalStep.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
// Answers properties from a map and records every read, so short-circuiting shows.
struct Flags : NamedProperties {
    std::map<std::string, bool> values;
    // Not owned; null turns recording off. Several Flags may point at one vector, which then holds
    // the reads of all of them in the order they happened.
    mutable std::vector<std::string>* reads = nullptr;
    bool booleanProperty(std::string_view name) const override {
        if (reads) reads->emplace_back(name);
        auto it = values.find(std::string(name));
        // A name missing from the map reads as false, so a condition starts out unmet without an
        // entry.
        return it != values.end() && it->second;
    }
};
} // namespace

TEST(Sequence, PlainStepsCallingNextStepRunNestedAndCodeAfterTheCallRunsLast) {
    Sequence seq;
    std::vector<std::string> log;
    seq.addStep(std::make_unique<Step>([&] {
        log.push_back("1");
        // Steps 2 and 3 run inside this call, which is why "after 1" is logged behind "3".
        seq.nextStep();
        log.push_back("after 1");
    }));
    seq.addStep(std::make_unique<Step>([&] {
        log.push_back("2");
        seq.nextStep();
    }));
    seq.addStep(std::make_unique<Step>([&] {
        log.push_back("3");
        seq.nextStep();
    }));
    seq.nextStep();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "after 1"}));
    // The ID counts from 0 and ends one past the last step, here 3 for three steps.
    EXPECT_EQ(seq.currentStepID, 3);
    seq.nextStep(); // past the end: nothing
    EXPECT_EQ(seq.currentStepID, 3);
}

TEST(Sequence, EmptySequenceDoesNothing) {
    Sequence seq;
    seq.nextStep();
    EXPECT_EQ(seq.currentStepID, 0);
}

TEST(Sequence, FailedConditionalStepInsideANestedCallIsTriedAgainLater) {
    Sequence seq;
    Flags flags;
    std::vector<std::string> log;
    seq.addStep(std::make_unique<Step>([&] {
        log.push_back("1");
        // Reaches the conditional step while "ready" is unset: it declines, the call returns, and
        // "after 1" follows without "2".
        seq.nextStep();
        log.push_back("after 1");
    }));
    seq.addStep(std::make_unique<ConditionalStep>(
        [&] {
            log.push_back("2");
            seq.nextStep();
        },
        std::vector<const NamedProperties*>{&flags}, std::vector<std::vector<std::string>>{{"ready"}}));
    seq.addStep(std::make_unique<Step>([&] { log.push_back("3"); }));

    seq.nextStep();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "after 1"}));
    // The ID stays on the declined step, index 1, so a later nextStep() tests the same condition
    // again instead of skipping it.
    EXPECT_EQ(seq.currentStepID, 1);
    seq.nextStep(); // still not ready
    EXPECT_EQ(seq.currentStepID, 1);
    flags.values["ready"] = true;
    // One outer call takes the ID from 1 to 3: step 2 now runs and its own nextStep() runs step 3.
    seq.nextStep();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "after 1", "2", "3"}));
    EXPECT_EQ(seq.currentStepID, 3);
}

TEST(ConditionalStep, ConditionTable) {
    struct Case {
        const char* name;
        int mode;
        std::vector<std::map<std::string, bool>> objects;
        // names[i] lists the properties asked of objects[i].
        std::vector<std::vector<std::string>> names;
        bool runs;
        // The exact reads expected, in order; a missing name shows where evaluation stopped early.
        std::vector<std::string> reads;
    };
    const std::vector<Case> cases = {
        {"and, no objects", ConditionalStep::MODE_AND, {}, {}, true, {}},
        {"or, no objects", ConditionalStep::MODE_OR, {}, {}, false, {}},
        {"and, all true",
         ConditionalStep::MODE_AND,
         {{{"a", true}, {"b", true}}},
         {{"a", "b"}},
         true,
         {"a", "b"}},
        {"and stops at the first false",
         ConditionalStep::MODE_AND,
         {{{"a", false}}, {{"b", true}}},
         {{"a"}, {"b"}},
         false,
         {"a"}},
        {"or stops at the first true",
         ConditionalStep::MODE_OR,
         {{{"a", true}}, {{"b", true}}},
         {{"a"}, {"b"}},
         true,
         {"a"}},
        {"or, all false",
         ConditionalStep::MODE_OR,
         {{{"a", false}}, {{"b", false}}},
         {{"a"}, {"b"}},
         false,
         {"a", "b"}},
        {"unknown mode never runs", 3, {{{"a", true}}}, {{"a"}}, false, {}},
    };
    for (const auto& c : cases) {
        // Sized in full before addresses are taken below: growing the vector later would leave the
        // pointers in objects dangling.
        std::vector<Flags> flags(c.objects.size());
        std::vector<std::string> reads;
        std::vector<const NamedProperties*> objects;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            flags[i].values = c.objects[i];
            flags[i].reads = &reads;
            objects.push_back(&flags[i]);
        }
        bool ran = false;
        ConditionalStep step([&] { ran = true; }, objects, c.names, c.mode);
        EXPECT_EQ(step.applyStep(), c.runs) << c.name;
        EXPECT_EQ(ran, c.runs) << c.name;
        EXPECT_EQ(reads, c.reads) << c.name;
    }
}
