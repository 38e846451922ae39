#include "net/Chat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "data/Cp1252.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "narration/NarratorVoice.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool PictureName(const std::string& name) {
  const std::string upper = Upper(name);
  const auto endsWith = [&upper](std::string_view end) { return upper.ends_with(end); };
  return endsWith(".JPG") || endsWith("JPEG") || endsWith(".GIF") || endsWith(".BMP") || endsWith(".WMF") ||
         endsWith(".JPEG");
}

}  // namespace

std::vector<std::string> SplitChatText(std::string_view pending) {
  // Characters are counted as they travel: one byte each of the wire's code page.
  std::string text = Trim(Utf8ToCp1252(pending));
  std::vector<std::string> pieces;
  while (!text.empty()) {
    std::size_t cut = 0;  // the piece's length (the position j of the search, from 1)
    if (text.size() <= kChatPieceLength) {
      cut = text.size();
    } else {
      for (std::size_t j = kChatPieceLength; j >= 1 && cut == 0; --j)
        if (text[j - 1] == ' ') cut = j;
      // No blank within reach: a hard cut, so that every piece fits and the loop ends.
      if (cut == 0) cut = kChatPieceLength;
    }
    const std::string piece = Trim(std::string_view(text).substr(0, cut));
    if (!piece.empty()) pieces.push_back(Cp1252ToUtf8(piece));
    text = text.size() <= kChatPieceLength ? std::string() : Trim(std::string_view(text).substr(cut));
  }
  return pieces;
}

std::string ChatNameOf(const Session& s, int side) {
  if (!IsSide(side)) return {};
  const std::string coach = Trim(SideTeam(s, side).CoachName);
  return coach.substr(0, coach.find(' '));
}

ChatCoachPanel CoachPanelOf(Session& s, int side) {
  ChatCoachPanel panel;
  if (!IsSide(side)) return panel;
  SetPlayerPhotoFolder(s.settings, s.league);
  const TeamRecord& team = SideTeam(s, side);
  const bool exhibition = s.game.GameMode == "E";
  const int wins = exhibition ? team.RealWins : team.Wins;
  const int losses = exhibition ? team.RealLosses : team.Losses;
  panel.caption = Trim(team.CoachName) + "\n" + std::to_string(wins) + "-" + std::to_string(losses);
  panel.textColor = team.BackColor;
  panel.backColor = team.ForeColor;
  // A team of one colour would show the caption in the panel's own colour: it then takes black
  // or white, whichever stands out on the panel.
  if (panel.textColor == panel.backColor) {
    const std::int32_t c = panel.backColor;
    const int brightness = ((c & 0xff) * 299 + ((c >> 8) & 0xff) * 587 + ((c >> 16) & 0xff) * 114) / 1000;
    panel.textColor = brightness > 127 ? 0x000000 : 0xffffff;
  }
  const int number = s.SideTeams[static_cast<std::size_t>(side)];
  if (number < 0 || static_cast<std::size_t>(number) >= s.league.GamePlans.size()) return panel;
  const std::string name = Trim(s.league.GamePlans[static_cast<std::size_t>(number)].CoachPhotoFile);
  // The name comes from the peer's records: only a plain name inside the photo folder is used.
  if (name.size() < 6 || !PictureName(name) || PlainFileName(name) != name) return panel;
  const std::filesystem::path path = SafePathInFolder(s.settings.PhotoFolder, name);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return panel;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size < 50) return panel;
  panel.photoPath = path.string();
  return panel;
}

// ---- the room ----

ChatRoom::ChatRoom(Session& s, HeadToHead& link) : s_(s), link_(link) {}

void ChatRoom::RebuildNames() {
  names_[0].clear();
  for (int side = 1; side <= 2; ++side) names_[static_cast<std::size_t>(side)] = ChatNameOf(s_, side);
}

void ChatRoom::AddLine(std::string line) {
  lines_.push_back(std::move(line));
  if (lines_.size() > 5) selected_ = static_cast<int>(lines_.size()) - 1;
  if (hooks.LinesChanged) hooks.LinesChanged();
}

void ChatRoom::Clear() {
  lines_.clear();
  ++clears_;
  selected_ = -1;
  if (hooks.LinesChanged) hooks.LinesChanged();
}

bool ChatRoom::SendChat(std::string_view pending) {
  const Game& g = s_.game;
  const bool host = s_.app.InternetHost;
  const bool client = s_.app.InternetClient;
  const int own = client ? g.RemoteClientSide : g.RemoteHostSide;
  const std::string& name = names_[static_cast<std::size_t>(std::clamp(own, 0, 2))];
  for (const std::string& piece : SplitChatText(pending)) {
    AddLine(name + ">" + piece);
    // Without a session there is no socket to send on (and nothing to end).
    if (!host && !client) return false;
    if (!link_.Send(ChatFrame(piece))) return false;
  }
  return true;
}

bool ChatRoom::SendTyped(std::string_view typed) {
  const bool sent = SendChat(Trim(typed));
  if (!s_.app.InternetHost && !s_.app.InternetClient) {
    if (hooks.Beep) hooks.Beep();
  } else {
    if (lines_.size() > 5) selected_ = static_cast<int>(lines_.size()) - 1;
    if (hooks.LinesChanged) hooks.LinesChanged();
    if (hooks.Show) hooks.Show();
  }
  return sent;
}

void ChatRoom::Arrived(Role role, const Frame& frame) {
  const Game& g = s_.game;
  // The host's names are built when its window is activated; the client's afresh for each line.
  if (role == Role::Client) RebuildNames();
  std::string text = ChatText(frame.Payload());
  const int sender = role == Role::Host ? g.RemoteClientSide : g.RemoteHostSide;
  const std::string& name = names_[static_cast<std::size_t>(std::clamp(sender, 0, 2))];
  if (s_.settings.SettingsRecord.NarrateChatMessages == 1) {
    std::string words = text;
    SpeakText(s_, words, kSpeakQueued);
  }
  AddLine(name + ">" + text);
  if (role == Role::Host && hooks.Beep) hooks.Beep();
  if (hooks.Show) hooks.Show();
  if (hooks.Beep) hooks.Beep();
}

void InstallChat(HeadToHead& link, ChatRoom& room) {
  link.SetReceiver("CHAT", {nullptr, [&room](Session& s, const Frame& f) {
                              room.Arrived(s.app.InternetClient ? Role::Client : Role::Host, f);
                            }});
}

}  // namespace zo::net
