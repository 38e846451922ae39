// The coaches' chat: a text split into CHAT messages, the names before the lines, the coach
// panels, and a line's arrival on each copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <utility>
#include <random>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "narration/NarratorVoice.h"
#include "net/Chat.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/RecordingSpeech.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

namespace fs = std::filesystem;

// Joins with one blank between words and none at the end, so the length is count * (word length +
// 1) - 1: 15 words of 9 letters give 149 characters.
std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + word;
  return text;
}

TEST(ChatSplit, PiecesOfAtMostSixtyFiveCutAtTheLastBlank) {
  // 150 characters: "abcdefghi" words of 9 and a blank (10 a word).
  const std::string words15 = Words(15, "abcdefghi");
  ASSERT_EQ(words15.size(), 149u);
  // The extra letter brings the text to 150 characters and makes its last word ten letters long,
  // which tells the tail of the last piece from the words before it.
  const std::string text150 = words15 + "x";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> pieces;
  };
  // In the 150-character case six words take 6 * 9 + 5 = 59 characters and a seventh would end at
  // 69, past 65, so the cut falls on the blank after the sixth. The second piece goes the same
  // way, and 30 characters are left for the third. Blanks at a cut belong to neither piece, and
  // only a run of more than 65 characters without a blank is cut inside a word.
  const Case cases[] = {
      {"65 characters", std::string(65, 'a'), {std::string(65, 'a')}},
      {"65 with blanks", Words(13, "abcd"), {Words(13, "abcd")}},
      {"150 with blanks", text150,
       {Words(6, "abcdefghi"), Words(6, "abcdefghi"), Words(2, "abcdefghi") + " abcdefghix"}},
      {"a blank at the 65th", std::string(64, 'a') + " " + std::string(10, 'b'), {std::string(64, 'a'), std::string(10, 'b')}},
      {"a blank at the 66th", std::string(65, 'a') + " bb", {std::string(65, 'a'), "bb"}},
      {"70 without a blank", std::string(70, 'z'), {std::string(65, 'z'), std::string(5, 'z')}},
      {"131 without a blank", std::string(131, 'q'), {std::string(65, 'q'), std::string(65, 'q'), "q"}},
      {"blanks only", std::string(90, ' '), {}},
      {"empty", "", {}},
      {"blanks around", "   hello there   ", {"hello there"}},
      {"blanks between pieces", std::string(60, 'a') + std::string(20, ' ') + "b", {std::string(60, 'a'), "b"}},
      // "é" is one character on the wire.
      {"accented", std::string(60, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
       {std::string(60, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitChatText(c.text), c.pieces) << c.what;
}

TEST(ChatSplit, RandomTextsAlwaysEndInPiecesThatFitAndLoseNoCharacter) {
  // The fixed seed makes every run try the same 3000 texts, so a failure can be repeated.
  std::mt19937 random(20240611);
  // The blank is listed twice so that a third of the picks are blanks, which makes runs of them
  // common at cuts and ends. "é" takes two bytes in UTF-8 and one in Cp1252, so a limit counted in
  // the wrong encoding shows up.
  const std::vector<std::string> alphabet = {"a", "b", " ", " ", "\xc3\xa9", "."};
  for (int run = 0; run < 3000; ++run) {
    const int length = static_cast<int>(random() % 400);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const std::vector<std::string> pieces = SplitChatText(text);
    // No piece may be empty, so there can be no more pieces than characters, and a text of length
    // 0 must give none. The length counts picks from the alphabet, not bytes.
    ASSERT_LE(pieces.size(), static_cast<std::size_t>(length)) << text;
    std::string kept;
    for (const std::string& piece : pieces) {
      // The limit holds for the bytes sent, so each piece is measured after conversion: 65 "é" are
      // 130 bytes in UTF-8 but still fit in one piece.
      const std::string wire = Utf8ToCp1252(piece);
      ASSERT_FALSE(wire.empty()) << text;
      ASSERT_LE(wire.size(), kChatPieceLength) << text;
      ASSERT_EQ(Trim(wire), wire) << "no blanks at a piece's ends: " << text;
      kept += wire;
    }
    // Splitting drops blanks at cuts and at both ends, so the texts are compared without any
    // blanks. Comparing the rest in order also catches characters that are doubled or swapped.
    std::string nonBlank;
    for (char c : Utf8ToCp1252(text))
      if (c != ' ') nonBlank += c;
    std::string keptNonBlank;
    for (char c : kept)
      if (c != ' ') keptNonBlank += c;
    ASSERT_EQ(keptNonBlank, nonBlank) << text;
  }
}

TEST(ChatNames, TheFirstWordOfTheCoachName) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  // The leading blanks must be skipped first, or the first word would come out empty.
  SideTeam(s, 1).CoachName = "  Red Arnold Auer ";
  SideTeam(s, 2).CoachName = "Phil";
  EXPECT_EQ(ChatNameOf(s, 1), "Red");
  EXPECT_EQ(ChatNameOf(s, 2), "Phil");
  // Side 0 is what a copy holds once its session has ended, and it gives an empty name.
  EXPECT_EQ(ChatNameOf(s, 0), "");
}

TEST(ChatCoachPanels, NameRecordReversedColoursAndOnlyAPlainPictureInThePhotoFolder) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  TeamRecord& team = SideTeam(s, 2);
  team.CoachName = " Pat Riley ";
  // The two records differ so that the caption shows which pair was read: 41-12 in mode "L", 60-22
  // in mode "E".
  team.Wins = 41;
  team.Losses = 12;
  team.RealWins = 60;
  team.RealLosses = 22;
  team.BackColor = 0x123456;
  team.ForeColor = 0x00ff00;
  s.game.GameMode = "L";
  ChatCoachPanel panel = CoachPanelOf(s, 2);
  EXPECT_EQ(panel.caption, "Pat Riley\n41-12");
  EXPECT_EQ(panel.textColor, 0x123456);
  EXPECT_EQ(panel.backColor, 0x00ff00);
  s.game.GameMode = "E";
  EXPECT_EQ(CoachPanelOf(s, 2).caption, "Pat Riley\n60-22") << "an exhibition shows the real records";
  // A team of one colour: the caption in black or white, whichever stands out.
  for (const auto& [colour, text] :
       {std::pair{0xf0f0f0, 0x000000}, {0x00ffff, 0x000000}, {0x202020, 0xffffff}, {0x0000ff, 0xffffff}}) {
    // With both colours equal, swapping them would leave the caption unreadable. One full channel
    // is not enough for black text: 0x0000ff takes white, while 0x00ffff takes black.
    team.BackColor = team.ForeColor = colour;
    panel = CoachPanelOf(s, 2);
    EXPECT_EQ(panel.backColor, colour);
    EXPECT_EQ(panel.textColor, text) << std::hex << colour;
  }
  team.BackColor = 0x123456;
  team.ForeColor = 0x00ff00;

  const fs::path photos = s.settings.PhotoFolder;
  fs::create_directories(photos);
  const auto write = [](const fs::path& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(bytes, 'x');
  };
  // The sizes lie on both sides of the smallest accepted file: 50 bytes is shown and 40 is not.
  // c.jpg has the same 60 bytes as coach1.jpg, so only its short name can rule it out.
  write(photos / "coach1.jpg", 60);
  write(photos / "c.jpg", 60);
  write(photos / "small.gif", 40);
  write(photos / "board.JPEG", 50);
  write(photos / "notes.txt", 500);
  // This file is large enough and has a picture's ending, so it would be shown if a bare name were
  // looked up in the current folder.
  write(fs::current_path() / "local.bmp", 500);
  fs::create_directories(photos / "sub");
  // The file exists and is large enough, so its refusal can only come from the folder in the name.
  write(photos / "sub" / "inner.jpg", 500);
  struct Case {
    const char* name;
    std::string used;  // the file's name when it is shown
  };
  const Case cases[] = {
      {"coach1.jpg", "coach1.jpg"},
      {"  coach1.jpg  ", "coach1.jpg"},
      {"board.JPEG", "board.JPEG"},
      {"c.jpg", ""},            // 5 characters
      {"small.gif", ""},        // 40 bytes
      {"notes.txt", ""},        // not a picture
      {"local.bmp", ""},        // only in the current folder
      {"missing.jpg", ""},
      {"sub/inner.jpg", ""},    // not a plain name
      {"../coach1.jpg", ""},
  };
  // Game plans are indexed by team number, not by side, so side 2 is first turned into its team.
  const auto team2 = static_cast<std::size_t>(s.SideTeams[2]);
  for (const Case& c : cases) {
    s.league.GamePlans[team2].CoachPhotoFile = c.name;
    panel = CoachPanelOf(s, 2);
    if (c.used.empty()) EXPECT_EQ(panel.photoPath, "") << c.name;
    else EXPECT_EQ(fs::path(panel.photoPath).filename().string(), c.used) << c.name;
  }
  // The file lies outside the photo folder and must be removed here. The checks above are EXPECTs,
  // which let the test run on to this line; a failing ASSERT would return early and leave the file
  // behind.
  fs::remove(fs::current_path() / "local.bmp");
}

// A copy of the program in a session: its room, its sent messages and what its window did.
struct Wire : Link {
  std::vector<std::string> sent;
  bool up = true;
  bool Send(std::string_view bytes) override {
    if (!up) return false;
    sent.emplace_back(bytes);
    return true;
  }
  void Close() override {}
};

// Members are built in the order declared, and each needs the ones before it: s refers to owned,
// link to s, and room to both. The session points at voice and the hooks capture this, so a Copy
// must stay where it was built.
struct Copy {
  std::unique_ptr<Session> owned = test::MakeTestGame();
  Session& s = *owned;
  HeadToHead link{s};
  Wire wire;
  ChatRoom room{s, link};
  test::RecordingSpeech voice;
  int shown = 0, beeps = 0;

  explicit Copy(Role role) {
    s.speech = &voice;
    SideTeam(s, 1).CoachName = "Hank Iba";
    SideTeam(s, 2).CoachName = "Dean Smith";
    // The client plays side 1 under Hank Iba and the host side 2 under Dean Smith, so a line
    // arriving at the host is Hank's and one arriving at the client is Dean's.
    s.game.RemoteClientSide = 1;
    s.game.RemoteHostSide = 2;
    s.game.LocalSide = role == Role::Host ? 2 : 1;
    InstallChat(link, room);
    room.hooks.Show = [this] { ++shown; };
    room.hooks.Beep = [this] { ++beeps; };
    if (role == Role::Host) {
      link.SetHostLink(&wire);
      link.HostListening();
      link.CallArrived();
      link.AcceptCall();
    } else {
      link.SetClientLink(&wire);
      link.ClientActivated();
      link.Connect("host");
      link.ClientConnected();
      // The host accepts by a call of its own, while the client learns of it from a message, which
      // has to be received and then dispatched.
      link.Received(Role::Client, BuildFrame("CALLACCEPTED"));
      link.Dispatch(Role::Client);
    }
    // Comes after the connection is made, so that the tests find only what was sent afterwards.
    wire.sent.clear();
  }
  // Plays a chat message coming in from the other side; role is that of the copy receiving it.
  void Take(Role role, std::string_view text) {
    link.Received(role, ChatFrame(text));
    link.Dispatch(role);
  }
};

TEST(ChatArrival, EachCopyListsTheSendersNameSpeaksWhenAskedAndPopsTheWindowUp) {
  for (const int narrate : {1, 0}) {
    SCOPED_TRACE(narrate ? "narration on" : "narration off");
    Copy host(Role::Host);
    Copy client(Role::Client);
    for (Copy* c : {&host, &client}) {
      // Only this setting changes between the two passes while Narrator stays on, so the silence
      // in the second pass comes from the chat setting alone.
      c->s.settings.SettingsRecord.NarrateChatMessages = static_cast<std::uint8_t>(narrate);
      c->s.settings.SettingsRecord.Narrator = 1;
    }
    // The host's names come with its window's activation: before it, a line has no name.
    host.Take(Role::Host, "Good luck");
    EXPECT_EQ(host.room.Lines(), std::vector<std::string>{">Good luck"});
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(host.beeps, 2);
    host.room.RebuildNames();
    host.Take(Role::Host, "  you will need it  ");
    EXPECT_EQ(host.room.Lines().back(), "Hank>you will need it");
    // The client builds the names for every line.
    client.Take(Role::Client, "We'll see");
    EXPECT_EQ(client.room.Lines(), std::vector<std::string>{"Dean>We'll see"});
    EXPECT_EQ(client.shown, 1);
    EXPECT_EQ(client.beeps, 1);
    if (narrate) {
      // The spoken text leaves out the sender's name and the outer blanks, and passes through the
      // pronunciation table like other narration.
      EXPECT_EQ(host.voice.Texts(), (std::vector<std::string>{ApplyNarratorTranslations(host.s, "Good luck"),
                                                               ApplyNarratorTranslations(host.s, "you will need it")}));
      EXPECT_EQ(client.voice.Texts(), std::vector<std::string>{ApplyNarratorTranslations(client.s, "We'll see")});
    } else {
      EXPECT_TRUE(host.voice.spoken.empty());
      EXPECT_TRUE(client.voice.spoken.empty());
    }
    // Nothing was sent back.
    EXPECT_TRUE(host.wire.sent.empty());
    EXPECT_TRUE(client.wire.sent.empty());
  }
}

TEST(ChatArrival, TheDisconnectTextEndsTheHostsSessionButOnlyShowsAtTheClient) {
  // Words follow the notice, so it must be recognised at the start of a longer text and not only
  // when it stands alone.
  const std::string text = "Your opponent has disconnected! See you";
  Copy host(Role::Host);
  host.room.RebuildNames();
  host.Take(Role::Host, text);
  EXPECT_FALSE(host.s.app.InternetHost);
  EXPECT_EQ(host.s.game.RemoteClientSide, 0);
  // The names were built before the message came, yet the line has none: ending the session sets
  // the side to 0 before the line is listed.
  EXPECT_EQ(host.room.Lines(), std::vector<std::string>{">" + text}) << "the side is gone, so is the name";
  EXPECT_EQ(host.shown, 1);

  Copy client(Role::Client);
  client.Take(Role::Client, text);
  EXPECT_TRUE(client.s.app.InternetClient);
  EXPECT_EQ(client.room.Lines(), std::vector<std::string>{"Dean>" + text});
}

TEST(ChatSend, EachPieceIsListedAndSentUnderTheOwnName) {
  Copy client(Role::Client);
  client.room.RebuildNames();
  // 60 + 1 + 20 = 81 characters, so the text needs two pieces and is cut at its only blank.
  const std::string text = std::string(60, 'a') + " " + std::string(20, 'b');
  EXPECT_TRUE(client.room.SendTyped("  " + text + " "));
  EXPECT_EQ(client.room.Lines(), (std::vector<std::string>{"Hank>" + std::string(60, 'a'), "Hank>" + std::string(20, 'b')}));
  ASSERT_EQ(client.wire.sent.size(), 2u);
  EXPECT_EQ(client.wire.sent[0], ChatFrame(std::string(60, 'a')));
  // The 85 bytes are a 20-byte command field, "CHAT" padded with blanks, and 65 bytes for the
  // text, so a short piece does not shorten the message.
  EXPECT_EQ(client.wire.sent[1].size(), 85u);
  EXPECT_EQ(client.wire.sent[1].substr(0, 40), "CHAT                " + std::string(20, 'b'));
  EXPECT_EQ(client.beeps, 0);
  EXPECT_EQ(client.shown, 1);

  // Blanks only: nothing listed, nothing sent.
  EXPECT_TRUE(client.room.SendTyped("     "));
  EXPECT_EQ(client.room.Lines().size(), 2u);
  EXPECT_EQ(client.wire.sent.size(), 2u);

  // More than five lines: the last one is selected.
  for (int i = 0; i < 4; ++i) client.room.SendTyped("line " + std::to_string(i));
  // Two lines from before and four new ones make six, and the selection counts from 0.
  EXPECT_EQ(client.room.Selected(), 5);
  client.room.Clear();
  EXPECT_TRUE(client.room.Lines().empty());
  EXPECT_EQ(client.room.Selected(), -1);
}

TEST(ChatSend, WithoutASessionTheFirstPieceIsListedNothingGoesAndTheTextStays) {
  Copy host(Role::Host);
  host.link.EndSession();
  ASSERT_FALSE(host.s.app.InternetHost);
  // Drops whatever ending the session may have sent, so the check below sees only the chat.
  host.wire.sent.clear();
  host.room.RebuildNames();
  const std::string text = std::string(60, 'a') + " " + std::string(20, 'b');
  EXPECT_FALSE(host.room.SendTyped(text)) << "the box keeps its text";
  // The text would make two pieces, but sending stops at the first one that cannot go. Its name is
  // empty because the names were rebuilt after the session ended.
  EXPECT_EQ(host.room.Lines(), std::vector<std::string>{">" + std::string(60, 'a')});
  EXPECT_TRUE(host.wire.sent.empty());
  EXPECT_EQ(host.beeps, 1);

  // A connection that is gone: the piece is listed, the session ends, nothing further goes.
  Copy client(Role::Client);
  client.room.RebuildNames();
  client.wire.up = false;
  EXPECT_FALSE(client.room.SendTyped(text));
  // The name is still there because the names were built while the session was open.
  EXPECT_EQ(client.room.Lines(), std::vector<std::string>{"Hank>" + std::string(60, 'a')});
  EXPECT_FALSE(client.s.app.InternetClient);
}

}  // namespace
}  // namespace zo::net
