#pragma once
// A head-to-head session between two copies of the program: the host runs the game and the
// client mirrors it. This holds the session's states and its receive loops; the sockets and
// windows are in the user interface, which reports their events here.
//
// Everything the peer sends is untrusted. The host reads nothing before its user accepts the
// call; every message is taken whole or not at all; a kind's payload is checked by its
// validator before its receiver sees it, and a payload that fails closes the connection with
// `kBadDataMessage`, ending the session as when the peer closes. So do bytes this copy cannot
// read (a name it does not know or does not take) and more untaken bytes than
// `kMaxUntakenBytes`.
//
// One thread. A receiver may wait while letting window events run (the host's play waits for
// the client's two answers; the client's game-finished window is modal); a new arrival then
// runs `Dispatch` again inside the wait. Each run takes whole messages one at a time from the
// one decoder and hands the receiver its own copy, so no message is taken twice or split.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/Frames.h"

namespace zo {
struct Session;
}

namespace zo::net {

inline constexpr int kPort = 1452;
inline constexpr std::string_view kBadDataMessage =
    "The other program sent data this program cannot use. The connection has been closed.";
// What a peer may have sent that this copy has not yet taken. The longest wait a host's game
// makes is the client's screen being built, behind the game's four start messages and its
// first plays (some 150 KB): the bound is that many times over.
inline constexpr std::size_t kMaxUntakenBytes = std::size_t{4} << 20;
// The folder, under the data root, that a client's finished game writes its box and reports into:
// the game was the host's, and this copy's own league is not the game's.
inline constexpr std::string_view kClientGameFolder = "Internet Game";
inline constexpr std::string_view kDisconnectChat = "Your opponent has disconnected!";
// Told when the other copy closes the connection of an open session (it ended, or its
// program did).
inline constexpr std::string_view kHostLeftMessage = "The host has closed the connection. The game session has ended.";
inline constexpr std::string_view kClientLeftMessage =
    "Your internet opponent has closed the connection. The game session has ended.";

// The connection to the other copy.
class Link {
 public:
  virtual ~Link() = default;
  // False when the bytes cannot be sent (the connection is gone).
  virtual bool Send(std::string_view bytes) = 0;
  // Closes the connection (and stops listening); safe to call when closed.
  virtual void Close() = 0;
};

// Host: the host window is made and listening, then a call waits for its user's answer,
// then the session runs. Client: the join window is idle, connecting, connected and waiting
// for the answer, then in the session. `None`: no window (after a session end).
enum class HostState { None, Listening, CallWaiting, InSession };
enum class ClientState { None, Idle, Connecting, Waiting, InSession };

// What the windows do at the session's steps; an empty entry is skipped.
struct SessionWindows {
  // Host: a call has arrived (buttons on, the window shown, two beeps).
  std::function<void()> CallArrived;
  // Client: CALLACCEPTED has been taken ("Call Accepted!", the main window's menus off and
  // its status label, the join window hidden).
  std::function<void()> CallAccepted;
  // Both windows are dropped, so the next use of the Internet menu makes them afresh.
  std::function<void()> DropWindows;
  // Tells the user why the connection was closed.
  std::function<void(std::string_view message)> Tell;
  // Client: the game screen opens at a game's first play box and closes at its end.
  std::function<void()> ShowGameScreen;
  std::function<void()> HideGameScreen;
  // Client: the modal game-finished window; returns once the user has closed it.
  std::function<void()> ShowGameDone;
};

// A kind's receiver and the check of its payload, filled by the code that handles that kind.
// The receiver gets the whole message as its own copy, before it does anything that waits.
struct KindReceiver {
  std::function<bool(const Frame&)> Valid;  // empty: every payload is accepted
  std::function<void(Session&, const Frame&)> Receive;
};

class HeadToHead {
 public:
  explicit HeadToHead(Session& s);
  HeadToHead(const HeadToHead&) = delete;
  HeadToHead& operator=(const HeadToHead&) = delete;

  SessionWindows windows;

  // The receiver of a kind, by its name (the kinds whose receivers are built into the loops
  // below may also get one: it runs after the built-in effect).
  void SetReceiver(std::string_view name, KindReceiver receiver);

  // ---- the sockets (null when the window is gone) ----
  void SetHostLink(Link* link) { hostLink_ = link; }
  void SetClientLink(Link* link) { clientLink_ = link; }

  // ---- host ----
  void HostListening();
  // A caller has connected: false when it is not to be taken (a session is open).
  bool CallArrived();
  void AcceptCall();
  void DeclineCall();
  // The host window is closed.
  void HostWindowClosed();

  // ---- client ----
  // Connect: the host to call, as typed without leading and trailing blanks, in upper case.
  std::string Connect(std::string_view typed);
  void ClientConnected();
  // The attempt ended before the call was accepted (refused, no such host, no answer in
  // time): the socket is closed and the join window is idle again, ready for a new Connect.
  void ConnectFailed();
  // Activate of the join window (idle again); Cancel; the window is closed.
  void ClientActivated();
  void Cancel();
  void ClientWindowClosed();

  // ---- either socket ----
  // Bytes have arrived on the socket of `role`. Call `Dispatch` later (a queued call): a
  // receiver may wait for more arrivals, which would not be reported while the socket's own
  // arrival handler is still running.
  void Received(Role role, std::string_view bytes);
  // The receive loop of `role`: takes every whole message waiting and acts on it.
  void Dispatch(Role role);
  // The peer closed the connection on the socket of `role`: the session ends, and the user of
  // an open session is told.
  void LinkClosed(Role role);

  // While the client's receive loop is held, what arrives waits untaken. It is held while the
  // client shows a play (its waits let events run): the run of the loop that is showing it takes
  // what came next, so each play is shown whole and what follows it comes after it. And it is
  // held while the client's game screen is being made: `Dispatch` takes what came once it is
  // complete.
  void HoldClientLoop() { ++clientHeld_; }
  void ReleaseClientLoop() {
    if (clientHeld_ > 0) --clientHeld_;
  }
  class ClientShowsPlay {
   public:
    explicit ClientShowsPlay(HeadToHead& h) : h_(h) { h_.HoldClientLoop(); }
    ~ClientShowsPlay() { h_.ReleaseClientLoop(); }
    ClientShowsPlay(const ClientShowsPlay&) = delete;
    ClientShowsPlay& operator=(const ClientShowsPlay&) = delete;

   private:
    HeadToHead& h_;
  };

  // The main window's Disconnect, and its Exit (before the program ends).
  void Disconnect();
  void Exit();

  // Sends a whole message on this copy's role's socket (the host's while hosting, else the
  // client's). A send that cannot be delivered ends the session; false then.
  bool Send(std::string_view frame);

  // Closes both sockets, drops the windows and clears the session's values.
  void EndSession();

  HostState hostState() const { return hostState_; }
  ClientState clientState() const { return clientState_; }
  std::size_t Untaken(Role role) const { return Decoder(role).Untaken(); }
  const FrameDecoder& Decoder(Role role) const { return role == Role::Host ? hostDecoder_ : clientDecoder_; }

 private:
  FrameDecoder& Decoder(Role role) { return role == Role::Host ? hostDecoder_ : clientDecoder_; }
  // Acts on one message; false when its payload failed its check (the session has ended).
  bool Act(Role role, const Frame& frame, bool& playBoxTaken, bool& gameDoneTaken);
  void HostChat(const Frame& frame);
  void ClientSessionStart();
  void GameStartStep();
  void GameEndStep();
  // While the client's finished game is written and its window is up, the league's folder is the
  // game's own; the client's own league folder comes back before anything reads it again.
  void UseClientGameFolder();
  void RestoreOwnLeagueFolder();
  void BadData();
  // The connection of `role` is gone: the session ends, and the user is told when it was open.
  void PeerGone(Role role);
  void CountUntaken(Role role);

  Session& s_;
  FrameDecoder hostDecoder_{Role::Host};
  FrameDecoder clientDecoder_{Role::Client};
  std::array<KindReceiver, 18> receivers_{};
  Link* hostLink_ = nullptr;
  Link* clientLink_ = nullptr;
  HostState hostState_ = HostState::None;
  ClientState clientState_ = ClientState::None;
  bool ending_ = false;
  int clientHeld_ = 0;
  // The client's games so far (each GAMEDATA starts one).
  int clientGames_ = 0;
  // The client's own league folder while its finished game's folder stands in for it.
  std::optional<std::string> ownLeagueFolder_;
};

// The session's flags as the program reads them (both the main window's and the game's).
void SetInternetHost(Session& s, bool on);
void SetInternetClient(Session& s, bool on);

}  // namespace zo::net
