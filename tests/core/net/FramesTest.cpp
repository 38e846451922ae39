// The kinds table, the frames built from it and the decoder that splits a received stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Frames.h"

namespace zo::net {
namespace {

std::string Payload(std::string_view name, char fill) {
  const FrameKind* kind = FindFrameKind(name);
  return std::string(kind->payload, fill);
}

// Feeds the arrivals in turn; after each, the names of the messages taken then.
std::vector<std::vector<std::string>> Feed(Role role, const std::vector<std::string>& arrivals, FrameDecoder* out = nullptr) {
  FrameDecoder local(role);
  FrameDecoder& d = out ? *out : local;
  std::vector<std::vector<std::string>> taken;
  for (const std::string& bytes : arrivals) {
    d.Append(bytes);
    taken.emplace_back();
    while (auto f = d.Next()) taken.back().emplace_back(f->kind->name);
  }
  return taken;
}

TEST(FrameKinds, TotalsArePayloadPlusNameAndRecordsFitTheirSlots) {
  for (const FrameKind& k : FrameKinds()) {
    SCOPED_TRACE(std::string(k.name));
    EXPECT_EQ(k.total, kNameLength + k.payload);
    EXPECT_LE(k.name.size(), kNameLength);
    EXPECT_LE(k.recordLength, k.recordSlot);
    if (k.records > 0) { EXPECT_EQ(k.recordSlot * static_cast<std::size_t>(k.records), k.payload); }
    EXPECT_EQ(FindFrameKind(k.name), &k);
  }
  // The table's lengths, as the peer relies on them.
  const std::pair<const char*, std::size_t> totals[] = {
      {"CALLACCEPTED", 20},   {"GAMEDATA", 1020},   {"TEAMGAMEDATA", 3020}, {"PLAYERGAMEDATA", 90020},
      {"TEAMCOACHDATA", 30020}, {"PLAYBOX", 1520}, {"PLAYCALL", 121},      {"UPDATE", 2720},
      {"PLAYBYPLAY", 10020},  {"CLIENT-RECEIVED-PBP", 20}, {"CLIENT-VIEWED-PBP", 20}, {"LINEUP", 120},
      {"CLIENT-LINEUP", 1020}, {"ROTATION", 3520}, {"STRATEGY", 550},      {"CHAT", 85},
      {"GAMEDONE", 20},       {"CLIENT-DONE-STARPLAY", 20}};
  for (auto [name, total] : totals) EXPECT_EQ(FindFrameKind(name)->total, total) << name;
  EXPECT_EQ(FindFrameKind("PLAYER"), nullptr);
}

TEST(FrameKinds, EachRoleTakesWhatThePeerSends) {
  struct Row {
    const char* name;
    bool host, client;
  };
  const Row rows[] = {{"CALLACCEPTED", false, true}, {"PLAYCALL", true, false},  {"CHAT", true, true},
                      {"STRATEGY", true, true},      {"GAMEDONE", false, true},  {"CLIENT-DONE-STARPLAY", true, false},
                      {"ROTATION", true, false},     {"PLAYBYPLAY", false, true}, {"CLIENT-VIEWED-PBP", true, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(Receives(Role::Host, *FindFrameKind(r.name)), r.host) << r.name;
    EXPECT_EQ(Receives(Role::Client, *FindFrameKind(r.name)), r.client) << r.name;
  }
}

TEST(BuildFrame, TheMessagesWithoutPayloadAreTheirNameAndBlanks) {
  EXPECT_EQ(BuildFrame("CALLACCEPTED"), "CALLACCEPTED        ");
  EXPECT_EQ(BuildFrame("GAMEDONE"), "GAMEDONE            ");
  EXPECT_EQ(BuildFrame("CLIENT-RECEIVED-PBP"), "CLIENT-RECEIVED-PBP ");
  EXPECT_EQ(BuildFrame("CLIENT-VIEWED-PBP"), "CLIENT-VIEWED-PBP   ");
  EXPECT_EQ(BuildFrame("CLIENT-DONE-STARPLAY"), "CLIENT-DONE-STARPLAY");
  for (const FrameKind& k : FrameKinds())
    if (k.payload == 0) { EXPECT_EQ(BuildFrame(k).size(), 20u) << k.name; }
  // A short payload is filled with zero bytes; a long one is cut.
  const std::string chat = BuildFrame("CHAT", "hi");
  ASSERT_EQ(chat.size(), 85u);
  EXPECT_EQ(chat.substr(0, 22), std::string("CHAT                hi"));
  EXPECT_EQ(chat[22], '\0');
  EXPECT_EQ(BuildFrame("LINEUP", std::string(500, 'x')).size(), 120u);
}

struct DecoderCase {
  const char* what;
  Role role;
  std::vector<std::string> arrivals;
  std::vector<std::vector<std::string>> taken;  // per arrival
  std::size_t untakenAfter;
};

std::vector<std::string> Parts(const std::string& bytes, int parts) {
  std::vector<std::string> out;
  const std::size_t step = (bytes.size() + parts - 1) / parts;
  for (std::size_t at = 0; at < bytes.size(); at += step) out.push_back(bytes.substr(at, step));
  return out;
}

TEST(FrameDecoder, SplitsTheStreamIntoWholeMessages) {
  const std::string chat = BuildFrame("CHAT", "ABC>hello");
  const std::string playBox = BuildFrame("PLAYBOX", Payload("PLAYBOX", 'p'));
  const std::string update = BuildFrame("UPDATE", Payload("UPDATE", 'u'));
  const std::string playCall = BuildFrame("PLAYCALL", Payload("PLAYCALL", 'c'));
  const std::string players = BuildFrame("PLAYERGAMEDATA", Payload("PLAYERGAMEDATA", 'r'));

  std::vector<DecoderCase> cases = {
      {"two messages in one arrival, in order", Role::Client, {chat + update}, {{"CHAT", "UPDATE"}}, 0},
      {"a chat and the first 500 bytes of a play box", Role::Client,
       {chat + playBox.substr(0, 500), playBox.substr(500)}, {{"CHAT"}, {"PLAYBOX"}}, 0},
      {"the star-player answer, then a play call", Role::Host, {BuildFrame("CLIENT-DONE-STARPLAY") + playCall},
       {{"CLIENT-DONE-STARPLAY", "PLAYCALL"}}, 0},
      {"a name cut inside its 20 characters waits", Role::Client, {chat.substr(0, 3), chat.substr(3)}, {{}, {"CHAT"}}, 0},
      {"an unknown name drops all that is untaken", Role::Client,
       {chat + "NOSUCHNAME          " + chat, chat}, {{"CHAT"}, {"CHAT"}}, 0},
      {"a name the other role takes is dropped", Role::Host, {playCall + BuildFrame("GAMEDONE") + playCall},
       {{"PLAYCALL"}}, 0},
      {"the name must fill its field exactly", Role::Client, {" CHAT               " + std::string(65, ' ')}, {{}}, 0},
      {"an incomplete message stays", Role::Host, {playCall.substr(0, 120)}, {{}}, 120},
  };
  DecoderCase forty{"a player data message in 40 parts is taken once, at its last byte", Role::Client,
                    Parts(players, 40), {}, 0};
  for (std::size_t i = 0; i + 1 < forty.arrivals.size(); ++i) forty.taken.push_back({});
  forty.taken.push_back({"PLAYERGAMEDATA"});
  ASSERT_EQ(forty.arrivals.size(), 40u);
  cases.push_back(forty);

  for (const DecoderCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDecoder d(c.role);
    EXPECT_EQ(Feed(c.role, c.arrivals, &d), c.taken);
    EXPECT_EQ(d.Untaken(), c.untakenAfter);
  }
}

TEST(FrameDecoder, PayloadBytesArriveUnchanged) {
  std::string payload(530, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i % 2 ? 255 : 0);
  payload[7] = 'A';
  const std::string frame = BuildFrame("STRATEGY", payload);
  FrameDecoder d(Role::Host);
  d.Append(frame);
  auto f = d.Next();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->bytes, frame);
  EXPECT_EQ(std::string(f->Payload()), payload);
  EXPECT_EQ(static_cast<unsigned char>(f->Payload()[1]), 255);
  EXPECT_EQ(static_cast<unsigned char>(f->Payload()[0]), 0);
}

TEST(FrameDecoder, CountsWhatItDropped) {
  FrameDecoder d(Role::Client);
  d.Append(std::string(30, '\xff'));
  EXPECT_FALSE(d.MetUnreadable());
  EXPECT_FALSE(d.Next());
  EXPECT_EQ(d.Untaken(), 0u);
  EXPECT_EQ(d.DroppedUnknown(), 1);
  EXPECT_TRUE(d.MetUnreadable());
  // A fresh start (a new session) reads again.
  d.Clear();
  EXPECT_FALSE(d.MetUnreadable());
  d.Append(BuildFrame("GAMEDONE"));
  EXPECT_TRUE(d.Next());
  EXPECT_EQ(d.DroppedUnknown(), 1);
}

// Ten megabytes of the shortest messages, as a flooding peer sends them: every one is taken, in
// the order sent, and no byte is moved more often than bytes were taken before it (moving the
// untaken bytes to the front at every message costs the square of the flood's length).
TEST(FrameDecoder, AFloodOfSmallMessagesIsTakenWholeInOrderAndInLinearWork) {
  const std::string_view names[] = {"CLIENT-RECEIVED-PBP", "CLIENT-VIEWED-PBP", "CLIENT-DONE-STARPLAY"};
  constexpr std::size_t kFlood = std::size_t{10} << 20;
  std::string flood;
  flood.reserve(kFlood);
  for (std::size_t i = 0; flood.size() < kFlood; ++i) flood += BuildFrame(names[i % 3]);
  const std::size_t messages = flood.size() / kNameLength;

  struct Case {
    const char* what;
    std::size_t piece;  // bytes an arrival brings
    bool takeEachArrival;  // false: the loop is held until all has come
  };
  const Case cases[] = {{"arrivals of 65,531 bytes (names cut), taken as they come", 65531, true},
                        {"arrivals of 1,000 bytes, taken as they come", 1000, true},
                        {"arrivals of 65,531 bytes held, then taken", 65531, false},
                        {"one arrival", kFlood, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDecoder d(Role::Host);
    std::size_t taken = 0;
    bool inOrder = true;
    // Checked at every message, so a decoder that moves the rest at each one fails at once
    // rather than after the square of the flood's work.
    bool linear = true;
    const auto takeAll = [&] {
      while (linear) {
        auto f = d.Next();
        if (!f) return;
        inOrder = inOrder && f->kind->name == names[taken % 3] && f->bytes.size() == kNameLength;
        ++taken;
        linear = d.BytesMoved() <= taken * kNameLength;
      }
    };
    for (std::size_t at = 0; linear && at < flood.size(); at += c.piece) {
      d.Append(std::string_view(flood).substr(at, c.piece));
      if (c.takeEachArrival) takeAll();
    }
    takeAll();
    ASSERT_TRUE(linear) << d.BytesMoved() << " bytes moved after " << taken << " messages taken";
    EXPECT_EQ(taken, messages);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(d.Untaken(), 0u);
    EXPECT_EQ(d.DroppedUnknown(), 0);
    EXPECT_LE(d.BytesMoved(), flood.size());
  }
}

// What the decoder moves, counted against what it takes: after every arrival and every message
// taken, it has moved no more bytes to the front than it has taken, whatever the messages' sizes
// and however the stream is cut. (Moving the untaken bytes to the front at each message taken
// moves the rest of an arrival at its first message.)
TEST(FrameDecoder, MovesNoMoreBytesThanItHasTaken) {
  const std::string_view names[] = {"CLIENT-VIEWED-PBP", "PLAYCALL", "ROTATION", "CLIENT-LINEUP", "STRATEGY", "CHAT"};
  std::string stream;
  for (int i = 0; i < 600; ++i) stream += BuildFrame(names[i % 6], std::string(4000, static_cast<char>('a' + i % 26)));
  struct Case {
    const char* what;
    std::size_t piece;  // bytes an arrival brings
  };
  const Case cases[] = {{"one arrival", stream.size()}, {"arrivals of 65,531 bytes", 65531}, {"arrivals of 4,096 bytes", 4096},
                        {"arrivals of 1,000 bytes", 1000}, {"arrivals of 7 bytes", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDecoder d(Role::Host);
    std::size_t taken = 0, messages = 0;
    std::string worst;  // the first time it had moved more than it had taken
    const auto check = [&](const char* when) {
      if (worst.empty() && d.BytesMoved() > taken)
        worst = std::to_string(d.BytesMoved()) + " bytes moved, " + std::to_string(taken) + " taken, " + when + " message " +
                std::to_string(messages);
    };
    for (std::size_t at = 0; at < stream.size(); at += c.piece) {
      d.Append(std::string_view(stream).substr(at, c.piece));
      check("after the arrival before");
      while (auto f = d.Next()) {
        ASSERT_EQ(f->kind->name, names[messages % 6]);
        taken += f->bytes.size();
        ++messages;
        check("after");
      }
    }
    EXPECT_EQ(worst, "");
    EXPECT_EQ(messages, 600u);
    EXPECT_EQ(taken, stream.size());
    EXPECT_EQ(d.Untaken(), 0u);
  }
}

}  // namespace
}  // namespace zo::net
