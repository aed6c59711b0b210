#include <nlohmann/json.hpp>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "server/Backend.h"

namespace veltrix::server {

namespace {

// Every version and every A/B group gets the same catalogue: the one that the game ships as its default.
Response AnswerWithCatalogue(const Request& request) {
    // A body that is no JSON names no version either.
    if (!engine::TryParseJson(AsText(request.body)).contains("app_version"))
        return Response::Text("missing app_version", 400);
    const std::optional<std::string> catalogue = BuiltInAssets::ReadText("config/store_front.json");
    return catalogue ? Response::JsonText(*catalogue) : Response::Status(404);
}

}  // namespace

void AddStoreFrontRoutes(Backend& backend) {
    backend.router.Post("/store_front/config", AnswerWithCatalogue);
}

}  // namespace veltrix::server
