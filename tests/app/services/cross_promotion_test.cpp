/*
 * Runs the promotion client against a real HTTP server on this machine and checks which ad it ends
 * up with. Launch installs a banner record, restarts the engine, starts a fresh client and returns
 * its ad once the work has settled. What the client stored survives the restart, so a later launch
 * can fall back on the cached ad.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "app/services/promo/quenra_ad_manager.h"
#include "platform/scene/worker.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;
using namespace testing;

class CrossPromotionTest : public Test {
 protected:
  CrossPromotionTest() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      // Answers run on the server's threads, while Launch changes the same fields on the test's.
      const std::lock_guard lock(mutex);
      requests.push_back(request.method + " " + request.target);
      const auto found = bodies.find(request.path);
      response.status = found == bodies.end() ? 404 : status;
      if (found != bodies.end()) response.body = found->second;
    };
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // listen_after_bind returns once the server has stopped, so stop must come before join.
  ~CrossPromotionTest() override {
    server.stop();
    thread.join();
  }

  // Starts the app anew against a server with this banner record, and gives the ad that it ends up with.
  AdData Launch(const std::string& record, int record_status = 200) {
    {
      const std::lock_guard lock(mutex);
      bodies["/api/ad/banner"] = record;
      status = record_status;
      requests.clear();
    }
    engine.Restart();
    failures.clear();
    client = NewObject("Client").Add<QuenraAdManager>();
    client->BaseUrl = address;
    client->isChild = true;
    client->defaultBannerAd = AdData{.app_name = "Built in"};
    client->OnAdFailed.Subscribe(*client, [this](const std::string& why) { failures.push_back(why); });
    client->Initialize();
    Settle();
    return *client->bannerAd;
  }
  void Settle() {
    // Three quiet frames in a row are needed, because handling a reply in one frame can start the
    // next download. The short sleep gives the workers real time.
    for (int quiet_frames = 0; quiet_frames < 3; engine.Frames()) {
      quiet_frames = OutstandingWork::Any() ? 0 : quiet_frames + 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::mutex mutex;
  std::map<std::string, std::string> bodies{{"/a.png", Image(3, 2).EncodePng()}, {"/broken.png", "\x89PNG"}};
  int status = 200;
  std::vector<std::string> requests, failures;
  httplib::Server server;
  std::thread thread;
  std::string address;
  testing_support::TestEngine engine;
  Handle<QuenraAdManager> client;
};

constexpr char kGood[] =
    R"({"id":7,"app_name":"Good","icon_url":"/a.png","image_half_url":"/a.png","new":1})";

TEST_F(CrossPromotionTest, ABadReplyKeepsTheCachedOrTheBuiltInAd) {
  EXPECT_EQ(Launch(kGood, 500).app_name, "Built in");
  EXPECT_THAT(failures, Contains(StartsWith("Failed to load Banner ad: ")));
  EXPECT_EQ(Launch(kGood).app_name, "Good");

  // The ad cached by the launch above must survive each of these, pictures included; the empty
  // body has a message of its own.
  for (const char* body : {"", "null", "[]", "{\"id\":", R"({"app_name":5})"}) {
    const AdData ad = Launch(body);
    EXPECT_EQ(ad.app_name, "Good") << body;
    ASSERT_TRUE(ad.iconTexture && ad.imageTexture) << body;
    EXPECT_EQ(ad.imageTexture->Size(), Vec2(3, 2));
    EXPECT_THAT(failures,
                Contains(StartsWith(*body ? "JSON parse exception: " : "downloadHandler text is empty")));
  }
}

TEST_F(CrossPromotionTest, AnotherAdsPictureNeverStandsInForOneThatFailed) {
  Launch(kGood);
  // From here on the server's icon cannot be decoded, so the icon in the last launch has to come
  // from the file cached for kGood.
  bodies["/a.png"] = "gone bad";
  const AdData fresh = Launch(R"({"app_name":"Other","icon_url":"/a.png","image_url":"/broken.png"})");
  EXPECT_EQ(fresh.app_name, "Other");
  EXPECT_FALSE(fresh.iconTexture || fresh.imageTexture);

  const AdData cached = Launch("");
  EXPECT_EQ(cached.app_name, "Other");
  EXPECT_TRUE(cached.iconTexture);  // It has the same path as before.
  EXPECT_FALSE(cached.imageTexture);
}

TEST_F(CrossPromotionTest, APicturePathCannotLeadToAnotherHost) {
  // Appended to the base address, the @ would turn what stands before it into user information and
  // what follows into the host. That host is this same server, so a request that got through would
  // be recorded.
  const std::string elsewhere = "@" + address.substr(std::strlen("http://")) + "/a.png";
  EXPECT_FALSE(Launch(R"({"icon_url":")" + elsewhere + "\"}").iconTexture);
  EXPECT_THAT(requests, Not(Contains("GET /a.png")));
}

TEST_F(CrossPromotionTest, AnAdForThisAppIsTakenOnlyTheFifthTime) {
  // The link leads to this app itself, so the record is refused and asked for again four times;
  // the fifth reply is taken as it is.
  EXPECT_EQ(Launch(R"({"id":3,"link_url":"market://details?id=org.example.dinocompanion"})").id, 3);
  EXPECT_THAT(requests, Contains("GET /api/ad/banner?for_kids=true").Times(5));
}

TEST_F(CrossPromotionTest, OnlyClicksWithAPositiveIdAreReported) {
  Launch(kGood);
  // "1/../x" begins with a digit but is no number, so it must not end up in the request's path.
  for (const char* id : {"0", "abc", "-3", "1/../x", "", "17"}) client->SendAdClick(id);
  Settle();
  EXPECT_THAT(requests, Contains(StartsWith("POST")).Times(1));
  EXPECT_EQ(requests.back(), "POST /api/ad/17/click");
}

}  // namespace
}  // namespace app
