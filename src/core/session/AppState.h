#pragma once
// The main window's run-time flags that other windows and the league loaders read and set:
// whether the front page must be rebuilt and the internet session's role (whether a game
// session is open is `Game::GameSessionOpen`). Held by the session; no globals.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;

struct AppState {
  // True when league data changed and the front page must be rebuilt before its next paint.
  bool RebuildNews = false;
  // 1 while the front page must not be repainted.
  int SkipNewsPaint = 0;
  // This program hosts, or is the client of, an internet game session.
  bool InternetHost = false;
  bool InternetClient = false;
  // The game in hand was resumed from its saved files.
  bool GameResumed = false;
  // 0 forces the leader boards to be rebuilt before they are shown again.
  int LeaderBoardsLoaded = 0;
  // 1 while the player card shows a database player opened from a leader list.
  int CardFromLeaders = 0;
  // Length of received internet data not yet split into messages.
  int ReceiveBytesLeft = 0;
  // Screen width / (screen height + 1); above 1.9 other windows use wide layouts.
  double ScreenAspectRatio = 0;
  // Descriptions of the installed speech voices, in the order the speech system gives them;
  // an entry's index is the voice number kept in the settings.
  std::vector<std::string> VoiceList;
  // Why the list above is empty (no speech engine or no voice on this computer), to be shown
  // once where the voice is chosen; empty when voices were found.
  std::string VoiceListNote;
  // The statistics line the edit dialogs work on (1 real, 2 replay); 0 until a first choice.
  int EditStatLine = 0;
  // The totals the team statistics dialog shows: "O" the teams' own, "D" their opponents'.
  std::string TeamStatType = "O";
  // The player the player editor ("ZoModifyPlayer") works on: the roster block, slot and team
  // its opener sets just before it opens the window by name.
  int PlayerEditSide = 1;
  int PlayerEditSlot = 0;
  int PlayerEditTeam = 0;
  // 1 when the player database window is to show the players no roster lists as free agents
  // (the league organiser's "Database" sets it just before it opens the window by name; the
  // opening clears it).
  int DatabaseMarksUnlisted = 0;
  // 1 once the user has asked for the playoffs through the season-mode toggle: from then on a
  // new playoff folder starts with an empty schedule. Nothing clears it while the program runs.
  int PlayoffFolderFromSeasonLabel = 0;
  // Opens a window the main window registered, by its name (the main window's commands); false
  // when none is registered. Empty without a main window.
  std::function<bool(std::string_view)> OpenWindow;
  // The internet host's steps at a game's set-up: the window choosing the opponent's side and
  // the game's start messages to the client. Empty without a session.
  std::function<void()> ChooseInternetOpponent;
  std::function<void()> SendGameToClient;
  // The internet game's coaching messages: the client's five and switches from the bench panel,
  // either coach's strategy from the game screen, the client's rotation plan from the roster
  // window's OK, and a line of the game screen's chat box (false when it could not be sent).
  // Empty without a session.
  std::function<void(Session&)> SendClientLineup;
  std::function<void(Session&)> SendStrategy;
  std::function<void(Session&)> SendRotation;
  std::function<bool(Session&, std::string_view text)> SendChatText;
  // The game screen's Chat menu: shows the chat window. Empty without one.
  std::function<void()> ShowChatWindow;
  // Closing the game screen ends the internet session: the connection is dropped, so the other
  // copy hears of it and either copy can start a new session. Empty without a session window.
  std::function<void(Session&)> CloseInternetGame;
};

// Background of the game screen's lists: red 245, green 238, blue 218.
struct RgbColor {
  int red, green, blue;
};
inline constexpr RgbColor ListBackColor{245, 238, 218};

}  // namespace zo
