#pragma once
// The transactions window (ZoTransactions, "Transactions and Roster Tools") without a window:
// any league team picked from an alphabetical list, shown in roster block 1 as fixed-pitch
// player lines, the usage and availability panel of the player picked (teams/UsagePanel.h) and
// the window's commands: Create New Player, Import Player, Delete, Release, Trade, Modify and
// the player card, each with its steps before and after the child window it opens and the list
// positions it puts back. Every refresh of the shown team saves it and reads it back
// (teams/PlayerTransactions.h). The window calls the `Finish...` step itself once a child
// window has closed, so the team shown and the selection survive it.
#include <string>
#include <vector>

#include "teams/UsagePanel.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Session;
class RosterPrompt;

inline constexpr const char* kTransactionsCaption = "Transactions and Roster Tools";
inline constexpr const char* kTransactionsPlayersHeader = " Players                   Pos        G   Min";
inline constexpr const char* kSelectAPlayer = "Select A Player To Edit";
inline constexpr int kTransactionsSide = 1;  // the window works on roster block 1

struct TeamListRow {
  int team = 0;
  std::string city;  // trimmed
};
// The league teams (slots 1..720 in the league) by `TeamRecord.City` as stored (20 characters,
// blank-padded), compared by character codes, in the exchange sort's order.
std::vector<TeamListRow> SortedTeamList(const League& league);

struct TransactionsPlayerRow {
  int slot = 0;
  std::string line;  // 46 characters
};
// One player's line: "A " (active) or two blanks, "Last, First" in 25, a blank, the primary
// position's abbreviation in 8, a blank, real-season games in 3 and minutes a game in 6.
std::string TransactionsPlayerLine(const PlayerRecord& p, const League& league);
// The team's own players of block `side` (not those released after playing, nor free agents),
// sorted by last name joined to first name (character codes).
std::vector<TransactionsPlayerRow> TransactionsRoster(const Session& s, int side, int team);
// "  <city>       Players: <n> (<active> Active)  ".
std::string TransactionsRosterLabel(const Session& s, int side, int team);

// The player commands' captions, in the window's order: Modify, Delete, Release, Trade.
inline constexpr const char* kPlayerCommandCaptions[] = {"Modify Player Ratings", "Delete Player", "Release Player",
                                                         "Trade Player"};

class TransactionsModel {
 public:
  TransactionsModel(Session& s, RosterPrompt& prompt);

  // The window's opening: the team list built, the team that was current read, then the first
  // team of the list shown.
  void Open();

  const std::vector<TeamListRow>& teams() const { return teams_; }
  const std::vector<TransactionsPlayerRow>& players() const { return players_; }
  int teamIndex() const { return teamIndex_; }     // -1: none
  int playerIndex() const { return playerIndex_; }  // -1: none
  int team() const { return team_; }
  int selectedSlot() const { return selected_; }  // 0: none
  PlayerRecord* SelectedPlayer();

  std::string frameCaption() const { return frame_; }
  std::string rosterLabel() const { return rosterLabel_; }
  std::string playerLabel() const { return playerLabel_; }
  // The four player commands and the two date frames.
  bool playerCommandsEnabled() const { return selected_ != 0; }
  bool datesEnabled() const { return datesEnabled_; }
  int teamForeColor() const;
  int teamBackColor() const;

  // A click on a row of the team list (saves the team shown, shows the chosen one; the date
  // frames are disabled) and of the player list (shows the player in the panel).
  void ChooseTeam(int index);
  void ChoosePlayer(int index);
  // The panel of the player shown (empty while none is).
  UsagePanelView Panel();
  // The Active box: writes it, then saves and reads back the team and shows the player again.
  void ActiveClicked(bool checked);

  // ---- the commands ----
  // Create New Player: the new player's slot for the player editor, 0 when refused; after the
  // editor (or at once without one), `FinishCreate`.
  int BeginCreate();
  void FinishCreate();
  // Import Player: true when the team has a free slot (it is then saved) and the import window
  // opens for `team()`; after it, `FinishImport`.
  bool BeginImport();
  void FinishImport();
  void Delete();
  void Release();
  // Trade: true when a player is shown (the trade window opens on him); after it, `FinishTrade`.
  bool BeginTrade();
  void FinishTrade();
  // Modify Player Ratings: the slot the player editor opens on (0: none); then `FinishModify`.
  int BeginModify();
  void FinishModify();
  // A double click on a player row: his slot for the player card (0: none); then `FinishCard`.
  int BeginCard(int index);
  void FinishCard();
  // Exit and the close box: the team shown is saved first, the front page is rebuilt later.
  void Exit();

 private:
  void DisplayRoster();
  // Saves the team block 1 holds, reads team `index` of the list and shows it.
  void DisplayTeam(int index);
  void DisplayPlayer();
  void TeamListBack();
  void PlayerListBack();

  Session& s_;
  RosterPrompt& prompt_;
  std::vector<TeamListRow> teams_;
  std::vector<TransactionsPlayerRow> players_;
  int teamIndex_ = -1;
  int playerIndex_ = -1;
  int team_ = 0;
  int selected_ = 0;
  int savedTeamIndex_ = -1;
  int savedPlayerIndex_ = -1;
  bool datesEnabled_ = false;
  std::string frame_ = kSelectAPlayer;
  std::string rosterLabel_;
  std::string playerLabel_ = " Available Dates ";
};

}  // namespace zo
