/*
 * Runs WebClient against a small server on the local machine that plays back prepared replies and
 * records the requests it gets. Await turns the client's callback into a return value by pumping
 * the client and the completions until the answer is in. DownloadFile needs no such pumping and
 * reports failure by throwing.
 */
#include "engine/io/web_client.h"

#include <gmock/gmock.h>

#include "engine/core/completions.h"
#include "engine/io/resources.h"
#include "support/engine/folders.h"
#include "support/engine/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebClientTest : public testing::Test {
 protected:
  // The callback writes to a local variable, so this must not return before the answer has come.
  // Send may not answer inside its own call; the answer takes a round of Poll and then Deliver.
  WebResponse Await(const WebRequest& request) {
    std::optional<WebResponse> answer;
    web.Send({}, request, [&](const WebResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the call";
    while (!answer) {
      web.WaitForNews(0.1f);
      web.Poll();
      completions.Deliver();
    }
    return *answer;
  }

  Completions completions;
  WebClient web;
};

TEST_F(WebClientTest, GetsTheBodyThroughARedirect) {
  // The replies are served in order: the first request gets the redirect, the second, to /new,
  // gets the body.
  const LoopbackServer server(std::deque{LoopbackServer::Reply("", 302, "Location: /new\r\n"),
                                         LoopbackServer::Reply("hello")});
  const WebResponse response = Await({server.url("/old")});
  EXPECT_TRUE(response.succeeded()) << response.error;
  EXPECT_EQ(response.text, "hello");
  EXPECT_THAT(server.requests(), ElementsAre("GET /old", "GET /new"));
}

TEST_F(WebClientTest, HeadAsksForNoBody) {
  const LoopbackServer server(LoopbackServer::Reply("", 204));
  const WebResponse response = Await({server.url(), WebRequest::Method::Head});
  EXPECT_TRUE(response.succeeded()) << response.error;
  EXPECT_EQ(response.status, 204);
  EXPECT_THAT(server.requests(), ElementsAre("HEAD /"));
}

TEST_F(WebClientTest, AWrongReplyFailsWithItsReason) {
  // With a limit of 100, the 101 bytes of the second case are one too many. The fourth promises 50
  // bytes and ends after 7, so a closed connection must not pass for a complete body.
  const std::pair<std::string, const char*> cases[] = {
      {LoopbackServer::Reply("busy", 503), "503"},
      {LoopbackServer::Reply(std::string(101, 'x')), "longer than 100"},
      {LoopbackServer::Reply("", 302, "Location: ftp://127.0.0.1/\r\n"), "protocol"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off", "partial"},
      {"no HTTP at all", "protocol"}};
  for (const auto& [reply, reason] : cases) {
    const LoopbackServer server(reply);
    EXPECT_THAT(Await({.url = server.url(), .bodyLimit = 100}).error, HasSubstr(reason));
  }
}

TEST_F(WebClientTest, ASilentServerTimesOut) {
  const LoopbackServer server(LoopbackServer::Silence());
  EXPECT_THAT(Await({.url = server.url(), .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
}

TEST_F(WebClientTest, OnlyWebAddressesAreFetched) {
  EXPECT_FALSE(Await({""}).succeeded());
  EXPECT_FALSE(Await({"file:///proc/self/status"}).succeeded());
}

TEST_F(WebClientTest, NothingAnswersAnOwnerThatIsGone) {
  const LoopbackServer server(LoopbackServer::Reply("late"));
  // The temporary Tracked is gone at the end of this statement, so the request has lost its owner
  // before the client is next pumped. It is not even sent: the server sees only /kept.
  web.Get(Tracked(), server.url("/abandoned"), [](const WebResponse&) { ADD_FAILURE(); });
  Await({server.url("/kept")});
  EXPECT_THAT(server.requests(), ElementsAre("GET /kept"));
}

TEST_F(WebClientTest, AFailedDownloadThrowsAndLeavesTheFile) {
  const LoopbackServer server(
      std::deque{LoopbackServer::Reply("a,b"), LoopbackServer::Reply("gone", 404)});
  const TemporaryFolder folder;
  WebClient::DownloadFile(server.url(), folder.path() / "sheet.csv");
  // The second reply is a 404, and its body must not replace the sheet that the first download
  // wrote.
  EXPECT_THROW(WebClient::DownloadFile(server.url(), folder.path() / "sheet.csv"),
               std::runtime_error);
  EXPECT_EQ(Resources(folder.path()).ReadFile("sheet.csv"), "a,b");
}

}  // namespace
}  // namespace engine
