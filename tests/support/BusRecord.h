/*
 * Construction subscribes one handler to four game events and destruction takes them off again, so
 * raises of different events land in a single list whose order a test can compare.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/GameEventManager.h"

namespace testing_support {

// Notes the modal-state and HUD raises of the bus, in order, while it lives.
class BusRecord {
public:
    BusRecord() {
        Listen(game::GameEventManager::IsOnCanvasEvent(), "modal on");
        Listen(game::GameEventManager::IsOffCanvasEvent(), "modal off");
        Listen(game::GameEventManager::OnCommonCanvasEnableEvent(), "HUD shown");
        Listen(game::GameEventManager::OnCommonCanvasDisableEvent(), "HUD hidden");
    }
    ~BusRecord() {
        for (auto& [event, token] : subscriptions_) event->Unsubscribe(token);
    }
    // Handlers hold `this`, and a copy would unsubscribe the same tokens a second time.
    BusRecord(const BusRecord&) = delete;
    BusRecord& operator=(const BusRecord&) = delete;

    std::vector<std::string> seen;

private:
    void Listen(game::Action<>& event, const char* what) {
        // `what` is kept as a bare pointer, which holds because callers pass string literals.
        subscriptions_.emplace_back(&event, event.Subscribe([this, what] { seen.emplace_back(what); }));
    }
    std::vector<std::pair<game::Action<>*, game::Action<>::Token>> subscriptions_;
};

}  // namespace testing_support
