#include "net/HeadToHead.h"

#include <filesystem>

#include "data/NumText.h"
#include "data/Paths.h"
#include "net/GameStart.h"
#include "net/HostAddress.h"
#include "net/Records.h"
#include "session/Session.h"

namespace zo::net {

namespace fs = std::filesystem;

namespace {

std::size_t KindIndex(const FrameKind& kind) { return static_cast<std::size_t>(&kind - FrameKinds().data()); }

}  // namespace

void SetInternetHost(Session& s, bool on) {
  s.app.InternetHost = on;
  s.game.InternetHost = on;
}

void SetInternetClient(Session& s, bool on) {
  s.app.InternetClient = on;
  s.game.InternetClient = on;
}

HeadToHead::HeadToHead(Session& s) : s_(s) {}

void HeadToHead::SetReceiver(std::string_view name, KindReceiver receiver) {
  if (const FrameKind* kind = FindFrameKind(name)) receivers_[KindIndex(*kind)] = std::move(receiver);
}

// ---- host ----

void HeadToHead::HostListening() {
  hostDecoder_.Clear();
  hostState_ = HostState::Listening;
}

bool HeadToHead::CallArrived() {
  if (s_.app.InternetHost) return false;
  hostDecoder_.Clear();
  hostState_ = HostState::CallWaiting;
  if (windows.CallArrived) windows.CallArrived();
  return true;
}

void HeadToHead::AcceptCall() {
  if (hostState_ != HostState::CallWaiting) return;
  SetInternetHost(s_, true);
  SetInternetClient(s_, false);
  hostState_ = HostState::InSession;
  // What the caller sent while the call waited was never kept.
  hostDecoder_.Clear();
  Send(BuildFrame("CALLACCEPTED"));
}

void HeadToHead::DeclineCall() {
  if (hostLink_) hostLink_->Close();
  EndSession();
}

void HeadToHead::HostWindowClosed() {
  if (hostLink_) hostLink_->Close();
  hostDecoder_.Clear();
  hostState_ = HostState::None;
  if (s_.app.InternetHost) EndSession();
}

// ---- client ----

std::string HeadToHead::Connect(std::string_view typed) {
  clientDecoder_.Clear();
  clientState_ = ClientState::Connecting;
  return CheckHostAddress(typed).host;
}

void HeadToHead::ClientConnected() {
  if (clientState_ == ClientState::Connecting) clientState_ = ClientState::Waiting;
}

void HeadToHead::ConnectFailed() {
  if (clientState_ != ClientState::Connecting && clientState_ != ClientState::Waiting) return;
  if (clientLink_) clientLink_->Close();
  clientDecoder_.Clear();
  clientState_ = ClientState::Idle;
}

void HeadToHead::ClientActivated() {
  if (clientState_ == ClientState::None) clientState_ = ClientState::Idle;
}

void HeadToHead::Cancel() {
  if (clientLink_) clientLink_->Close();
  clientDecoder_.Clear();
  clientState_ = ClientState::Idle;
  if (s_.app.InternetClient) EndSession();
}

void HeadToHead::ClientWindowClosed() {
  if (clientLink_) clientLink_->Close();
  clientDecoder_.Clear();
  clientState_ = ClientState::None;
  if (s_.app.InternetClient) EndSession();
}

// ---- receiving ----

void HeadToHead::Received(Role role, std::string_view bytes) {
  // Until its user has accepted the call the host reads nothing the caller sends.
  if (role == Role::Host && !s_.app.InternetHost) return;
  // A client whose connection has been closed here reads nothing more from it.
  if (role == Role::Client && (clientState_ == ClientState::None || clientState_ == ClientState::Idle)) return;
  if ((role == Role::Host ? hostLink_ : clientLink_) == nullptr) return;
  // A peer may not queue without bound (the client's loop takes nothing while it is held): an
  // arrival past the bound is refused before it is copied.
  if (Decoder(role).Untaken() + bytes.size() > kMaxUntakenBytes) {
    BadData();
    return;
  }
  Decoder(role).Append(bytes);
  CountUntaken(role);
}

void HeadToHead::CountUntaken(Role role) { s_.app.ReceiveBytesLeft = static_cast<int>(Decoder(role).Untaken()); }

void HeadToHead::Dispatch(Role role) {
  if (role == Role::Client && clientHeld_ > 0) return;
  FrameDecoder& decoder = Decoder(role);
  bool playBoxTaken = false;
  bool gameDoneTaken = false;
  for (;;) {
    // The host's session may have ended inside an earlier message (a disconnect chat).
    if (role == Role::Host && !s_.app.InternetHost) {
      decoder.Clear();
      break;
    }
    std::optional<Frame> frame = decoder.Next();
    if (!frame) {
      // Bytes this copy cannot read end the session as a bad payload does: where the next
      // message starts is lost with them.
      if (decoder.MetUnreadable()) {
        BadData();
        return;
      }
      break;
    }
    CountUntaken(role);
    if (!Act(role, *frame, playBoxTaken, gameDoneTaken)) return;
  }
  CountUntaken(role);
  if (role == Role::Client) {
    if (playBoxTaken) GameStartStep();
    if (gameDoneTaken) GameEndStep();
  }
}

bool HeadToHead::Act(Role role, const Frame& frame, bool& playBoxTaken, bool& gameDoneTaken) {
  const std::string_view name = frame.kind->name;
  const KindReceiver& receiver = receivers_[KindIndex(*frame.kind)];
  if (role == Role::Client && clientState_ != ClientState::InSession) {
    // Before its call is accepted the client waits for the answer alone.
    if (name == "CALLACCEPTED") ClientSessionStart();
    return true;
  }
  if (receiver.Valid && !receiver.Valid(frame)) {
    BadData();
    return false;
  }
  Game& g = s_.game;
  if (role == Role::Host) {
    // Dispatch points of the host's loop. The play call (PLAYCALL) comes as its kind's
    // receiver (net/GameLink.h); the rotation (ROTATION: after it, when it asks for it at once,
    // the computer's substitutions and the line-up message), the strategy (STRATEGY) and the
    // client's line-up (CLIENT-LINEUP) as theirs (net/Coaching.h), the chat line (CHAT) after
    // the disconnect check below as its own (net/Chat.h).
    if (name == "CHAT") HostChat(frame);
    if (name == "CLIENT-VIEWED-PBP") g.ClientViewedPbp = 1;
    if (name == "CLIENT-RECEIVED-PBP") g.ClientReceivedPbp = 1;
    // CLIENT-DONE-STARPLAY: taken, nothing further.
  } else {
    // Dispatch points of the client's loop. The game start messages and the play box come as
    // their kinds' receivers (net/GameLink.h), the update (UPDATE) too; so do the play-by-play
    // (PLAYBYPLAY), the line-up (LINEUP), the strategy (STRATEGY) and the chat line (CHAT),
    // which need nothing here.
    if (name == "GAMEDATA") {
      g.GameSessionOpen = true;
      ++clientGames_;
    }
    if (name == "PLAYBOX") playBoxTaken = true;
    if (name == "GAMEDONE") gameDoneTaken = true;
  }
  if (receiver.Receive) receiver.Receive(s_, frame);
  return true;
}

void HeadToHead::HostChat(const Frame& frame) {
  if (!ChatText(frame.Payload()).starts_with(kDisconnectChat)) return;
  // The client has left the game: the host's session ends, but the connection stays open.
  Game& g = s_.game;
  g.RemoteHostSide = 0;
  g.RemoteClientSide = 0;
  SetInternetHost(s_, false);
  SetInternetClient(s_, false);
  g.Side(1).CoachTypes = "H";
  g.Side(2).CoachTypes = "H";
  s_.app.ReceiveBytesLeft = 0;
}

void HeadToHead::ClientSessionStart() {
  clientState_ = ClientState::InSession;
  SetInternetClient(s_, true);
  if (windows.CallAccepted) windows.CallAccepted();
}

void HeadToHead::GameStartStep() {
  Game& g = s_.game;
  if (g.GameStarted) return;
  g.GameStarted = true;
  g.GameRunning = 1;
  if (windows.ShowGameScreen) windows.ShowGameScreen();
}

void HeadToHead::GameEndStep() {
  Game& g = s_.game;
  if (g.GameRunning == 1 && windows.HideGameScreen) windows.HideGameScreen();
  g.GameRunning = 0;
  UseClientGameFolder();
  if (s_.services.WriteBoxScore) s_.services.WriteBoxScore(s_);
  if (s_.settings.SettingsRecord.Narrator == 1 && s_.services.SpeakFinalScore) s_.services.SpeakFinalScore(s_);
  const int game = clientGames_;
  if (windows.ShowGameDone) windows.ShowGameDone();
  RestoreOwnLeagueFolder();
  // The next game may have begun while the window was up (its GAMEDATA closes the window): its
  // values and the host's teams it brought stay.
  if (clientGames_ != game) return;
  g.GameDoneFormShown = 0;
  g.GameStarted = false;
  g.GameOver = false;
  s_.app.ReceiveBytesLeft = 0;
  // The host's team records and plans were this game's only.
  ReloadOwnTeams(s_);
}

void HeadToHead::UseClientGameFolder() {
  if (ownLeagueFolder_) return;
  const fs::path folder = DataRoot() / std::string(kClientGameFolder);
  std::error_code ec;
  fs::create_directories(folder, ec);
  // (A folder that cannot be made fails the box's writes, which say so.)
  ownLeagueFolder_ = s_.league.LeagueFolder;
  s_.league.LeagueFolder = folder.string();
}

void HeadToHead::RestoreOwnLeagueFolder() {
  if (!ownLeagueFolder_) return;
  s_.league.LeagueFolder = *ownLeagueFolder_;
  ownLeagueFolder_.reset();
}

void HeadToHead::BadData() {
  EndSession();
  if (windows.Tell) windows.Tell(kBadDataMessage);
}

void HeadToHead::LinkClosed(Role role) { PeerGone(role); }

void HeadToHead::PeerGone(Role role) {
  const bool open = role == Role::Host ? hostState_ == HostState::InSession : clientState_ == ClientState::InSession;
  EndSession();
  if (open && windows.Tell) windows.Tell(role == Role::Host ? kClientLeftMessage : kHostLeftMessage);
}

// ---- the main window ----

void HeadToHead::Disconnect() {
  s_.app.ReceiveBytesLeft = 0;
  if (s_.app.InternetHost && hostLink_) hostLink_->Close();
  if (s_.app.InternetClient && clientLink_) clientLink_->Close();
  EndSession();
}

void HeadToHead::Exit() {
  s_.app.ReceiveBytesLeft = 0;
  if (hostLink_) hostLink_->Close();
  if (clientLink_) clientLink_->Close();
}

bool HeadToHead::Send(std::string_view frame) {
  const Role role = s_.app.InternetHost ? Role::Host : Role::Client;
  Link* link = role == Role::Host ? hostLink_ : clientLink_;
  if (link && link->Send(frame)) return true;
  // The connection is gone: the session ends and the program goes on.
  PeerGone(role);
  return false;
}

void HeadToHead::EndSession() {
  if (ending_) return;
  ending_ = true;
  // (The session may end while the client's finished game is on the screen.)
  RestoreOwnLeagueFolder();
  // (The flags may have been cleared before the connection went.)
  const bool wasClient = s_.app.InternetClient || s_.game.InternetClient || clientState_ == ClientState::InSession;
  hostDecoder_.Clear();
  clientDecoder_.Clear();
  if (hostLink_) hostLink_->Close();
  if (clientLink_) clientLink_->Close();
  hostState_ = HostState::None;
  clientState_ = ClientState::None;
  Game& g = s_.game;
  g.RemoteClientSide = 0;
  g.RemoteHostSide = 0;
  g.LocalSide = 0;
  SetInternetClient(s_, false);
  SetInternetHost(s_, false);
  g.ScheduledGame = false;
  s_.app.ReceiveBytesLeft = 0;
  // A client's tables may hold the host's records of a game in progress; the game was the
  // session's, so none is open here any more (the main window's commands come back).
  if (wasClient) {
    g.GameSessionOpen = false;
    ReloadOwnTeams(s_);
  }
  if (windows.DropWindows) windows.DropWindows();
  ending_ = false;
}

}  // namespace zo::net
