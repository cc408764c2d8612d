/*
 * Answers the app's requests for feedback, sample ads and their pictures with fixed or checked
 * data. An ad names its pictures by paths that a route further down serves, so the two have to
 * change together.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/image.h"
#include "standins/server/routes.h"

namespace standins {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr int kBadRequest = 400;

json SampleAd(const std::string& kind) {
  // The route lets through just "fullscreen" and "banner". A banner has its own id and no large
  // image.
  const bool is_banner = kind == "banner";
  return {{"id", is_banner ? 2 : 1},
          {"title", "A made-up app"},
          {"app_name", "Sample: Rocket Pals"},
          {"ad_type", kind},
          {"icon_url", "/media/rocket_pals_icon.png"},
          {"image_url", is_banner ? "" : "/media/rocket_pals.png"},
          {"image_half_url", ""},
          {"link_url", "https://example.org/apps/rocket-pals"},
          {"description", "This ad comes from the stand-in server."}};
}

void ServePicture(const Request& request, Response& response) {
  // The name can go into the path as it is, because the route's pattern admits only two names.
  const auto svg = platform::ReadAsset("promo/" + request.matches[1].str() + ".svg");
  const auto image = platform::Image::FromSvg(svg.value_or(""));
  response.set_content(image ? image->EncodePng() : "", "image/png");
}

void TakeFeedback(const Request& request, Response& response) {
  const json feedback = json::parse(request.body, nullptr, false);
  for (const char* field : {"app_id", "user_id", "content"}) {
    // A body that is not JSON parses to a discarded value, which contains no fields, so it is
    // refused here as well.
    if (feedback.contains(field) && feedback[field].is_string()) continue;
    response.status = kBadRequest;
    return;
  }
  // The checks above make this get and the subscripts valid. Of the content only the size is
  // logged.
  platform::LogInfo("The stand-in server received {} bytes of feedback for {}",
                    feedback["content"].get<std::string>().size(), feedback["app_id"].dump());
  response.set_content("{}", "application/json");
}

}  // namespace

void AddShellRoutes(httplib::Server& server) {
  server.Post(kFeedbackPath, TakeFeedback);
  server.Get("/api/ad/(fullscreen|banner)", [](const Request& request, Response& response) {
    response.set_content(SampleAd(request.matches[1]).dump(), "application/json");
  });
  server.Post(R"(/api/ad/\d+/click)",
              [](const Request&, Response& response) { response.set_content("{}", "application/json"); });
  // The group leaves out the ending: "/media/rocket_pals.png" is drawn from
  // "promo/rocket_pals.svg".
  server.Get(R"(/media/(rocket_pals|rocket_pals_icon)\.png)", ServePicture);
}

}  // namespace standins
