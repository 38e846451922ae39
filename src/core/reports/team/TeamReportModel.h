#pragma once
// What the Team Reports window shows and does, without the window: the list of league teams,
// the header of the chosen team (caption, colours, abbreviation, logo and coach photo), the main
// grid's page with its sort, the small grids, and the statistics line (real or replay). The
// window forwards its clicks here and draws what the model holds.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/TeamFont.h"
#include "reports/LeagueTextReports.h"
#include "reports/team/TeamDiskStats.h"
#include "reports/team/TeamGameList.h"
#include "reports/team/ReportGrid.h"
#include "reports/team/TeamPages.h"

namespace zo {

struct League;
struct Session;
struct TeamRecord;

inline constexpr const char* kTeamReportsCaption = "Zandor! PC Basketball Team Reports";

struct TeamHeader {
  std::string caption;  // the team label, with its leading blank
  std::int32_t foreColor = 0;  // the team's road colours
  std::int32_t backColor = 0;
  std::string abbreviation;
  std::string fontName;        // the team's display font
  std::string logoPath;        // empty: no logo
  std::string coachPhotoPath;  // empty: the coach photo is hidden
  std::string recordText;      // "Record: 3 - 1"
  std::string coachText;
};

// The team list: the league teams' numbers ordered by their 20-character cities, with the
// program's exchange sort (equal cities end in the order it leaves them).
std::vector<int> TeamListNumbers(const League& league);
// A list entry: the city as stored, or for a college team whose division has a name longer
// than one character the trimmed city, " - " and the division name.
std::string TeamListEntry(const League& league, int team);
// The team label: season ("1996-97 ") unless the name begins with a number, city, nickname
// when it differs, a college team's division name after " - " when longer than 3 characters,
// and one blank in front.
std::string TeamCaption(const TeamRecord& team, const std::string& divisionName);
// The coach photo's path in `photoFolder`, or empty when it is not shown: a plain file name
// of at least 6 characters ending in ".JPG", "JPEG", ".GIF", ".BMP" or ".WMF" (any case) of a
// file that exists there.
std::string CoachPhotoPath(const std::string& fileName, const std::string& photoFolder);
// The logo's path in `logosFolder`, or empty: a plain file name of a file that exists there.
std::string LogoPath(const std::string& fileName, const std::string& logosFolder);

// The report window's header over a one-team report ("TEAMREPORT"): the team label's caption
// with a blank after it, its colours, and the team's logo when its file is a usable picture of
// the logos folder (a plain name of at least 6 characters ending in ".JPG", "JPEG", ".GIF",
// ".BMP" or ".WMF", any case); empty when there is none.
struct TeamReportHeadline {
  std::string caption;
  std::int32_t foreColor = 0;
  std::int32_t backColor = 0;
  std::string logoPath;
};
TeamReportHeadline TeamReportHeadlineOf(const Session& session, int team);

class TeamReportModel {
 public:
  // `fontCheck` tells whether the window system knows a team's font (all are taken without it).
  explicit TeamReportModel(Session& session, FontNameCheck fontCheck = {});

  // The window becomes active. Unless it has been filled and is coming back from a report or the
  // player card (`Shown`), the team table is reloaded, the list rebuilt and, with more than one
  // team, the saved position (the first team when it is not in the list) chosen. Throws
  // FileError when the team table cannot be read.
  void Activate();
  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }

  const std::vector<int>& TeamNumbers() const { return teamNumbers_; }
  const std::vector<std::string>& TeamEntries() const { return teamEntries_; }
  // The list position of the team shown, -1 before a team is chosen.
  int SelectedTeamIndex() const { return selectedIndex_; }

  // A team chosen in the list: loaded into roster block 1 with the results, then shown.
  void ClickTeam(int index);
  // Shows `team`, already loaded into roster block 1 (the results loaded too), as a list click
  // does after its loads.
  void ShowLoadedTeam(int team);
  // "Real" (false) or "Replay" (true) ticked by the user.
  void ClickStatistics(bool replay);
  bool RealTicked() const { return realTicked_; }
  // A page chosen: its saved sort column is taken, then the team is shown again.
  void ClickTab(int tab);
  int Tab() const { return tab_; }
  // A click on the main grid (a header click is row 1 of its column): sorts the page, each
  // sort click the other way. Returns whether it sorted.
  bool ClickGrid(int row, int col);
  // A click on the roster list: the roster slot of the player whose card opens (roster block 1,
  // the session's current side and slot set), 0 for the header row.
  int ClickRosterList(int row);

  // Fills the header, the page and the small grids for the team shown (nothing without one).
  void DisplayTeam();
  // The game list and the labels beside it (record and coach).
  void DisplayScores();
  const TeamGameList& GameList() const { return gameList_; }
  // The game list line of the box viewed last (0 before any), chosen again when the window
  // is filled anew.
  int SavedBoxIndex() const { return savedBoxIndex_; }
  // A double click on line `line` of the game list: the played game's box ("BOX"), or nothing
  // for an unplayed game or no line.
  std::optional<TextReport> ClickBox(int line);
  // "View/Print Scores".
  TextReport ScoresReport() const;

  // "View/Print" of "One Team": the page shown, as text ("TEAMREPORT"); the team shown becomes
  // side 1's team again, whose header the report window shows over it.
  TextReport OneTeamReport();
  // "View/Print" of "All Teams": the shown page of every listed team in list order, each
  // followed by two empty lines ("TEAMREPORT-ALL"). `progress(done, total)` is asked before
  // each team; when it answers false the report is given up (nothing). Afterwards the team
  // chosen in the list is loaded and shown again. Throws FileError when a team cannot be read.
  std::optional<TextReport> AllTeamsReport(const std::function<bool(int done, int total)>& progress);

  int CurrentTeam() const { return currentTeam_; }
  int StatLine() const { return statLine_; }
  int SortColumn() const { return sortColumn_; }
  int SortOrder() const { return sortOrder_; }
  const TeamHeader& Header() const { return header_; }
  const ReportGrid& Grid() const { return grid_; }
  const ReportGrid& RosterList() const { return rosterList_; }
  const ReportGrid& TeamGrid() const { return teamGrid_; }
  const ReportGrid& HighGrid() const { return highGrid_; }
  const ReportGrid& LowGrid() const { return lowGrid_; }
  // The width of the small grids in twips, from which their column widths are taken.
  void SetRosterListWidth(int twips) { rosterListWidth_ = twips; }
  // "Playoffs" in the playoff folder, else "Regular Season".
  std::string SeasonModeText() const;
  TeamPage Page() const;

 private:
  void SortGridAsClicked(int col);
  std::string TabCaption() const;

  Session& s_;
  FontNameCheck fontCheck_;
  bool shown_ = false;
  std::vector<int> teamNumbers_;
  std::vector<std::string> teamEntries_;
  int selectedIndex_ = -1;
  int savedIndex_ = 0;
  int currentTeam_ = 0;
  int statLine_ = 1;
  bool realTicked_ = true;
  int tab_ = 1;
  int sortColumn_ = -1;  // -1 and 0: no sort yet
  int sortOrder_ = 0;
  int gridCol_ = 0;  // the grid's selected column
  int rosterListWidth_ = 3900;
  TeamHeader header_;
  ReportGrid grid_;
  ReportGrid rosterList_;
  ReportGrid teamGrid_;
  ReportGrid highGrid_;
  ReportGrid lowGrid_;
  ColumnTotals columnTotals_{};
  TeamGameList gameList_;
  int savedBoxIndex_ = 0;
};

}  // namespace zo
