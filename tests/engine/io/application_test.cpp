/*
 * Sends nine addresses to OpenUrl and expects just the three with a web or mail scheme back, in
 * their order and spelling.
 */
#include <gmock/gmock.h>

#include "engine/host/recording_application.h"

namespace engine {
namespace {

TEST(Application, OpensOnlyWebAndMailAddresses) {
  using namespace std::string_view_literals;
  RecordingApplication application;
  // The sv suffix keeps the bytes after the null; a plain literal would end there and look like a
  // good address.
  for (const std::string_view url :
       {"https://example.org/a?b=c"sv, "file:///etc/passwd"sv, "HTTP://example.org"sv, ""sv,
        "--help"sv, "httpsx://example.org"sv, "mailto:help@example.org"sv, "https://a\nb"sv,
        "https://a\0b"sv}) {
    application.OpenUrl(url);
  }
  EXPECT_THAT(application.openedUrls,
              testing::ElementsAre("https://example.org/a?b=c", "HTTP://example.org",
                                   "mailto:help@example.org"));
}

}  // namespace
}  // namespace engine
