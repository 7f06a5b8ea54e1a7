#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace {

TEST(Url, SplitsWhereToConnectFromWhatToAsk) {
  struct Case {
    const char* text;
    const char* origin;
    const char* target;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8787/remote-config", "http://127.0.0.1:8787", "/remote-config"},
      {"http://127.0.0.1:8787", "http://127.0.0.1:8787", "/"},
      {"HTTP://LocalHost/a?b=1#top", "http://localhost:80", "/a?b=1"},
      {"https://config.example.com/v1/values", "https://config.example.com:443", "/v1/values"},
      {"http://host?x=1", "http://host:80", "/?x=1"},
      {"http://[::1]:9000/json/", "http://[::1]:9000", "/json/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    auto url = Engine::Url::Parse(c.text, why);
    ASSERT_TRUE(url) << why;
    EXPECT_EQ(url->origin(), c.origin);
    EXPECT_EQ(url->target, c.target);
  }
}

TEST(Url, RefusesWhatIsNotAnHttpAddressSayingWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"127.0.0.1:8787/remote-config", "starts with http:// or https://"},
      {"file:///etc/passwd", "only http:// and https://"},
      {"http://", "no valid host"},
      {"http://:8080/", "no valid host"},
      {"http://host:0/", "port"},
      {"http://host:80x/", "port"},
      {"http://host:/", "port"},
      {"http://user:secret@host/", "no user name"},
      {"http://ho st/", "no spaces"},
      {"http://host/\x01", "control characters"},
      {"http://ho%73t/", "no valid host"},
      {"http://[::1/", "no valid host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(Engine::Url::Parse(c.text, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
