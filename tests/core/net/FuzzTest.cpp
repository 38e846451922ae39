// Random and mutated byte streams fed to both roles' receive loops: nothing is taken that is
// not a whole message of the role's table, no bad payload reaches a receiver, and every bad
// payload and every stretch of bytes the role cannot read ends the session, told once. A fixed
// seed keeps a failure repeatable.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <string>

#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/Session.h"

namespace zo::net {
namespace {

constexpr char kBadMark = '\xbd';

struct NullLink : Link {
  int closes = 0;
  bool Send(std::string_view) override { return true; }
  void Close() override { ++closes; }
};

struct FuzzCopy {
  Session s;
  HeadToHead net{s};
  NullLink link;
  Role role;
  long long received = 0;
  int badPayloads = 0;
  int tells = 0;
  bool badSinceStart = false;
  bool accepting = true;  // false while the host's call waits for its answer

  explicit FuzzCopy(Role r) : role(r) {
    s.services.WriteBoxScore = nullptr;
    s.services.SpeakFinalScore = nullptr;
    net.windows.Tell = [this](std::string_view m) {
      EXPECT_EQ(m, kBadDataMessage);
      ++tells;
    };
    for (const FrameKind& k : FrameKinds()) {
      if (!Receives(role, k)) continue;
      KindReceiver r;
      if (k.payload > 0)
        r.Valid = [this](const Frame& f) {
          const bool good = f.Payload()[0] != kBadMark;
          if (!good) {
            ++badPayloads;
            badSinceStart = true;
          }
          return good;
        };
      r.Receive = [this](Session&, const Frame& f) {
        ++received;
        ASSERT_TRUE(accepting) << "a message taken before the call was accepted";
        ASSERT_FALSE(badSinceStart) << "a message acted on after a bad payload";
        ASSERT_TRUE(Receives(role, *f.kind));
        ASSERT_EQ(f.bytes.size(), f.kind->total);
        if (f.kind->payload > 0) {
          ASSERT_NE(f.Payload()[0], kBadMark);
        }
      };
      net.SetReceiver(k.name, r);
    }
    if (role == Role::Host) {
      net.SetHostLink(&link);
    } else {
      net.SetClientLink(&link);
    }
  }

  bool InSession() const { return role == Role::Host ? s.app.InternetHost : s.app.InternetClient; }
  int Dropped() const { return std::as_const(net).Decoder(role).DroppedUnknown(); }

  void Start(bool answerCall) {
    badSinceStart = false;
    if (role == Role::Host) {
      if (net.hostState() != HostState::CallWaiting) {
        net.HostListening();
        ASSERT_TRUE(net.CallArrived());
      }
      accepting = answerCall;
      if (answerCall) net.AcceptCall();
    } else {
      net.ClientActivated();
      net.Connect("127.0.0.1");
      net.ClientConnected();
      accepting = true;
      net.Received(role, BuildFrame("CALLACCEPTED"));
      net.Dispatch(role);
    }
  }
};

std::string RandomStream(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string stream;
  const int items = 1 + pick(4);
  for (int i = 0; i < items; ++i) {
    const int what = pick(100);
    if (what < 75) {
      const FrameKind* kind = &FrameKinds()[static_cast<std::size_t>(pick(18))];
      // The long kinds are rare, to keep the run short.
      while (kind->total > 5000 && pick(40) != 0) kind = &FrameKinds()[static_cast<std::size_t>(pick(18))];
      std::string payload(kind->payload, static_cast<char>(pick(256)));
      for (int k = 0; k < 4 && !payload.empty(); ++k) payload[static_cast<std::size_t>(pick(static_cast<int>(payload.size())))] = static_cast<char>(pick(256));
      if (!payload.empty() && pick(8) == 0) payload[0] = kBadMark;
      stream += BuildFrame(*kind, payload);
    } else if (what < 90) {
      std::string junk(static_cast<std::size_t>(pick(60)), '\0');
      for (char& c : junk) c = static_cast<char>(pick(256));
      stream += junk;
    } else {
      // A name with a blank, a lower-case letter or a zero byte in it.
      std::string name(FrameKinds()[static_cast<std::size_t>(pick(18))].name);
      name[static_cast<std::size_t>(pick(static_cast<int>(name.size())))] = "a \0-"[pick(4)];
      name.resize(kNameLength, ' ');
      stream += name;
    }
  }
  // Mutations: flipped bytes, a cut, a repeated piece.
  const int mutate = pick(10);
  if (mutate < 2 && !stream.empty()) stream[static_cast<std::size_t>(pick(static_cast<int>(stream.size())))] ^= static_cast<char>(1 + pick(255));
  if (mutate == 2 && !stream.empty()) stream.resize(static_cast<std::size_t>(pick(static_cast<int>(stream.size()))));
  if (mutate == 3 && stream.size() > 40) {
    const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(stream.size()) - 20));
    stream.insert(at, stream.substr(at, 20));
  }
  return stream;
}

void FeedInPieces(FuzzCopy& copy, const std::string& stream, std::mt19937& rng) {
  std::size_t at = 0;
  while (at < stream.size()) {
    const std::size_t piece = 1 + rng() % (rng() % 4 == 0 ? 16u : 2000u);
    const int dropped = copy.Dropped();
    copy.net.Received(copy.role, std::string_view(stream).substr(at, piece));
    copy.net.Dispatch(copy.role);
    at += piece;
    if (copy.badSinceStart || copy.Dropped() != dropped) {
      // The bad payload or the unreadable bytes ended the session and closed the link at once.
      ASSERT_FALSE(copy.InSession());
      ASSERT_FALSE(copy.s.game.InternetHost || copy.s.game.InternetClient);
      ASSERT_EQ(copy.net.Untaken(copy.role), 0u);
    }
  }
}

TEST(HeadToHeadFuzz, RandomAndMutatedStreamsToBothRoles) {
  std::mt19937 rng(20261229u);
  FuzzCopy host(Role::Host);
  FuzzCopy client(Role::Client);
  host.Start(true);
  client.Start(true);
  constexpr int kStreams = 100000;
  for (int i = 0; i < kStreams; ++i) {
    const std::string stream = RandomStream(rng);
    for (FuzzCopy* copy : {&host, &client}) {
      if (!copy->InSession() || copy->badSinceStart || !copy->accepting) {
        copy->Start(copy->role == Role::Client || rng() % 20 != 0);
      }
      const int tellsBefore = copy->tells;
      const int badBefore = copy->badPayloads;
      const int droppedBefore = copy->Dropped();
      FeedInPieces(*copy, stream, rng);
      if (HasFatalFailure()) return;
      // Every bad payload and every unreadable stretch was told once, and a session with one is
      // over.
      EXPECT_EQ(copy->tells - tellsBefore, copy->badPayloads - badBefore + copy->Dropped() - droppedBefore);
    }
  }
  // The streams reached every path: messages taken, bad payloads met, unknown names dropped.
  for (FuzzCopy* copy : {&host, &client}) {
    EXPECT_GT(copy->received, kStreams / 4);
    EXPECT_GT(copy->badPayloads, 1000);
    EXPECT_GT(copy->Dropped(), 1000);
  }
}

}  // namespace
}  // namespace zo::net
