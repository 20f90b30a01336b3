/*
 * Turns lifecycle, update and trigger callbacks into "label.event" lines appended to a journal.
 * Recorders built with the same journal write into one list, so its order shows how callbacks of
 * different objects interleave.
 */
#pragma once
// A recording stand-in: a component that writes every callback it receives to a shared
// journal, so lifecycle tests can compare the order of events.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // The journal must not be null, because note() uses it unchecked. The order is fixed here for
    // the recorder's whole life and handed to the engine by updateOrder().
    Recorder(std::shared_ptr<Journal> journal, std::string label, int order = 0)
        : journal_(std::move(journal)), label_(std::move(label)), order_(order) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (recordUpdates) note("update");
    }
    void lateUpdate() override {
        if (recordUpdates) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTriggerEnter(engine::Collider&) override { note("enter"); }
    void onTriggerStay(engine::Collider&) override {
        if (recordStays) note("stay");
    }
    void onTriggerExit(engine::Collider&) override { note("exit"); }
    int updateOrder() const override { return order_; }

    bool recordUpdates = true;
    // Stays are left out unless a test asks for them, whereas updates are recorded unless switched
    // off.
    bool recordStays = false;

private:
    // A recorder labelled "A" writes "A.awake" for its awake.
    void note(const char* what) { journal_->push_back(label_ + "." + what); }
    std::shared_ptr<Journal> journal_;
    std::string label_;
    int order_;
};

}  // namespace testing_support
