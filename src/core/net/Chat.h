#pragma once
// The coaches' chat in a head-to-head game. A typed text travels as CHAT messages of at most
// 65 characters each, without the sender's name: the receiver puts its own idea of the
// sender's name (the first word of the side's coach name) in front. An arriving line is listed,
// spoken when the chat's narration switch is on, and pops the chat window up.
//
// The names and lines are plain text from the peer: the window shows them as such.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Frames.h"

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

inline constexpr std::size_t kChatPieceLength = 65;

// The pieces a pending text is sent as, each without blanks at its ends and at most 65
// characters of the wire's code page: each cut at the last blank within its first 65
// characters, or at the 65th when there is none. A text of blanks gives none.
std::vector<std::string> SplitChatText(std::string_view pending);

// The name shown before a side's lines: the first word of its team's coach name.
std::string ChatNameOf(const Session& s, int side);

// A coach's panel of the chat window.
struct ChatCoachPanel {
  std::string caption = "Coach";  // the coach name, a line break, the team's won-lost record
  // The team's back colour (24-bit RGB, red in the low byte); black or white when the team's two
  // colours are one.
  std::int32_t textColor = 0;
  std::int32_t backColor = 0xffffff;  // its fore colour: the team's colours reversed
  std::string photoPath;          // empty: the generic picture
};
// The panel of `side`; sets the photo folder first. An exhibition game shows the teams'
// real-life records. The photo is the game plan's coach photo file: a plain picture name of at
// least 6 characters (".JPG", "JPEG", ".GIF", ".BMP", ".WMF" or ".JPEG" at its end), of a
// file of 50 bytes or more in the photo folder.
ChatCoachPanel CoachPanelOf(Session& s, int side);

// What the chat does with its window; an empty entry is skipped.
struct ChatWindowHooks {
  // Shows the window (not modal) and brings it to the front; showing it activates it, which
  // rebuilds the names and the coach panels.
  std::function<void()> Show;
  std::function<void()> Beep;
  // The list or its selected line changed.
  std::function<void()> LinesChanged;
};

class ChatRoom {
 public:
  ChatRoom(Session& s, HeadToHead& link);
  ChatRoom(const ChatRoom&) = delete;
  ChatRoom& operator=(const ChatRoom&) = delete;

  ChatWindowHooks hooks;

  // `ChatNames`: [1], [2] the sides' names; [0] stays empty.
  const std::array<std::string, 3>& Names() const { return names_; }
  void RebuildNames();

  const std::vector<std::string>& Lines() const { return lines_; }
  // How many times the list was emptied: a window showing the lines adds only the new ones
  // while this stays as it was.
  std::uint64_t Clears() const { return clears_; }
  // The selected line (the last one once the list holds more than 5), -1 none.
  int Selected() const { return selected_; }
  // Adds "name>text"; selects the last line when the list holds more than 5.
  void AddLine(std::string line);
  // Clear: empties the list.
  void Clear();

  // Sends the pending text in pieces, listing each under this copy's name. False when a piece
  // could not be sent (no session, or the connection is gone): what was listed stays, nothing
  // further goes, and the box keeps its text.
  bool SendChat(std::string_view pending);
  // The window's Send with the box's text: true when the box is to be emptied. Beeps without a
  // session.
  bool SendTyped(std::string_view typed);

  // A CHAT has arrived on the socket of `role` (the host's end of the session by its disconnect
  // text has already run).
  void Arrived(Role role, const Frame& frame);

 private:
  Session& s_;
  HeadToHead& link_;
  std::array<std::string, 3> names_{};
  std::vector<std::string> lines_;
  std::uint64_t clears_ = 0;
  int selected_ = -1;
};

// The receivers of CHAT on both loops, handing each line to `room`.
void InstallChat(HeadToHead& link, ChatRoom& room);

}  // namespace zo::net
