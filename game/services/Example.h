#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Material for trying the pop-up service by hand: a message and three
// answers to pass to NotificationManager. It calls nothing itself.
class Example : public engine::Component {
public:
    // The text to show.
    std::string message;
    // Writes "On Yes" to the log.
    std::function<void()> yesAction = [] { engine::Log::Info("On Yes"); };
    // Writes "On No" to the log.
    std::function<void()> noAction = [] { engine::Log::Info("On No"); };
    // Does nothing.
    std::function<void()> emptyAction = [] {};

    static void Describe(engine::TypeBuilder<Example>& t);
};

}  // namespace game
