/*
 * Keeps the choice between throwing and logging in the engine's state, and writes the log entry
 * for failures that are not thrown.
 */
#include "ui/framework/tween/QuilTweenFail.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::ui {

namespace {

// Logging is the default until SetThrows asks for more.
struct FailMode {
    bool throws = false;
};

}  // namespace

bool QuilTweenFail::Throws() {
    return Engine::State<FailMode>().throws;
}

void QuilTweenFail::SetThrows(bool throws) {
    Engine::State<FailMode>().throws = throws;
}

void QuilTweenFail::Write(const std::exception& error, const Component* context) {
    // The node's path tells which object in the scene failed.
    const std::string where = context ? " (" + context->GetNode()->Path() + ")" : "";
    Log::Write(LogLevel::Exception, error.what() + where);
}

}  // namespace veltrix::ui
