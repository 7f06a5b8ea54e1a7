#include <gtest/gtest.h>

#include "engine/core/RuntimeContext.h"
#include "engine/net/ServiceAddresses.h"

namespace {

using Engine::ServiceAddresses;

TEST(ServiceAddresses, AnOverrideWinsForItsServiceOnItsRuntimeUntilCleared) {
  Engine::RuntimeContext first;
  ServiceAddresses::SetOverride("remote-config", "http://127.0.0.1:8787/remote-config");
  EXPECT_EQ(ServiceAddresses::Resolve("remote-config", "https://config.example.com/"),
            "http://127.0.0.1:8787/remote-config");
  EXPECT_EQ(ServiceAddresses::Resolve("collector", "https://collect.example.com/"), "https://collect.example.com/");
  {
    Engine::RuntimeContext second;  // current while it lives: a game of its own
    EXPECT_FALSE(ServiceAddresses::Override("remote-config"));
  }
  first.MakeCurrent();
  ServiceAddresses::SetOverride("remote-config", "");
  EXPECT_EQ(ServiceAddresses::Resolve("remote-config", "https://config.example.com/"), "https://config.example.com/");
}

}  // namespace
