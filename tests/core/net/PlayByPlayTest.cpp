// PLAYBYPLAY: the shown play as bytes, what the client stores of it, its scoring-log entry, the
// client's checks, and the two answers of a shown play on both programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "data/RecordFile.h"
#include "narration/Presentation.h"
#include "net/Frames.h"
#include "net/HeadToHead.h"
#include "net/PlayByPlay.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

// Carries one narrated play from the host to the client and then plays out the talk between the
// two programs around it. HostPlay fills a session with distinct values; PlayByPlayFrame turns it
// into a 20-byte name and a 10000-byte payload, ValidPlayByPlay checks that payload and
// ReceivePlayByPlay stores it in another session. The later tests call PresentPlayByPlay with the
// sending services, the pacer and the screen replaced by small recorders, so that waits cost no
// time and the order of events can be compared. A session only borrows its pacer and view, which
// is why the tests take them away before they go out of scope.
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
// Widening to int before the shift and narrowing afterwards keeps negative values: the bytes FF FF
// come out as -1, not 65535.
int I16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U8(b, at) | (U8(b, at + 1) << 8)); }
// The bytes are copied and not read through a float pointer, because the offsets need not suit a
// float: the volume of entry 3 lies at 2441 + 12 = 2453.
float F32(const std::string& b, std::size_t at) {
  float f;
  std::memcpy(&f, b.data() + at, 4);
  return f;
}

// A made three with a few values of every kind set.
std::unique_ptr<Session> HostPlay() {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  PlayState& p = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  lines.ClearAll();
  lines.OpenLine("Smith brings the ball up");
  lines.OpenLine("Smith for three...");
  lines.OpenLine("GOOD!");
  lines.LineEventCodes[2] = 14;
  lines.LineSides[3] = 2;
  lines.BallPosition(2) = 4;
  lines.PlayByPlayTeamSoundSides[3] = 2;
  lines.PlayByPlaySpeechLines[3] = "Good";
  lines.PlayByPlaySpeechCodes[3] = 7;
  // Index 99 lies far beyond the three lines. These arrays must therefore be sent whole and not
  // cut at the line count.
  lines.LineSoundCodes[99] = 12;  // sound entries travel past the last line
  lines.LineCrowdReactions[3] = 2;
  // 0.75 has an exact binary form, so the client's value can later be compared for plain equality.
  lines.LineCrowdVolumes[3] = 0.75f;
  lines.PlayByPlayAnimationCodes[90] = 9;
  lines.PlayByPlayCutLines[2] = 4;
  lines.PlayByPlayDriveLines[1] = 1;
  p.StoppageTitle = "TIMEOUT";
  // Differs from the three lines opened above on purpose: the count of lines shown and the count
  // of lines in the play are separate fields.
  g.ShownLineCount = 6;
  g.OffenseCellColumns = {0, 1, 2, 3, 4, 5};
  g.OffenseCellRows = {0, 6, 5, 4, 3, 2};
  g.ShownPlayState = "FASTBREAK";
  p.PassAnimationPositions = {3, 2};
  g.ScoreSpeech = "Smith scores";
  g.AssistSpeech = "assist Jones";
  g.SubstitutionSpeech = "Brown comes in";
  p.Narration.DunkLineIndex = 2;
  g.ResultCode = "G3";
  // The count is also the index of the newest entry, and that entry is the one a basket sends.
  // Entry 17 is filled in the next line for this reason.
  g.ScoringLogCount = 17;
  g.ScoringLog[17] = {4, 2, 40, 43, 2, 3456, 'T', 21};
  g.MoveUpFlags[0] = 1;
  g.InboundSpot = 3;
  p.InbounderPosition = 2;
  p.InboundPasserPosition = 1;
  p.OffenseKeepsBall = 1;
  p.DunkShot = true;
  p.AirBall = 1;
  p.Narration.DriveCutOff = 1;
  p.ShotBlocked = true;
  p.TeamRebound = 1;
  // Slot first, then side. The bytes at 4475 and 4476 keep this order.
  p.StarPlayer = {4, 2};
  p.StarPlayerText = "Smith: 21 points";
  g.CourtFocus[0] = 1;
  g.JumpBallWinner = 2;
  g.TipReceiverPosition = 3;
  g.Side(1).JumpBallPlayers = 5;
  g.Side(2).JumpBallPlayers = 4;
  g.TipTouchSide = 1;
  g.TipTouchPosition = 2;
  p.BankShotNarrated = 1;
  p.ReboundCode = 3;
  p.BlockerPosition = 5;
  p.Narration.CutOffDefenderPosition = 4;
  p.EjectedPlayerSlot = 9;
  p.EjectedPlayerSide = 1;
  // Stored with the player but sent in a table of six places per side, so this value is found at
  // index 2 * 6 + 3 = 15 of the court spots.
  g.Player(2, 3).CourtSpots = 305;  // side 2 position 3
  p.FoulerPosition = 2;
  p.MatchupDefenderPosition = 1;
  p.Narration.DeflectorPosition = 3;
  p.Narration.DeflectorSide = 2;
  g.Player(2, 1).ShotSpots = 207;  // the offense's position 1
  p.BallBringerPosition = 1;
  g.TimeoutSide = 2;
  p.BallHandlerName = "Smith";
  p.RebounderName = "Brown";
  p.StealerName = "Green";
  p.AssisterName = "Jones";
  p.BlockerName = "White";
  p.ShotLocationText = "from the corner";
  g.FreeThrowText = "2 of 2";
  p.ShotTypeText = "set shot";
  p.AssistedShot = true;
  p.BallHandlerPosition = 4;
  p.PassOrigin[0] = 3;
  p.PlayOptionHandler = 2;
  p.PlayOptionPartner = 5;
  p.RebounderPosition = 4;
  p.ShotAlreadyNarrated = 1;
  p.ShotStuck = 1;
  p.PutBackResult = "M";
  p.RebounderSide = 1;
  g.Side(1).CurrentMatchups = {0, 2, 1, 3, 5, 4};
  g.Side(2).CurrentMatchups = {0, 1, 2, 3, 4, 5};
  p.PutBackLine = 3;
  p.PutBackShooterPosition = 5;
  p.ShownPlayKind = "THREE";
  p.BlockerSlot = 7;
  p.StealerSlot = 8;
  p.PreviousOffenseSide = 2;
  p.PreviousDefenseSide = 1;
  return owned;
}

// Asks the record to describe itself to a layout instead of encoding values, so the names and
// offsets can be checked without a game. The numbers also give the sizes: 30 lines of 70
// characters from offset 1 end where LineEventCodes begins, at 2101.
TEST(PlayByPlay, TheRecordsFieldsLieAtTheirOffsets) {
  PlayByPlayRecord r;
  FieldLayout layout;
  r.Fields(layout);
  EXPECT_EQ(layout.Size(), 7943u);
  const std::pair<const char*, long long> offsets[] = {
      {"Lines", 1},           {"LineEventCodes", 2101},  {"StoppageTitle", 2132},    {"LineSides", 2147},
      {"BallPositions", 2177}, {"ShownLineCount", 2207}, {"NarratedPlayState", 2218}, {"LineSoundCodes", 2239},
      {"LineCrowdReactions", 2340}, {"LineCrowdVolumes", 2441}, {"ScoreSpeech", 2845}, {"PeriodEndSpeech", 3245},
      {"SubstitutionSpeech", 3445}, {"DunkLine", 4445},  {"ResultCode", 4447},       {"Scoring.ScorerSlot", 4452},
      {"Scoring.ScoringClock", 4457}, {"Scoring.ShotLetter", 4459},      {"Inbound.MoveUpFlag", 4461},       {"DunkShot", 4466},
      {"LayupNarrated", 4469}, {"StarPlayerText", 4477}, {"CourtFocus", 4527},       {"JumpBallPlayers", 4531},
      {"AnimationCodes", 4540}, {"LinePassTargets", 4640}, {"LineLayupFlags", 4740}, {"EjectedPlayerSlot", 4840},
      {"CourtSpots", 4842},   {"ReceiverPosition", 4904}, {"AnimationExitSide1", 4907}, {"ShotSpots", 4912},
      {"BallBringerPosition", 4924}, {"BallHandlerName", 4926}, {"ReservedName", 4976}, {"StealerName", 5001},
      {"TeamSoundSides", 5076}, {"ShotLocationText", 5127}, {"SpeechLines", 5367}, {"SpeechCodes", 7847},
      {"AssistedShot", 7878}, {"PutBackResult", 7886},   {"CurrentMatchups", 7888},  {"PutBackLine", 7924},
      {"FinishedPlayKind", 7926}, {"BlockerSlot", 7941}, {"StealerSlot", 7942},
  };
  // Looked up by name, so a field that is renamed, as well as one that moves, fails here and is
  // named in the message.
  for (const auto& [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
}

// The counterpart of the layout test: it checks that the right game value gets into each place,
// where the other checks only where the places are.
TEST(PlayByPlay, TheByteImageHoldsEachValueWhereTheClientReadsIt) {
  auto s = HostPlay();
  const std::string frame = PlayByPlayFrame(*s);
  // 20 bytes of name and 10000 of payload, of which the record takes the first 7943.
  ASSERT_EQ(frame.size(), 10020u);
  EXPECT_EQ(frame.substr(0, 20), "PLAYBYPLAY          ");
  const std::string b = frame.substr(20);
  EXPECT_EQ(U8(b, 0), 3);
  EXPECT_EQ(b.substr(1 + 70, 18), "Smith for three...");
  EXPECT_EQ(b[1 + 70 + 18], ' ');
  EXPECT_EQ(b.substr(1 + 140, 5), "GOOD!");
  EXPECT_EQ(U8(b, 2101 + 2), 14);
  EXPECT_EQ(b.substr(2132, 15), "TIMEOUT        ");
  EXPECT_EQ(U8(b, 2147 + 2), 2);   // line 3's side
  EXPECT_EQ(U8(b, 2177 + 1), 4);   // line 2's ball
  EXPECT_EQ(U8(b, 2207), 6);
  EXPECT_EQ(U8(b, 2208 + 4), 5);   // column of position 5
  EXPECT_EQ(U8(b, 2213), 6);       // row of position 1
  EXPECT_EQ(b.substr(2218, 20), "FASTBREAK           ");
  EXPECT_EQ(U8(b, 2238), 3);
  // The sound codes run from entry 0 to 100, which makes 101 bytes from 2239 and brings the crowd
  // reactions to 2340.
  EXPECT_EQ(U8(b, 2239 + 99), 12);
  EXPECT_EQ(U8(b, 2340 + 3), 2);
  // Four bytes per entry, and entry 0 is there too: entry 3 starts 12 bytes into the array.
  EXPECT_FLOAT_EQ(F32(b, 2441 + 4 * 3), 0.75f);
  EXPECT_EQ(b.substr(2845, 12), "Smith scores");
  EXPECT_EQ(b.substr(2945, 12), "assist Jones");
  EXPECT_EQ(b.substr(3445, 14), "Brown comes in");
  EXPECT_EQ(U8(b, 4445), 2);
  EXPECT_EQ(b.substr(4447, 5), "G3   ");
  EXPECT_EQ(U8(b, 4452), 4);
  EXPECT_EQ(U8(b, 4453), 2);
  EXPECT_EQ(U8(b, 4454), 40);
  EXPECT_EQ(U8(b, 4455), 43);
  EXPECT_EQ(U8(b, 4456), 2);
  EXPECT_EQ(I16(b, 4457), 3456);
  EXPECT_EQ(b[4459], 'T');
  EXPECT_EQ(U8(b, 4460), 21);
  EXPECT_EQ(U8(b, 4461), 1);
  EXPECT_EQ(U8(b, 4462), 3);
  EXPECT_EQ(U8(b, 4463), 2);  // the receiver of the inbound
  EXPECT_EQ(U8(b, 4464), 1);  // its thrower
  EXPECT_EQ(U8(b, 4465), 1);
  // Truth values of this kind travel as the letter Y, while the flags kept as numbers in the game
  // travel as 1.
  EXPECT_EQ(b[4466], 'Y');
  EXPECT_EQ(U8(b, 4467), 1);
  EXPECT_EQ(U8(b, 4470), 1);
  EXPECT_EQ(b[4471], 'Y');
  EXPECT_EQ(U8(b, 4474), 1);
  EXPECT_EQ(U8(b, 4475), 4);
  EXPECT_EQ(U8(b, 4476), 2);
  EXPECT_EQ(b.substr(4477, 16), "Smith: 21 points");
  EXPECT_EQ(U8(b, 4527), 1);
  EXPECT_EQ(U8(b, 4528), 2);
  EXPECT_EQ(U8(b, 4529), 3);
  EXPECT_EQ(U8(b, 4531), 5);
  EXPECT_EQ(U8(b, 4532), 4);
  EXPECT_EQ(U8(b, 4533), 1);
  EXPECT_EQ(U8(b, 4534), 2);
  EXPECT_EQ(U8(b, 4535), 1);
  EXPECT_EQ(U8(b, 4536), 3);
  EXPECT_EQ(U8(b, 4537), 5);
  EXPECT_EQ(U8(b, 4538), 4);
  EXPECT_EQ(U8(b, 4540 + 90), 9);
  EXPECT_EQ(U8(b, 4640 + 2), 4);
  EXPECT_EQ(U8(b, 4740 + 1), 1);
  EXPECT_EQ(U8(b, 4840), 9);
  EXPECT_EQ(U8(b, 4841), 1);
  // Three rows of six 16-bit places, with row 0 and place 0 unused: side 2, position 3 is index 15
  // and thus byte 4842 + 30 = 4872.
  EXPECT_EQ(I16(b, 4842 + 2 * (2 * 6 + 3)), 305);
  EXPECT_EQ(U8(b, 4904), 2);
  EXPECT_EQ(U8(b, 4905), 2);
  EXPECT_EQ(U8(b, 4906), 1);
  EXPECT_EQ(U8(b, 4909), 3);
  EXPECT_EQ(U8(b, 4910), 2);
  // Six places of two bytes. Position 1 comes after the unused place 0, hence the 2.
  EXPECT_EQ(I16(b, 4912 + 2), 207);
  EXPECT_EQ(U8(b, 4924), 1);
  EXPECT_EQ(U8(b, 4925), 2);
  EXPECT_EQ(b.substr(4926, 6), "Smith ");
  EXPECT_EQ(b.substr(4951, 5), "Brown");
  EXPECT_EQ(b.substr(4976, 25), std::string(25, ' '));  // the reserved name
  EXPECT_EQ(b.substr(5001, 5), "Green");
  EXPECT_EQ(b.substr(5026, 5), "Jones");
  EXPECT_EQ(b.substr(5051, 5), "White");
  EXPECT_EQ(U8(b, 5076 + 3), 2);
  EXPECT_EQ(b.substr(5127, 15), "from the corner");
  EXPECT_EQ(b.substr(5207, 6), "2 of 2");
  EXPECT_EQ(b.substr(5287, 8), "set shot");
  EXPECT_EQ(b.substr(5367 + 80 * 3, 4), "Good");
  EXPECT_EQ(U8(b, 7847 + 3), 7);
  EXPECT_EQ(b[7878], 'Y');
  EXPECT_EQ(U8(b, 7879), 4);
  EXPECT_EQ(U8(b, 7880), 3);
  EXPECT_EQ(U8(b, 7881), 2);
  EXPECT_EQ(U8(b, 7882), 5);
  EXPECT_EQ(U8(b, 7883), 4);
  EXPECT_EQ(U8(b, 7884), 1);
  EXPECT_EQ(U8(b, 7885), 1);
  EXPECT_EQ(b[7886], 'M');
  EXPECT_EQ(U8(b, 7887), 1);
  // The same side * 6 + position rule as the court spots: index 7 here, byte 7888 + 14 = 7902.
  EXPECT_EQ(I16(b, 7888 + 2 * (1 * 6 + 1)), 2);  // side 1 position 1 guarded by 2
  EXPECT_EQ(I16(b, 7888 + 2 * (2 * 6 + 5)), 5);
  EXPECT_EQ(U8(b, 7924), 3);
  EXPECT_EQ(U8(b, 7925), 5);
  EXPECT_EQ(b.substr(7926, 15), "THREE          ");
  EXPECT_EQ(U8(b, 7941), 7);
  EXPECT_EQ(U8(b, 7942), 8);
  // Entry 0 of the per-line arrays, the lines past the count, the reserved bytes and the
  // filler are zero.
  for (std::size_t at : {2101u, 2104u, 2239u, 4446u, 4468u, 4530u, 4539u, 4540u, 7847u, 7943u, 9999u})
    EXPECT_EQ(U8(b, at), 0) << at;
  // Unused text is blank while unused numbers are zero, so the padding depends on the kind of
  // field.
  EXPECT_EQ(b.substr(1 + 210, 70), std::string(70, ' '));  // line 4
}

// The client starts with leftovers of an earlier play in the fields that matter, so a value that
// is merely not touched is told apart from one that is stored.
TEST(PlayByPlay, TheClientStoresThePlayAsTheHostSendsIt) {
  auto host = HostPlay();
  auto client = test::MakeTestGame();
  Game& c = client->game;
  c.OffenseSide = 2;
  c.DefenseSide = 1;
  // The host's log has 17 entries. With 16 here, the entry that comes with the play lands at index
  // 17, the same place as on the host.
  c.ScoringLogCount = 16;  // one basket behind: this play's comes with it
  c.Lines.OpenLine("an old line");
  c.Lines.LineSoundCodes[40] = 3;
  // What an earlier game left (the client prepares no play of its own).
  c.Play.PreviousOffenseSide = 1;
  c.Play.PlayBallHandler = {9, 5};
  c.Play.BallHandlerSlot = 9;
  const std::string payload = PlayByPlayFrame(*host).substr(20);
  ASSERT_TRUE(ValidPlayByPlay(payload));
  ReceivePlayByPlay(*client, payload);
  EXPECT_EQ(c.Lines.PlayByPlayLineCount, 3);
  EXPECT_EQ(c.Lines.Text(3), "GOOD!");
  // The old code 3 at entry 40 must be gone: the received array replaces the client's array in
  // full, zeros included.
  EXPECT_EQ(c.Lines.LineSoundCodes[40], 0);
  EXPECT_EQ(c.ShownPlayState, "FASTBREAK");
  EXPECT_EQ(c.ResultCode, "G3");
  EXPECT_EQ(c.ScoringLogCount, 17);
  EXPECT_EQ(c.ScoringLog[17], host->game.ScoringLog[17]);
  EXPECT_EQ(c.Play.StarPlayerText, "Smith: 21 points");
  EXPECT_EQ(c.Player(2, 3).CourtSpots, 305);
  EXPECT_EQ(c.Player(2, 1).ShotSpots, 207);
  EXPECT_EQ(c.Lines.LineCrowdVolumes[3], 0.75f);
  // The play's offense and the player it began with (whom the click to shoot names), placed
  // by the client's own line-up.
  EXPECT_EQ(c.Play.PreviousOffenseSide, 2);
  EXPECT_EQ(c.Play.PreviousDefenseSide, 1);
  EXPECT_EQ(c.Play.PlayBallHandler[1], 3);
  // The message tells a position, and the client looks up the slot in its own line-up. The stale
  // slot 9 from above must not remain.
  EXPECT_EQ(c.Play.PlayBallHandler[0], OnCourt(*client, 2, 3));
  // Without this check the comparison above would also hold if both sides were 0, that is if
  // nobody stood at the position.
  EXPECT_NE(c.Play.PlayBallHandler[0], 0);
  // The shooter the court's caption names: the host's handler's position, in the client's five.
  EXPECT_EQ(c.Play.BallHandlerSlot, OnCourt(*client, 2, 4));
  EXPECT_NE(c.Play.BallHandlerSlot, 0);
  // Sent again from the client's copy, the bytes are the host's.
  EXPECT_EQ(PlayByPlayFrame(*client), PlayByPlayFrame(*host));
}

TEST(PlayByPlay, ABasketAddsOneScoringEntryAndOtherResultsNone) {
  const struct {
    const char* result;
    bool basket;
  } cases[] = {{"G", true},  {"G3", true}, {"GF", true},  {"G3F", true}, {"FTG", true},
               {"M", false}, {"M3", false}, {"FTM", false}, {"F", false}, {"TO", false}};
  // The host's log keeps entry 17 in every case. Just the result code changes, which shows that
  // the code decides whether the entry is sent or zeros take its place.
  for (const auto& c : cases) {
    auto host = HostPlay();
    host->game.ResultCode = c.result;
    auto client = test::MakeTestGame();
    client->game.ScoringLogCount = 16;
    const std::string payload = PlayByPlayFrame(*host).substr(20);
    EXPECT_EQ(U8(payload, 4452), c.basket ? 4 : 0) << c.result;
    EXPECT_EQ(I16(payload, 4457), c.basket ? 3456 : 0) << c.result;
    ReceivePlayByPlay(*client, payload);
    // Where the entry arrives empty the client leaves its count at 16, so a miss or a foul does
    // not push a blank basket into the log.
    EXPECT_EQ(client->game.ScoringLogCount, c.basket ? 17 : 16) << c.result;
  }
  // The client's log never counts past its 250 entries.
  auto host = HostPlay();
  auto client = test::MakeTestGame();
  // The log is full. The basket still arrives, but the count stays at 250 and does not move to
  // 251.
  client->game.ScoringLogCount = 250;
  ReceivePlayByPlay(*client, PlayByPlayFrame(*host).substr(20));
  EXPECT_EQ(client->game.ScoringLogCount, 250);
}

TEST(PlayByPlay, LongPlaysAndLongTextsArriveCutOnBothPrograms) {
  auto host = HostPlay();
  PlayByPlayBuffer& lines = host->game.Lines;
  while (lines.PlayByPlayLineCount < 34) lines.OpenLine("line " + std::to_string(lines.PlayByPlayLineCount + 1));
  // 75 characters for a field of 70; the speech line below has 85 for one of 80. Both are too long
  // by five, so the cut shows as a shorter text and not as a refused play.
  lines.PlayByPlayLines[1] = std::string(75, 'x');
  lines.PlayByPlaySpeechLines[1] = std::string(85, 'y');
  // Stands in for the connection and keeps the bytes of the last message handed to it. It must
  // outlive the link's use of it, which holds a pointer to it.
  struct Sink : Link {
    std::string sent;
    // The comma stores the bytes first and then returns true, which reports the message as sent.
    bool Send(std::string_view bytes) override { return sent = bytes, true; }
    void Close() override {}
  } sink;
  SetInternetHost(*host, true);
  HeadToHead link(*host);
  link.SetHostLink(&sink);
  SendPlayByPlay(*host, link);
  // Sending shortens the host's own play from 34 lines to 30. Otherwise the host would narrate
  // four lines the client does not have.
  EXPECT_EQ(lines.PlayByPlayLineCount, 30) << "the host shows the lines it sent";
  ASSERT_EQ(sink.sent.size(), 10020u);
  auto client = test::MakeTestGame();
  ReceivePlayByPlay(*client, std::string_view(sink.sent).substr(20));
  const PlayByPlayBuffer& got = client->game.Lines;
  EXPECT_EQ(got.PlayByPlayLineCount, 30);
  EXPECT_EQ(got.Text(30), "line 30");
  EXPECT_EQ(got.Text(1), std::string(70, 'x'));
  EXPECT_EQ(got.PlayByPlaySpeechLines[1], std::string(80, 'y'));
}

TEST(PlayByPlay, TheClientsOwnLineupsPlaceTheSpotsAndATimeoutSideIsAlwaysASide) {
  auto host = HostPlay();
  host->game.TimeoutSide = 0;
  auto client = test::MakeTestGame();
  // On the client the offense's positions 1 and 2 hold each other's players.
  auto& court = client->game.Side(2).OnCourtLineups;
  // The shot spot 207 travels for position 1. After the swap the player of slot 2 stands there on
  // the client, so the value belongs to Player(2, 2) and no longer to Player(2, 1).
  std::swap(court[1], court[2]);
  client->game.OffenseSide = 2;
  ReceivePlayByPlay(*client, PlayByPlayFrame(*host).substr(20));
  EXPECT_EQ(client->game.Player(2, 2).ShotSpots, 207);
  // The host had 0, which is neither side. The client stores 1, so code that uses the timeout's
  // side as an index finds one of the two.
  EXPECT_EQ(client->game.TimeoutSide, 1);
}

TEST(PlayByPlay, TheChecksRefuseAValueThatCannotIndexTheGame) {
  auto s = HostPlay();
  const FrameKind& kind = *FindFrameKind("PLAYBYPLAY");
  // The unchanged play must pass, or the refusals below would prove nothing about the spoiled
  // value.
  ASSERT_TRUE(ValidPlayByPlay(PlayByPlayFrame(*s).substr(20)));
  // The limits follow from what a value indexes: sides end at 2, slots at 30 and positions at 5,
  // so 3, 31 and 6 are the first numbers past them. Matchup 7 is side 1, position 1, and matchup
  // 13 is side 2, position 1.
  const struct {
    const char* what;
    std::function<void(PlayByPlayRecord&)> spoil;
  } cases[] = {
      {"scorer side", [](PlayByPlayRecord& r) { r.Scoring.ScorerSide = 3; }},
      {"scorer slot", [](PlayByPlayRecord& r) { r.Scoring.ScorerSlot = 31; }},
      {"star side", [](PlayByPlayRecord& r) { r.StarPlayerSide = 3; }},
      {"star slot", [](PlayByPlayRecord& r) { r.StarPlayerSlot = 31; }},
      {"ejected slot", [](PlayByPlayRecord& r) { r.EjectedPlayerSlot = 200; }},
      {"jumper", [](PlayByPlayRecord& r) { r.JumpBallPlayers[1] = 31; }},
      {"deflector side", [](PlayByPlayRecord& r) { r.DeflectorSide = 9; }},
      {"ball handler", [](PlayByPlayRecord& r) { r.BallHandlerPosition = 6; }},
      {"passer", [](PlayByPlayRecord& r) { r.PasserPosition = 6; }},
      {"stealer slot", [](PlayByPlayRecord& r) { r.StealerSlot = 31; }},
      {"matchup", [](PlayByPlayRecord& r) { r.CurrentMatchups[7] = 6; }},
      {"negative matchup", [](PlayByPlayRecord& r) { r.CurrentMatchups[13] = -1; }},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so one spoiled value does not stay in the record for the next.
    PlayByPlayRecord r = PlayByPlayOf(*s);
    c.spoil(r);
    EXPECT_FALSE(ValidPlayByPlay(PayloadImage(kind, r))) << c.what;
  }
  // A line count past 30 is no error: the play is cut. Nor is the team rebound's side mark.
  PlayByPlayRecord r = PlayByPlayOf(*s);
  r.LineCount = 200;
  r.RebounderSide = 99;
  EXPECT_TRUE(ValidPlayByPlay(PayloadImage(kind, r)));
}

// The answers of a shown play, on a program with no screen (the play is only recorded there).
struct Recorder : Pacer {
  int waits = 0;
  bool cancelled = false;
  std::function<void()> onWait;
  void Wait(int) override {
    ++waits;
    if (onWait) onWait();
  }
  // Returns at once and leaves the count alone, so the number of waits covers calls of Wait alone.
  void WaitWhile(const std::function<bool()>&) override {}
  bool Cancelled() const override { return cancelled; }
};

// The host waits twice for a play: first for the word that it has arrived, then for the word that
// it has been seen. The cases cover an answer in time, no answer, and the two events that make
// waiting pointless.
TEST(PlayByPlay, TheHostWaitsForBothAnswersAndNoLongerThanItsLimit) {
  struct Case {
    const char* what;
    int answerAfterWaits;  // the client answers after this many waits (-1 never)
    bool sessionEnds;      // the connection closes at the first wait instead
    bool screenGoes;       // the host's screen closes at the first wait instead
    int waitedOut;
  };
  const Case cases[] = {{"answered", 2, false, false, 0},
                        {"never answered", -1, false, false, 2},
                        {"session ends", -1, true, false, 0},
                        {"the host's screen goes", -1, false, true, 0}};
  for (const Case& c : cases) {
    auto s = test::MakeTestGame();
    Game& g = s->game;
    g.InternetHost = true;
    int sent = 0;
    Recorder pacer;
    s->pacer = &pacer;
    // Counts the sends and puts nothing on a connection, so the answers have to come from onWait.
    s->services.Presentation.SendPlayByPlay = [&sent](Session&) { ++sent; };
    int sinceSent = 0;
    // Called inside the host's wait. The counter starts again after the first answer, so the
    // second comes just as many waits later: with 2 this makes 4 waits in total.
    pacer.onWait = [&] {
      ++sinceSent;
      if (c.sessionEnds) g.InternetHost = false;
      if (c.screenGoes) pacer.cancelled = true;
      if (sinceSent == c.answerAfterWaits) {
        // Each answer comes a little while after the host starts to wait for it.
        if (g.ClientReceivedPbp == 0) g.ClientReceivedPbp = 1;
        else g.ClientViewedPbp = 1;
        sinceSent = 0;
      }
    };
    g.Lines.ClearAll();
    g.Lines.OpenLine("a line");
    PresentPlayByPlay(*s);
    EXPECT_EQ(sent, 1) << c.what;
    // Counts answers given up, not waits. With no answer at all it is 2, one for the arrival and
    // one for the viewing; an ended session or a closed screen does not count as waited out.
    EXPECT_EQ(g.ClientAnswersWaitedOut, c.waitedOut) << c.what;
    if (c.answerAfterWaits > 0) {
      EXPECT_EQ(pacer.waits, 2 * c.answerAfterWaits) << c.what;
    }
    if (c.waitedOut > 0) {
      // A wait is 100 ms long, so each of the two answers is given kClientAnswerWaitMs / 100 waits
      // before the host goes on.
      EXPECT_EQ(pacer.waits, 2 * kClientAnswerWaitMs / 100) << c.what;
    }
    if (c.sessionEnds || c.screenGoes) {
      // The condition is looked at again after each wait, so the host leaves at the first one and
      // does not start waiting for the second answer either.
      EXPECT_EQ(pacer.waits, 1) << c.what;
    }
    // The recorder is declared after the session and destroyed before it, so the session must not
    // keep the pointer.
    s->pacer = nullptr;
  }
}

TEST(PlayByPlay, TheClientAnswersEachPlayOnceAndTheStarPlayPopupsClose) {
  struct Popup : PlayPresenter {
    int shown = 0;
    // Counts the popup and returns true, which reports it as shown.
    bool ShowStarPlayPopup(Session&) override { return ++shown, true; }
  };
  struct View : GameView {
    Popup popup;
    bool visible = false;
    PlayPresenter* Presenter() override { return &popup; }
    bool GameScreenVisible() const override { return visible; }
  };
  // The same play once without and once with a visible game screen: the star play's message
  // depends on the popup, the viewed message does not.
  for (bool onScreen : {false, true}) {
    auto s = test::MakeTestGame();
    Game& g = s->game;
    View view;
    view.visible = onScreen;
    s->view = &view;
    g.InternetClient = true;
    g.Side(1).CoachTypes = "H";
    s->settings.SettingsRecord.NotablesPause = 3;
    g.Play.StarPlayer = {4, 1};
    std::vector<std::string> sent;
    s->services.Presentation.SendClientViewedPbp = [&sent](Session&) { sent.push_back("viewed"); };
    s->services.Presentation.SendClientDoneStarPlay = [&sent](Session&) { sent.push_back("star"); };
    g.Lines.ClearAll();
    g.Lines.OpenLine("a line");
    PresentPlayByPlay(*s);
    // The order counts. The popup belongs to the play, so its message goes out before the one that
    // says the play has been viewed.
    const std::vector<std::string> expected =
        onScreen ? std::vector<std::string>{"star", "viewed"} : std::vector<std::string>{"viewed"};
    EXPECT_EQ(sent, expected) << onScreen;
    EXPECT_EQ(g.ShownLineCount, 0) << "the client takes the count from the host";
    // The host's copy of the same play sends nothing.
    sent.clear();
    g.InternetClient = false;
    g.InternetHost = true;
    // Both answers are already there, as this part looks at what is sent and has no client to give
    // them.
    g.ClientReceivedPbp = g.ClientViewedPbp = 1;
    PresentPlayByPlay(*s);
    EXPECT_TRUE(sent.empty()) << onScreen;
    s->view = nullptr;
  }
}

// A shot that may wait for its coach's click on his own screen keeps the other screen from
// showing it before he has clicked: the host holds before a client's shot until the client has
// answered the play (he has clicked and seen it), and sends a play with its own coach's shot only
// once he has clicked (cut first to the lines the message carries).
TEST(PlayByPlay, AShotWaitingForOneCoachIsNotShownOnTheOtherScreenBeforeHisClick) {
  struct Screen : PlayPresenter {
    // Has to be set before the play is shown, since both methods below write through it. It points
    // to the same log the services use, which puts screen events and messages into one order.
    std::vector<std::string>* log = nullptr;
    void ShowNarrationLine(const Session&, const PresentedLine& line) override {
      log->push_back("show " + std::to_string(line.Line));
    }
    void AwaitShotClick(Session& s, int line) override {
      // Position 6 marks the line with the shot. The method may be asked about other lines too,
      // and these must not show up as a wait.
      if (s.game.Lines.BallPosition(line) == 6) log->push_back("shot");
    }
  };
  struct View : GameView {
    Screen screen;
    PlayPresenter* Presenter() override { return &screen; }
    bool GameScreenVisible() const override { return true; }
  };
  struct Case {
    const char* what;
    bool host;
    int shootingSide;  // this copy's coach has side 2
    const char* kind;
    const char* result;
    bool dunk;
    int clickToShoot;
    std::vector<std::string> expected;
  };
  using L = std::vector<std::string>;
  // ("shot": the screen's own click-to-shoot wait, which waits only for this copy's coach.)
  const Case cases[] = {
      {"the host, the client's three", true, 1, "THREE", "G3", false, 1,
       L{"play", "show 1", "answer", "shot", "show 2", "show 3"}},
      {"the host, the client's jump shot, whatever the host clicks", true, 1, "OUTSIDE", "M", false, 0,
       L{"play", "show 1", "answer", "shot", "show 2", "show 3"}},
      {"the host, its own coach's three", true, 2, "THREE", "G3", false, 1,
       L{"show 1", "shot", "play", "show 2", "show 3", "answer"}},
      {"the host, its own three, clicked never", true, 2, "THREE", "G3", false, 0,
       L{"play", "show 1", "shot", "show 2", "show 3", "answer"}},
      {"the host, the client's dunk", true, 1, "INSIDE", "G", true, 1,
       L{"play", "show 1", "shot", "show 2", "show 3", "answer"}},
      {"the host, a steal before the client's shot", true, 1, "OUTSIDE", "ST", false, 1,
       L{"play", "show 1", "shot", "show 2", "show 3", "answer"}},
      {"the host, the client's drive", true, 1, "DRIVE", "G", false, 1,
       L{"play", "show 1", "shot", "show 2", "show 3", "answer"}},
      {"the client, the host's three", false, 1, "THREE", "G3", false, 1, L{"show 1", "shot", "show 2", "show 3", "viewed"}},
      {"the client, its own coach's shot", false, 2, "INSIDE", "G", false, 1,
       L{"show 1", "shot", "show 2", "show 3", "viewed"}},
  };
  for (const Case& c : cases) {
    auto s = test::MakeTestGame();
    Game& g = s->game;
    std::vector<std::string> log;
    View view;
    view.screen.log = &log;
    s->view = &view;
    SettingsRecord& set = s->settings.SettingsRecord;
    // The court size, the chalkboard and the click setting are set together, as the wait for a
    // click belongs to the drawn court; the cases vary just the last one.
    set.CourtSize = 1;
    set.VideoChalkboard = 1;
    set.ClickToShoot = static_cast<std::uint8_t>(c.clickToShoot);
    g.InternetHost = c.host;
    g.InternetClient = !c.host;
    g.LocalSide = 2;
    g.Side(1).CoachTypes = g.Side(2).CoachTypes = "H";
    // The shooter's side is taken from the play's own offense. With the local side at 2, a value
    // of 2 makes the shot that of this copy's coach and 1 that of the other program's.
    g.Play.PreviousOffenseSide = static_cast<std::int16_t>(c.shootingSide);
    g.Play.ShownPlayKind = c.kind;
    g.ResultCode = c.result;
    g.Play.DunkShot = c.dunk;
    g.Lines.ClearAll();
    g.Lines.OpenLine("Smith looks");
    g.Lines.OpenLine("Smith shoots... GOOD!");
    g.Lines.OpenLine("Smith jogs back");
    g.Lines.BallPosition(1) = 3;
    g.Lines.BallPosition(2) = 6;
    s->services.Presentation.SendPlayByPlay = [&log](Session&) { log.push_back("play"); };
    s->services.Presentation.SendClientViewedPbp = [&log](Session&) { log.push_back("viewed"); };
    // The client answers a sent play at once, and has seen it once the host has waited three
    // times in a row without a new line (held, or at the play's end).
    Recorder pacer;
    s->pacer = &pacer;
    std::size_t logAtLastWait = 0;
    int stillWaits = 0;
    // Plays the client's part, and does nothing on the client's copy or before the play is sent.
    // Example: after "show 1" the log has grown, so the count goes back to 0; three further waits
    // with the log unchanged bring it to 3 and the client answers.
    pacer.onWait = [&] {
      const bool sent = std::find(log.begin(), log.end(), "play") != log.end();
      if (!c.host || !sent) return;
      g.ClientReceivedPbp = 1;
      stillWaits = log.size() == logAtLastWait ? stillWaits + 1 : 0;
      logAtLastWait = log.size();
      // The second condition keeps the answer from being logged again while the host goes on
      // waiting for other reasons.
      if (stillWaits == 3 && g.ClientViewedPbp == 0) {
        g.ClientViewedPbp = 1;
        log.push_back("answer");
      }
    };
    PresentPlayByPlay(*s);
    // Where the host is held, "answer" stands before "shot"; where it is not, "answer" comes last,
    // since the host then meets the wait at the end of the play.
    EXPECT_EQ(log, c.expected) << c.what;
    s->view = nullptr;
    s->pacer = nullptr;
  }

  // A long play of the host's coach's shot is cut before it is shown, to the lines its message
  // will carry once he has clicked.
  auto s = test::MakeTestGame();
  Game& g = s->game;
  std::vector<std::string> log;
  View view;
  view.screen.log = &log;
  s->view = &view;
  s->settings.SettingsRecord.CourtSize = 1;
  s->settings.SettingsRecord.VideoChalkboard = 1;
  s->settings.SettingsRecord.ClickToShoot = 1;
  g.InternetHost = true;
  g.LocalSide = 2;
  g.Side(1).CoachTypes = g.Side(2).CoachTypes = "H";
  g.Play.PreviousOffenseSide = 2;
  g.Play.ShownPlayKind = "THREE";
  g.ResultCode = "M3";
  g.Lines.ClearAll();
  for (int line = 1; line <= 35; ++line) g.Lines.OpenLine("line " + std::to_string(line));
  g.Lines.BallPosition(2) = 6;
  s->services.Presentation.SendPlayByPlay = [&log](Session&) { log.push_back("play"); };
  s->services.Presentation.CutPlayForPeer = [](Session& session) { session.game.Lines.PlayByPlayLineCount = 30; };
  Recorder pacer;
  s->pacer = &pacer;
  // Both answers come with the first wait, because this part is about the cut and the order of
  // sending, not about the waiting.
  pacer.onWait = [&] { g.ClientReceivedPbp = g.ClientViewedPbp = 1; };
  PresentPlayByPlay(*s);
  // Ends the test if the log is too short, as the next line reads its first three entries.
  ASSERT_GE(log.size(), 3u);
  // The play leaves after the click on the shot, although its first line has already been shown
  // here.
  EXPECT_EQ((std::vector<std::string>{log[0], log[1], log[2]}), (std::vector<std::string>{"show 1", "shot", "play"}));
  EXPECT_EQ(log.back(), "show 30");
  s->view = nullptr;
  s->pacer = nullptr;
}

}  // namespace
}  // namespace zo::net
