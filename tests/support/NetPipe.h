#pragma once
// Two head-to-head copies in one process joined by pipes that hand each message straight to the
// peer's receive loop, the session connected as a real one is (listening, activated, connected,
// accepted), and screen prompts that answer yes and say nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/NumText.h"
#include "game/GameScreenController.h"
#include "net/HeadToHead.h"

namespace zo::test {

// One way of the connection: what is sent arrives at once at the peer's socket of `peerRole`.
struct NetPipe : net::Link {
  net::HeadToHead* peer = nullptr;
  net::Role peerRole = net::Role::Client;
  std::vector<std::string> names;  // the names of the messages sent, in order
  bool Send(std::string_view bytes) override {
    names.push_back(RTrim(bytes.substr(0, net::kNameLength)));
    peer->Received(peerRole, bytes);
    return true;
  }
  void Close() override {}
  int Count(std::string_view name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
};

class QuietPrompts : public ScreenPrompts {
 public:
  void Tell(std::string_view, std::string_view) override {}
  bool Ask(std::string_view, std::string_view, Icon) override { return true; }
  void Beep() override {}
};

// Joins the two copies through the pipes and connects the client's call to the host; the
// client's first receive loop has run.
inline void ConnectThroughPipes(net::HeadToHead& hostNet, net::HeadToHead& clientNet, NetPipe& toClient, NetPipe& toHost) {
  toClient.peer = &clientNet;
  toClient.peerRole = net::Role::Client;
  toHost.peer = &hostNet;
  toHost.peerRole = net::Role::Host;
  hostNet.SetHostLink(&toClient);
  clientNet.SetClientLink(&toHost);
  hostNet.HostListening();
  clientNet.ClientActivated();
  clientNet.Connect("127.0.0.1");
  clientNet.ClientConnected();
  EXPECT_TRUE(hostNet.CallArrived());
  hostNet.AcceptCall();
  clientNet.Dispatch(net::Role::Client);
}

}  // namespace zo::test
