/*
 * Sends real HTTP requests to a running Server and checks its speech, embedding and chat replies.
 * The fixture turns the engine's coroutine-based Fetch into a plain call: Send stores the reply,
 * and Exchange steps the engine until it is there. Post, Ask and Prompt build on Exchange to wrap
 * and unwrap JSON. The chat tests feed the output of one request into the text of the next,
 * because the server is expected to remember nothing in between.
 */
#include "standins/server/server.h"

#include <numeric>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/audio/codec.h"
#include "platform/audio/resampler.h"
#include "platform/net/http.h"
#include "standins/speech/synthesis.h"
#include "support/test_engine.h"

namespace standins {
namespace {

using namespace platform;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Each test gets its own server, engine and sender, since googletest builds a new fixture object
// for every test.
class ServerTest : public testing::Test {
 protected:
  // The request is taken by value so that the coroutine keeps its own copy while it is suspended.
  // The reply goes out through the pointer, whose target must outlive the coroutine.
  static Routine Send(HttpRequest request, std::optional<HttpReply>* reply) {
    *reply = co_await Fetch(request);
  }

  // Runs Send on the sender and steps the engine until the reply has arrived or the limit of 200
  // is used up. In the latter case the expectation fails and value() then throws, which ends the
  // test instead of handing back an empty reply.
  HttpReply Exchange(HttpRequest request) {
    std::optional<HttpReply> reply;
    sender.Run(Send(std::move(request), &reply));
    EXPECT_TRUE(engine.Until([&] { return reply.has_value(); }, 200));
    return reply.value();
  }

  // A body that is not JSON makes parse throw, so a refused request with a plain text body shows
  // up here as an exception.
  json Post(const std::string& url, const json& body) {
    return json::parse(Exchange(PostRequest(url, "application/json", body.dump(), 60)).body);
  }

  std::string Ask(const std::string& system, const std::string& question) {
    return Post(server.ChatUrl(), {{{"role", "system"}, {"content", system}},
                                   {{"role", "user"}, {"content", question}}})["reply"];
  }

  // json::array spells out that this is a list. A braced list with a single element can otherwise
  // be taken for the element itself, and the server would get an object instead of a list of one
  // message.
  std::string Prompt(const std::string& prompt) {
    return Post(server.ChatUrl(), json::array({{{"role", "user"}, {"content", prompt}}}))["reply"];
  }

  // Members are built in the order they are declared, so the engine exists before NewObject makes
  // the sender.
  Server server;
  testing_support::TestEngine engine;
  Component& sender = NewObject("Sender").Add<Component>();
};

TEST_F(ServerTest, RecognisesARecordingAtTheAppsRate) {
  const Clip speech = SpeakWithFlite("what do you like to eat");
  // The synthesised speech is brought to 10000 samples a second before it is sent, so recognition
  // is tried at that rate and not at the synthesiser's own.
  const Clip recording = MakeClip("", 10000, Resample(speech->Samples(), speech->Rate(), 10000));
  const HttpReply reply =
      Exchange(PostRequest(server.SpeechUrl() + "/recog/", "audio/wav", EncodeWav(*recording), 180));
  EXPECT_EQ(reply.body, R"({"text":"what do you like to eat"})");
}

TEST_F(ServerTest, SpeaksEveryScriptAsMp3) {
  // The last language is a relative path and no language code, and it must still bring back
  // speech.
  const std::pair<const char*, const char*> cases[] = {{"en", "Hello friend"},
                                                       {"ru", "Привет, друг"},
                                                       {"zh-cn", "你好朋友"},
                                                       {"ar", "مرحبا يا صديقي"},
                                                       {"../x", "Hello friend"}};
  for (const auto& [language, text] : cases) {
    const std::string query =
        "/co_tts/?text=" + EscapeUrl(text) + "&language=" + EscapeUrl(language) + "&format=mp3";
    const Clip speech = DecodeMp3(Exchange(GetRequest(server.SpeechUrl() + query, 60)).body);
    // Stops here when decoding gave no clip, because the next lines dereference it.
    ASSERT_TRUE(speech) << language;
    // The bounds are wide on purpose: a length from 0.5 to 2.5 and a peak from 0.55 to 0.85 suit
    // all five voices and texts.
    EXPECT_NEAR(speech->Length(), 1.5, 1) << language;
    EXPECT_NEAR(PeakOf(speech->Samples()), 0.7, 0.15) << language;
  }
}

TEST_F(ServerTest, EmbedsRelatedTextsCloseTogether) {
  const auto embed = [&](const char* text) -> std::vector<double> {
    return Post(server.EmbeddingsUrl(), {{"input", text}})["embedding"];
  };
  const auto dot = [](const auto& a, const auto& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
  };
  // The question is spelt "favorite" and the statement below "favourite", so the high score also
  // needs the two spellings to be close.
  const std::vector<double> question = embed("What's my favorite color?"), nothing = embed("");
  ASSERT_EQ(question.size(), 256u);
  // A vector's product with itself is its squared length. Since it is 1, the plain products below
  // are cosines. The empty text must give a unit vector too, not zeros.
  EXPECT_NEAR(dot(question, question), 1, 1e-9);
  EXPECT_NEAR(dot(nothing, nothing), 1, 1e-9);
  EXPECT_GT(dot(question, embed("my favourite colour is blue")), 0.7);
  EXPECT_LT(dot(question, embed("tell me a joke")), 0.3);
}

TEST_F(ServerTest, ChatKnowsOnlyWhatTheRequestSays) {
  EXPECT_THAT(Ask("", "My favorite color is blue!"), HasSubstr("blue"));
  // The colour told in the request before must be forgotten, as this request does not repeat it.
  EXPECT_THAT(Ask("", "what is my favourite colour?"), Not(HasSubstr("blue")));
  // Among the memories the user's later line wins, blue over red, and the assistant's green is not
  // taken for the user's.
  EXPECT_THAT(Ask("Below are the chat memories of the user:\nuser:my favourite colour is red\nuser:my "
                  "favourite colour is "
                  "blue\nassistant:My favourite colour is green\nMemory End here.\n",
                  "what is my favourite colour?"),
              HasSubstr("is blue"));
  // The summary is pasted into the next system text, so what the server writes as a summary must
  // be something it can also read as one.
  const std::string summary = Prompt(
      R"(Your task is to extract relevant information. chat list:[{"role":"user","content":"my name is Mia"}].)");
  EXPECT_THAT(Ask("The following is a summary of the chat history : " + summary, "do you remember my name"),
              HasSubstr("Mia"));
  // A name is heard anywhere in a line, in the memories and in a summary.
  EXPECT_THAT(Ask("Below are the chat memories of the user:\nuser:Hello! My name is Sam and I like red "
                  "apples\nMemory End here.\n",
                  "what is my name?"),
              HasSubstr("Sam"));
  const std::string pets = Prompt(
      R"(Your task is to extract relevant information. chat list:[{"role":"user","content":"I have a dog called Rex and a cat"}].)");
  EXPECT_THAT(Ask("The following is a summary of the chat history : " + pets, "what's my dog called?"),
              HasSubstr("Rex"));
  EXPECT_THAT(Ask("", "my address is one high street"), Not(HasSubstr("high street")));
  // The rating must be the bare digit with nothing around it, and both ways of giving a name must
  // score the same.
  EXPECT_EQ(Prompt("### Text:\r\nmy name is Mia\r\n\r\n### Rating: "), "7");
  EXPECT_EQ(Prompt("### Text:\r\nhi, I'm Mia\r\n\r\n### Rating: "), "7");
  EXPECT_THAT(Prompt(R"(Conversation:[{"role":"user","content":"I love volcanoes"}] What insights?)"),
              HasSubstr("volcanoes"));
}

TEST_F(ServerTest, RefusesRubbish) {
  // Each address gets an empty body, a JSON text that is cut short, a list holding a number, and
  // an object whose input is no text. All twelve must end in status 400.
  for (const std::string& url : {server.ChatUrl(), server.EmbeddingsUrl(), server.SpeechUrl() + "/recog/"}) {
    for (const char* body : {"", "{", "[1]", R"({"input":5})"}) {
      EXPECT_EQ(Exchange(PostRequest(url, "application/json", body, 60)).status, 400) << url << body;
    }
  }
}

TEST_F(ServerTest, RefusesWhatItsSizeLimitWouldNotHold) {
  const std::pair<const char*, const char*> headers[] = {
      {"Transfer-Encoding", "chunked"}, {"Content-Encoding", "identity"}, {"Range", "bytes=0-,0-"}};
  for (const auto& [name, value] : headers) {
    // The body is well formed, so a refusal can only come from the one header added. Any
    // unsuccessful reply will do; no particular status is asked for.
    HttpRequest request = PostRequest(server.EmbeddingsUrl(), "application/json", R"({"input":"hi"})", 60);
    request.headers.emplace_back(name, value);
    EXPECT_FALSE(Exchange(request).Ok()) << name;
  }
}

}  // namespace
}  // namespace standins
