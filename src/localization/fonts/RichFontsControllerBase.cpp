#include "localization/fonts/RichFontsControllerBase.h"

#include "engine/scene/Engine.h"

namespace veltrix::localization {

namespace {

struct CurrentFonts {
    Ref<RichFontsControllerBase> instance;
};

}  // namespace

RichFontsControllerBase* RichFontsControllerBase::Instance() {
    return Engine::State<CurrentFonts>().instance;
}

void RichFontsControllerBase::BecomeInstance() {
    Engine::State<CurrentFonts>().instance = this;
}

}  // namespace veltrix::localization
