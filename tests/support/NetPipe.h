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
#include "session/Session.h"
#include "support/HeadlessGame.h"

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
  void Tell(std::string_view, std::string_view, MessageKind) override {}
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

// The two copies of a head-to-head game's test: each its own two-team test league and session
// (the host coaches both sides of its game, the client's game waits for the host's), their
// sessions, pipes and game screens' controllers. A test's own pair adds what it watches, installs
// its receivers, then calls `Connect`.
struct PipedCopies {
  HeadlessGames hostGames{TestLeagueOptions{.teams = 2, .seed = 1}};
  HeadlessGames clientGames{TestLeagueOptions{.teams = 2, .seed = 2}};
  Session& host = hostGames.Prepare(7, "H", "H");
  Session& client = clientGames.Prepare(3, "C", "C");
  net::HeadToHead hostNet{host};
  net::HeadToHead clientNet{client};
  NetPipe toClient;
  NetPipe toHost;
  QuietPrompts prompts;
  GameScreenController hostScreen{host, prompts};
  GameScreenController clientScreen{client, prompts};

  void Connect() { ConnectThroughPipes(hostNet, clientNet, toClient, toHost); }
  void Deliver() { clientNet.Dispatch(net::Role::Client); }
  void DeliverToHost() { hostNet.Dispatch(net::Role::Host); }
};

}  // namespace zo::test
