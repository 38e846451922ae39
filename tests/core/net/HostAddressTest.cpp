// The join window's check of the typed address: numbers and dots must make an IPv4 address,
// a colon an IPv6 one, anything else a host name; what passes is trimmed and in upper case.
#include <gtest/gtest.h>

#include "net/HostAddress.h"

namespace zo::net {
namespace {

TEST(HostAddress, WhatCanBeConnectedTo) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"127.0.0.1", "127.0.0.1"},
      {"  192.168.1.20 ", "192.168.1.20"},
      {"0.0.0.0", "0.0.0.0"},
      {"255.255.255.255", "255.255.255.255"},
      {"::1", "::1"},
      {"fe80::1", "FE80::1"},
      {"2001:db8:0:0:0:0:2:1", "2001:DB8:0:0:0:0:2:1"},
      {"::ffff:192.168.1.1", "::FFFF:192.168.1.1"},
      {"localhost", "LOCALHOST"},
      {"gym-pc.home.example", "GYM-PC.HOME.EXAMPLE"},
      {"host9", "HOST9"},
  };
  for (const auto& [typed, host] : cases) {
    const HostAddress a = CheckHostAddress(typed);
    EXPECT_TRUE(a.Ok()) << typed << ": " << a.problem;
    EXPECT_EQ(a.host, host) << typed;
  }
}

TEST(HostAddress, WhatIsRefusedWithAMessage) {
  for (const char* typed : {"999.1.1.1", "256.0.0.1", "1.2.3", "1.2.3.4.5", "1..2.3", "1.2.3.4.", "1234", "0001.2.3.4",
                            "1:2:3:4:5:6:7:8:9", "1::2::3", "12345::1", "::1.2.3", "1.2.3.4:1452", "-gym", "gym-",
                            "gym pc", "gym_pc", "gym..pc", "http://gym", "g\xc3\xa9nie"}) {
    const HostAddress a = CheckHostAddress(typed);
    EXPECT_FALSE(a.Ok()) << typed;
    EXPECT_NE(a.problem.find(std::string("\"") + typed + "\" is not the address of a computer."), std::string::npos)
        << a.problem;
  }
  // Nothing typed: the window asks for an address.
  for (const char* typed : {"", "   "}) EXPECT_EQ(CheckHostAddress(typed).problem, kNoAddressMessage) << "[" << typed << "]";
  // A name of more than 253 characters, or a part of more than 63, is none.
  EXPECT_FALSE(CheckHostAddress(std::string(64, 'a') + ".example").Ok());
  EXPECT_TRUE(CheckHostAddress(std::string(63, 'a') + ".example").Ok());
  std::string longName;
  for (int i = 0; i < 42; ++i) longName += "abcde.";
  longName += "ab";
  EXPECT_EQ(longName.size(), 254u);
  EXPECT_FALSE(CheckHostAddress(longName).Ok());
}

}  // namespace
}  // namespace zo::net
