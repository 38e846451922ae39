/*
 * Plays a whole game between a host session and a client session in one process, joined by two
 * in-memory links. A message is handed to the other side as it is sent, but its dispatch waits in
 * a queue that Pump empties. Pump runs between the decisions in Play and inside the waits of
 * either session's pacer, so an answer can arrive while an engine is still waiting. The
 * constructor wires both sides and makes the call. Play then sends the game's start and clicks for
 * whichever coach is asked, until the client's game-finished hook sets gameDone.
 */
#include "support/HeadToHeadGame.h"

#include <algorithm>

#include "data/NumText.h"
#include "data/Random.h"
#include "data/Schedule.h"
#include "game/GameDisplay.h"
#include "net/GameStart.h"
#include "net/PlayCall.h"
#include "season/BoxScore.h"
#include "season/GameDoneWindow.h"
#include "session/EngineServices.h"
#include "session/Session.h"

namespace zo::test {

// One direction of the connection: `peer` and `peerRole` name the receiver, `tag` the sender in
// the log. Send only queues the dispatch, so the receiver's reaction does not run in the middle of
// the sender's own call.
struct HeadToHeadGame::Pipe : net::Link {
  HeadToHeadGame* game = nullptr;
  net::HeadToHead* peer = nullptr;
  net::Role peerRole = net::Role::Client;
  const char* tag = "H ";
  std::size_t* bytes = nullptr;
  bool Send(std::string_view message) override {
    std::string entry = tag + RTrim(message.substr(0, net::kNameLength));
    // A play call is logged with its call, a host's message with the host's period.
    if (entry == "C PLAYCALL") entry += " " + Trim(message.substr(net::kNameLength, 20));
    // The two logs grow together, so the same index gives a message and the host's period when it
    // was sent.
    game->log_.push_back(entry);
    game->logPeriods_.push_back(game->host.game.Period);
    *bytes += message.size();
    peer->Received(peerRole, message);
    game->due_.emplace_back(peer, peerRole);
    return true;
  }
  void Close() override {}
};

// A wait passes no time here: it delivers whatever is queued. The host's stopwatch is halted
// meanwhile, so the client's work during the wait is not counted as the host's.
struct HeadToHeadGame::LoopPacer : Pacer {
  HeadToHeadGame* game = nullptr;
  bool hostSide = false;
  void Wait(int) override {
    if (hostSide) game->HostWorkEnds();
    game->Pump();
    if (hostSide) game->HostWorkBegins();
  }
  // The condition is not looked at: the wait returns after one round of delivery, even if it still
  // holds.
  void WaitWhile(const std::function<bool()>&) override { Wait(0); }
};

struct HeadToHeadGame::Prompts : ScreenPrompts {
  void Tell(std::string_view, std::string_view, MessageKind) override {}
  bool Ask(std::string_view, std::string_view, Icon) override { return true; }
  void Beep() override {}
};

// The client's screen as each play is shown: a decision it still offers then is stale.
struct HeadToHeadGame::ClientView : GameView {
  HeadToHeadGame* game = nullptr;
  void ShowPlayByPlay(Session&) override {
    ++game->clientPlaysShown;
    game->clientTitles.insert(GameWindowCaption(game->client));
    const MatchTabModel match = BuildMatchTab(game->client);
    game->clientMatchTeams.insert(match.offenseTeam);
    game->clientMatchTeams.insert(match.defenseTeam);
    const DecisionPrompt& p = game->clientScreen().LastPrompt();
    // A play adds one at most, however many of the controls are still offered.
    if (p.shown && (!p.enabled.empty() || p.offenseFrameShown || p.defenseCall)) ++game->clientOffersDuringPlays;
  }
};

namespace {

// Finds the first scheduled game between the two sides' teams, whichever is listed first. Entries
// count from 1, which leaves 0 to mean that there is none.
int LeagueGame(const Session& s) {
  const League& league = s.league;
  for (int i = 1; i <= league.ScheduleCount && i < static_cast<int>(league.ScheduleTable.size()); ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[static_cast<std::size_t>(i)];
    if ((e.Teams[0] == s.SideTeams[1] && e.Teams[1] == s.SideTeams[2]) ||
        (e.Teams[0] == s.SideTeams[2] && e.Teams[1] == s.SideTeams[1]))
      return i;
  }
  return 0;
}

}  // namespace

HeadToHeadGame::HeadToHeadGame(unsigned seed, int clientSide)
    : hostGames(TestLeagueOptions{.teams = 2, .seed = 1}),
      clientGames(TestLeagueOptions{.teams = 2, .seed = 2}),
      host(hostGames.Prepare(seed, "H", "H")),
      client(clientGames.Prepare(3, "C", "C")) {
  toClient_ = std::make_unique<Pipe>();
  toHost_ = std::make_unique<Pipe>();
  toClient_->game = this;
  toClient_->peer = &clientNet;
  toClient_->peerRole = net::Role::Client;
  toClient_->tag = "H ";
  toClient_->bytes = &bytes_[0];
  toHost_->game = this;
  toHost_->peer = &hostNet;
  toHost_->peerRole = net::Role::Host;
  toHost_->tag = "C ";
  toHost_->bytes = &bytes_[1];
  // Each side sends through the pipe that leads to the other, so the host's link is `toClient_`.
  hostNet.SetHostLink(toClient_.get());
  clientNet.SetClientLink(toHost_.get());
  hostPacer_ = std::make_unique<LoopPacer>();
  hostPacer_->game = this;
  hostPacer_->hostSide = true;
  clientPacer_ = std::make_unique<LoopPacer>();
  clientPacer_->game = this;
  host.pacer = hostPacer_.get();
  client.pacer = clientPacer_.get();
  prompts_ = std::make_unique<Prompts>();
  clientView_ = std::make_unique<ClientView>();
  clientView_->game = this;
  client.view = clientView_.get();
  hostScreen_ = std::make_unique<GameScreenController>(host, *prompts_);
  clientScreen_ = std::make_unique<GameScreenController>(client, *prompts_);

  // The host's game is the league's scheduled game of the two teams, counted at its end.
  host.game.GameMode = "L";
  // A fixed seed of its own keeps the schedule the same whatever seed the game is played with.
  SeededRandom scheduleRandom(1);
  LoadSchedule(host.league, scheduleRandom);
  host.league.ScheduleIndex = LeagueGame(host);
  host.game.ScheduledGame = host.league.ScheduleIndex > 0;

  hostWait = net::InstallHostGame(hostNet, host, [this] { return hostScreen_.get(); });
  hostCoaching = net::InstallCoaching(hostNet, host);
  net::InstallCoaching(clientNet, client);
  // The host's box score at the final buzzer, before the game is counted in its league (the
  // client's teams keep the records they came with).
  host.services.ProcessGameResults = [this](Session& s) {
    hostBox_ = BoxScoreLines(s, kHeadToHeadBoxDate);
    ++hostGamesCounted;
    DefaultEngineServices().ProcessGameResults(s);
  };
  net::InstallClientGame(clientNet, {nullptr,
                                     [this](const net::ClientPlayBox& box) {
                                       clientScreen_->ShowHostPlayBox(box.stop, box.prompt);
                                     },
                                     nullptr, nullptr});
  // The call is counted before it is sent. ClientDecides compares this count to learn whether a
  // click led to a call.
  clientScreen_->links().SendPlayCall = [this](Session& s, std::string_view call) {
    ++clientCalls_;
    net::SendPlayCall(s, clientNet, clientScreen_->state(), call);
  };
  // The client writes its box score as the program does (and it is kept here too), and its
  // user views the box from the game-finished window: neither may write into its league.
  client.services.WriteBoxScore = [this](Session& s) {
    clientBox_ = BoxScoreLines(s, kHeadToHeadBoxDate);
    WriteBoxScore(s);
  };
  client.services.SpeakFinalScore = nullptr;
  clientNet.windows.ShowGameDone = [this] {
    gameDone = true;
    clientBoxViewProblem = WriteGameDoneBoxView(client);
  };
  hostNet.windows.Tell = [this](std::string_view m) { told.emplace_back(m); };
  clientNet.windows.Tell = [this](std::string_view m) { told.emplace_back(m); };

  // The call is made last, when links, pacers, screens and hooks are all in place, because its
  // messages already run through them. Pump then delivers what the handshake queued before the
  // sides are chosen.
  hostNet.HostListening();
  clientNet.ClientActivated();
  clientNet.Connect("127.0.0.1");
  clientNet.ClientConnected();
  hostNet.CallArrived();
  hostNet.AcceptCall();
  Pump();
  net::ChooseOpponentSide(host, clientSide);
}

// The sessions hold plain pointers to the pacers and the view owned here, so these are cleared
// before their owners are destroyed.
HeadToHeadGame::~HeadToHeadGame() {
  host.pacer = nullptr;
  client.pacer = nullptr;
  client.view = nullptr;
}

// Counts the stops at which the host's screen offers something that belongs to the client's side.
// With the host on side 1, an offense frame shown while side 2 has the ball counts; several such
// panels at one stop still count once.
void HeadToHeadGame::LookAtHostsStop() {
  const GameScreenController& screen = *hostScreen_;
  if (screen.LastStop().reason != DriverExit::HumanDecision) return;
  ++hostStops;
  const Game& g = host.game;
  const int own = g.RemoteHostSide;
  const DecisionPrompt& p = screen.LastPrompt();
  const bool offense = p.offenseFrameShown && g.OffenseSide != own;
  const bool defense = p.defenseCall.has_value() && g.DefenseSide != own;
  const bool bench = screen.LastStop().benchOffered && g.PromptedSide != own;
  if (offense || defense || bench) ++hostStopsShowingClientsPanels;
}

// Does nothing while a stretch is already running, so a nested call cannot restart the clock and
// shorten the measurement.
void HeadToHeadGame::HostWorkBegins() {
  if (hostWorking_) return;
  hostWorking_ = true;
  hostSince_ = std::chrono::steady_clock::now();
  stretchInPlay_ = !host.game.GameOver;
}

void HeadToHeadGame::HostWorkEnds() {
  if (!hostWorking_) return;
  hostWorking_ = false;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hostSince_).count();
  longestHostMs_ = std::max(longestHostMs_, ms);
  // A stretch is in play only if the game was on at both its ends. If the game ends within a 40 ms
  // stretch, those 40 ms can raise `longestHostMs_` but not this figure.
  if (stretchInPlay_ && !host.game.GameOver) longestInPlayMs_ = std::max(longestInPlayMs_, ms);
}

// Dispatch may send more messages or wait, which calls Pump again. Each entry is therefore taken
// off the queue before it is dispatched, so a nested call cannot deliver it twice, and the loop
// goes on until replies are delivered too.
void HeadToHeadGame::Pump() {
  while (!due_.empty()) {
    const auto [net, role] = due_.front();
    due_.pop_front();
    if (role == net::Role::Host) {
      // A stretch that was already running is left for its own caller to end.
      const bool working = hostWorking_;
      HostWorkBegins();
      net->Dispatch(role);
      if (!working) HostWorkEnds();
    } else {
      net->Dispatch(role);
    }
  }
}

// Makes one choice for the host's coach: the defense call if one is asked, else a shot, else the
// computer's choice, and Continue when neither is offered.
void HeadToHeadGame::HostDecides() {
  ++hostDecisions;
  GameScreenController& screen = *hostScreen_;
  const Game& g = host.game;
  if (g.GameState == "DEFENSE-CALL") {
    screen.DefenseOkClicked(2, 0);
    return;
  }
  const std::vector<PlayButton> offered = OfferedButtons(host, screen.LastStop());
  if (g.GameState == "OFFENSE" && screen.LastPrompt().Enabled(PlayButton::Shoot)) {
    screen.ShootClicked();
  } else if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end()) {
    screen.RunComputerChosen();
  } else {
    screen.RunContinueChosen();
  }
}

void HeadToHeadGame::ClientDecides() {
  ++clientDecisions;
  GameScreenController& screen = *clientScreen_;
  const Game& g = client.game;
  const std::string state = g.GameState.str();
  if (state == "DEFENSE-CALL") {
    screen.DefenseOkClicked(0, 0);
    return;
  }
  if (state == "FREETHROW-SHOOT" || state == "FREETHROW-WAIT") {
    screen.FreeThrowClicked(false);
    return;
  }
  // One timeout in the second period, when the rules allow it there.
  if (state == "OFFENSE" && g.Period == 2 && !timeoutTried_) {
    // Set before the click, so the timeout is tried once whether or not it is granted.
    timeoutTried_ = true;
    const int calls = clientCalls_;
    screen.TimeoutClicked();
    // An unchanged count means no call went out: the coach still owes a decision and goes on to
    // the choices below.
    if (clientCalls_ > calls) return;
  }
  // The offense shoots at once every other time, else leaves it to the computer.
  if (state == "OFFENSE" && clientOffenseTurns_++ % 2 == 0 && screen.LastPrompt().Enabled(PlayButton::Shoot)) {
    screen.ShootClicked();
    return;
  }
  if (state == "FASTBREAK" && screen.LastPrompt().Enabled(PlayButton::Fastbreak)) {
    screen.FastbreakClicked();
    return;
  }
  const std::vector<PlayButton> offered = OfferedButtons(client, screen.LastStop());
  if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end())
    screen.ComputerClicked();
  else
    screen.ContinueClicked();
}

// True once the client's game-finished hook has run. False if the start could not be sent, the
// host's session ended, nobody was asked, or `maxDecisions` rounds went by first.
bool HeadToHeadGame::Play(int maxDecisions) {
  HostWorkBegins();
  const bool started = net::SendGameStart(host, hostNet);
  HostWorkEnds();
  if (!started) return false;
  Pump();
  HostWorkBegins();
  hostScreen_->StartAndDrive();
  HostWorkEnds();
  for (int decision = 0; decision < maxDecisions && !gameDone; ++decision) {
    Pump();
    if (gameDone || !host.app.InternetHost) break;
    const Game& h = host.game;
    // The host can be finished before the client has shown its result, so the loop goes round to
    // pump again. Such a round uses up one of `maxDecisions`.
    if (h.GameOver) continue;
    LookAtHostsStop();
    const bool hostsTurn = hostScreen_->LastStop().reason == DriverExit::HumanDecision;
    // The client's coach acts only while the host is waiting for him and the prompt is for his
    // side.
    if (hostWait->awaitingClient && h.PromptedSide == h.RemoteClientSide) {
      ClientDecides();
    } else if (hostsTurn && h.PromptedSide == h.RemoteHostSide) {
      HostWorkBegins();
      HostDecides();
      HostWorkEnds();
    } else {
      break;  // nobody is asked: the game cannot go on
    }
  }
  // Messages queued by the last decision are still delivered, which may be what sets `gameDone`.
  Pump();
  return gameDone;
}

}  // namespace zo::test
