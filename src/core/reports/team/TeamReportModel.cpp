/*
 * Runs the Team Reports window's state: which team, tab, statistics line and sort are chosen, and
 * what the grids, the header and the game list then show. Choosing a team loads it into roster
 * block 1, loads the scores, and then DisplayTeam and DisplayScores rebuild the contents from the
 * session. The reports and the box view work from what was last built, so a team must be displayed
 * before they have lines to give. shown_ tells Activate that the window is merely coming back and
 * need not be rebuilt; DisplayTeam clears it, so actions that want it set do so after the display.
 * Sort choices are kept per tab in the session's settings.
 */
#include "reports/team/TeamReportModel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "reports/boxscore/BoxScorePage.h"
#include "reports/team/TeamPagesMore.h"
#include "reports/team/TeamSmallGrids.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace {

// Divisions count from 1 but their names are stored from 0, so division 3 reads DivisionNames[2].
// A team number out of range, or a division outside 1 to kDivisions, gives an empty name.
std::string DivisionNameOf(const League& league, int team) {
  const int division = team >= 0 && team <= kLeagueTeamSlots ? league.Structure.TeamDivisions[static_cast<std::size_t>(team)] : 0;
  if (division < 1 || division > kDivisions) return {};
  return Trim(league.RulesRecord.DivisionNames[static_cast<std::size_t>(division - 1)]);
}

// The error-code form makes a failed lookup count as no file instead of throwing.
bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A name from a record taken as a file of `folder` only when it is a plain name; the file is
// looked up ignoring case. Empty when it is not a plain name or no such file exists.
std::string PlainFileIn(const std::string& name, const std::string& folder) {
  // A name that PlainFileName would alter is refused before it is joined to the folder. An empty
  // folder is refused as well, so nothing is looked up relative to the working directory.
  if (name.empty() || folder.empty() || PlainFileName(name) != name) return {};
  const fs::path path = ResolveInFolder(folder, name);
  return FileExists(path) ? path.string() : std::string();
}

// The tab index of "Team Shooting" in kTeamReportTabs; the two must be changed together.
bool IsTeamShootingTab(int tab) { return tab == 7; }

}  // namespace

// Gives the league's team numbers in order of city. The result's positions are the list indexes
// that ClickTeam takes, and Activate builds the entries in the same order.
std::vector<int> TeamListNumbers(const League& league) {
  std::vector<int> numbers;
  for (int j = 1; j <= kLeagueTeamSlots; ++j)
    if (league.TeamTable[static_cast<std::size_t>(j)].InLeague == 1) numbers.push_back(j);
  std::vector<std::string> cities;
  cities.reserve(numbers.size());
  for (int j : numbers) cities.push_back(FixedText(league.TeamTable[static_cast<std::size_t>(j)].City, 20));
  // The exchange sort as written: equal cities end where the swaps leave them.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t k = i; k < numbers.size(); ++k)
      if (cities[i] > cities[k]) {
        // Both arrays move together so that a city stays with its number. With cities B, B, A for
        // teams 1, 2, 3, the one swap gives 3, 2, 1; a sort keeping equal cities in order would
        // give 3, 1, 2 and change the list.
        std::swap(cities[i], cities[k]);
        std::swap(numbers[i], numbers[k]);
      }
  return numbers;
}

// A type "C" team is listed with its division when that name is longer than one character;
// otherwise the city stands alone at 20 characters. `team` is used as an index unchecked, so pass
// a number from TeamListNumbers.
std::string TeamListEntry(const League& league, int team) {
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  if (t.TeamType == "C") {
    const std::string division = DivisionNameOf(league, team);
    if (Len(division) > 1) return Trim(t.City) + " - " + division;
  }
  return FixedText(t.City, 20);
}

// Builds city, nickname, season and division in turn. The division needs more than three
// characters here, so a three-letter one appears in the list entry but not in the caption.
std::string TeamCaption(const TeamRecord& team, const std::string& divisionName) {
  std::string caption = RTrim(team.City);
  const std::string nickname = RTrim(team.Nickname);
  // A nickname equal to the city is not repeated.
  if (nickname != caption) caption += " " + nickname;
  // A caption that already begins with a number, such as a year, gets no season in front.
  if (Val(caption) == 0) {
    int next = static_cast<int>(Val(Right(CStr(team.SeasonYear), 2))) + 1;
    // The second year is written in two digits and wraps at the century: 1998 gives "1998-99",
    // 1999 gives 99 + 1 = 100, then 0, and so "1999-00".
    if (next == 100) next = 0;
    caption = CStr(team.SeasonYear) + "-" + (next < 10 ? "0" : "") + CStr(next) + " " + caption;
  }
  if (team.TeamType == "C") {
    const std::string division = Trim(divisionName);
    if (Len(division) > 3) caption = Trim(caption) + " - " + division;
  }
  return " " + caption;
}

// Takes a photo by its extension, in any case, and then looks for it in the folder; an empty
// result means no picture.
std::string CoachPhotoPath(const std::string& fileName, const std::string& photoFolder) {
  const std::string name = Trim(fileName);
  const std::string upper = UCase(name);
  const std::string last4 = Right(upper, 4);
  const bool known = last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
                     Right(upper, 5) == ".JPEG";
  // At least six characters are needed: "a.gif" has five and is refused, "ab.gif" goes on to the
  // lookup.
  if (!known || Len(name) < 6) return {};
  return PlainFileIn(name, photoFolder);
}

// Unlike the coach's photo, a logo is not tested for its extension or length, and only blanks at
// the end are cut.
std::string LogoPath(const std::string& fileName, const std::string& logosFolder) {
  return PlainFileIn(RTrim(fileName), logosFolder);
}

TeamReportModel::TeamReportModel(Session& session, FontNameCheck fontCheck)
    : s_(session), fontCheck_(std::move(fontCheck)) {
  // Without a font check from the caller, each font name is accepted, so fontCheck_ can be called
  // without a test.
  if (!fontCheck_) fontCheck_ = [](const std::string&) { return true; };
}

// Prepares the team list on first entry. When shown_ is set the window is returning from something
// it opened, and the grid, selection and sort are left as they were.
void TeamReportModel::Activate() {
  s_.app.SkipNewsPaint = 1;
  if (shown_) return;
  // With real statistics hidden, the replay line is chosen before any team is displayed.
  if (s_.league.RulesRecord.HideRealStats == 1) {
    realTicked_ = false;
    statLine_ = 2;
  }
  LoadTeams(s_.league);
  teamNumbers_ = TeamListNumbers(s_.league);
  teamEntries_.clear();
  for (int team : teamNumbers_) teamEntries_.push_back(TeamListEntry(s_.league, team));
  // Clears the selection but not savedIndex_, which is what brings the former team back below.
  selectedIndex_ = -1;
  // With one team nothing is chosen until the user clicks it. Coming back, the team shown last
  // is shown again while it is still in the list.
  if (teamNumbers_.size() > 1)
    ClickTeam(savedIndex_ >= 0 && savedIndex_ < static_cast<int>(teamNumbers_.size()) ? savedIndex_ : 0);
}

// Handles a choice in the team list; an index outside the list changes nothing.
void TeamReportModel::ClickTeam(int index) {
  if (index < 0 || index >= static_cast<int>(teamNumbers_.size())) return;
  selectedIndex_ = index;
  savedIndex_ = index;
  const int team = teamNumbers_[static_cast<std::size_t>(index)];
  // Both loads must precede the display: DisplayTeam reads roster block 1, and the game list is
  // built from the results in memory.
  LoadTeam(s_, 1, team);
  LoadScores(s_.league);
  ShowLoadedTeam(team);
}

// Displays a team already in roster block 1. currentTeam_ has to be set first, because both
// display steps return at once while it is 0.
void TeamReportModel::ShowLoadedTeam(int team) {
  currentTeam_ = team;
  s_.game.CurrentSide = 1;
  s_.SideTeams[1] = team;
  DisplayTeam();
  DisplayScores();
}

// Switches between real and replay statistics. DisplayTeam turns the choice back to replay when
// the league hides real statistics.
void TeamReportModel::ClickStatistics(bool replay) {
  realTicked_ = !replay;
  if (currentTeam_ == 0) return;
  savedIndex_ = selectedIndex_;
  shown_ = true;
  DisplayTeam();
  DisplayScores();
  // Set again because DisplayTeam has cleared it.
  shown_ = true;
}

// Remembers the tab even when no team is shown, so the next team opens on it.
void TeamReportModel::ClickTab(int tab) {
  tab_ = tab;
  if (currentTeam_ == 0) return;
  // The clamp is for the saved sort arrays alone; tab_ itself stays as given, and Page answers
  // None when it names no tab.
  const int index = std::clamp(tab_, 0, 20);
  sortColumn_ = s_.settings.SettingsRecord.TeamReportSortColumn[static_cast<std::size_t>(index)];
  DisplayTeam();
  DisplayScores();
}

TeamPage TeamReportModel::Page() const {
  if (tab_ < 0 || tab_ >= static_cast<int>(kTeamReportTabs.size())) return TeamPage::None;
  return PageNamed(UCase(kTeamReportTabs[static_cast<std::size_t>(tab_)]));
}

std::string TeamReportModel::SeasonModeText() const {
  return s_.league.RulesRecord.PlayoffMode == 1 ? "Playoffs" : "Regular Season";
}

// Sorts by the clicked column when the click is in row 0 or 1, and tells whether it did. Team
// Shooting is excluded because its two lines have a fixed order.
bool TeamReportModel::ClickGrid(int row, int col) {
  if (IsTeamShootingTab(tab_) || row > 1) return false;
  if (col < 0 || col >= grid_.Cols()) return false;
  // Heights sort by the hidden inches: as text "5-11" comes before "5-9", while 71 and 69 compare
  // as they should.
  if (Page() == TeamPage::Roster && col == 3) col = 6;
  SortGridAsClicked(col);
  return true;
}

void TeamReportModel::SortGridAsClicked(int col) {
  // The handler has always sorted twice, the first time by the column's own direction; with
  // sorts that keep equal rows in their order the first leaves no trace, so only the second,
  // which turns the order of the sort before, is made.
  sortColumn_ = col;
  // Turns the direction: 1 becomes 2, and anything else becomes 1.
  const int order = sortOrder_ == 1 ? 2 : 1;
  grid_.Sort(col, order == 2);
  sortOrder_ = order;
  gridCol_ = col;
  const auto index = static_cast<std::size_t>(std::clamp(tab_, 0, 20));
  // Direction and column are stored under the tab, so each tab comes back with its own column.
  s_.settings.SettingsRecord.TeamReportSortOrder[index] = static_cast<std::uint8_t>(order);
  s_.settings.SettingsRecord.TeamReportSortColumn[index] = static_cast<std::uint8_t>(col);
}

// Makes the clicked player the session's current one and returns his slot, or 0 when the click
// names no player.
int TeamReportModel::ClickRosterList(int row) {
  if (row <= 0 || row >= rosterList_.Rows() || currentTeam_ == 0) return 0;
  // The slot is read from the row's own text in column 3, not from the row number, because the
  // list is sorted.
  const int slot = static_cast<int>(Val(rosterList_.Text(row, 3)));
  if (slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) return 0;
  shown_ = true;
  savedIndex_ = selectedIndex_;
  s_.game.CurrentSide = 1;
  s_.SideTeams[1] = currentTeam_;
  s_.game.CurrentSlot = static_cast<std::int16_t>(slot);
  return slot;
}

// Rebuilds header, main grid and small grids for currentTeam_ from roster block 1, which must
// already hold that team. The game list is emptied here and refilled by DisplayScores.
void TeamReportModel::DisplayTeam() {
  if (currentTeam_ == 0) return;
  shown_ = false;
  League& league = s_.league;
  if (league.RulesRecord.HideRealStats == 1) realTicked_ = false;
  statLine_ = realTicked_ ? 1 : 2;

  TeamRecord& team = league.TeamTable[static_cast<std::size_t>(currentTeam_)];
  const GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(currentTeam_)];
  header_.logoPath = LogoPath(team.LogoFile, s_.settings.TeamLogosFolder);
  header_.coachPhotoPath = CoachPhotoPath(plan.CoachPhotoFile, s_.settings.PhotoFolder);
  // In memory only: the window saves no team.
  if (team.Wins + team.Losses == 0) team.ShotCounts.fill(0);
  SetTeamFont(league, currentTeam_, fontCheck_);
  header_.fontName = Trim(plan.FontName);
  header_.caption = TeamCaption(team, DivisionNameOf(league, currentTeam_));
  header_.foreColor = team.AwayForeColor;
  header_.backColor = team.AwayBackColor;
  header_.abbreviation = Trim(team.Abbreviation);
  // An empty list has playedCount 0, so ClickBox refuses lines of the team before until
  // DisplayScores has run.
  gameList_ = {};

  const RosterBlock& block = s_.Rosters[1];
  auto ownOrReleased = [&](const PlayerRecord& p) {
    // A released player keeps his old team as number plus 1000: for team 12 both 12 and 1012
    // match.
    return p.TeamNumber == currentTeam_ || p.TeamNumber == currentTeam_ + 1000;
  };
  grid_.ClearTexts();
  std::vector<int> slots;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    // The real line takes present players alone; the replay line also takes released ones.
    if (statLine_ == 1 ? p.TeamNumber == currentTeam_ : ownOrReleased(p)) slots.push_back(slot);
  }
  if (slots.empty()) return;  // the grid stays empty; the small grids keep the team before

  if (tab_ < 0) tab_ = 0;
  const TeamPage page = Page();
  const std::string pageName = tab_ < static_cast<int>(kTeamReportTabs.size())
                                   ? UCase(kTeamReportTabs[static_cast<std::size_t>(tab_)])
                                   : std::string();
  // Room for the header and the chosen players at first. The loop below sets the count again as it
  // lists them: with 15 chosen and 12 who have played, it goes from 16 to 2 and ends at 13.
  grid_.SetRows(static_cast<int>(slots.size()) + 1);
  grid_.SetWidth(0, 0);
  // Must come before PageHeader, since the shooting header scales this width.
  grid_.SetWidth(1, NameColumnWidth(page));
  grid_.SetText(0, 1, FixedText(team.City, 20));
  const PageContext context{s_, team, currentTeam_, statLine_};
  PageHeader(page, grid_, context);
  if (league.RulesRecord.ThreePointShot == 0) HideThreePointColumns(grid_);

  if (page == TeamPage::TeamShooting) {
    TeamShootingRows(grid_, context);
  } else {
    int r = 0;
    for (int slot : slots) {
      const PlayerRecord& p = block[slot];
      if (!ownOrReleased(p) || (statLine_ == 1 && p.TeamNumber != currentTeam_)) continue;
      if (p.Stats[static_cast<std::size_t>(statLine_ - 1)].Games == 0) continue;
      ++r;
      grid_.SetRows(r + 1);
      // Column 0 has width 0 and carries the roster slot, so a row can still be traced to its
      // player after sorting.
      grid_.SetText(r, 0, CStr(slot));
      grid_.SetText(r, 1, RTrim(p.LastName));
      grid_.SetText(0, 0, pageName);
      PageContext row = context;
      // The slot differs by row, so it goes into a copy of the shared context.
      row.slot = slot;
      PageRow(page, grid_, r, p, row);
    }
  }

  FillRosterList(rosterList_, block, currentTeam_, statLine_, league, rosterListWidth_);
  FillTeamTotals(teamGrid_, team, rosterListWidth_);
  FillHighsOrLows(highGrid_, team, false, rosterListWidth_);
  FillHighsOrLows(lowGrid_, team, true, rosterListWidth_);

  if (!IsTeamShootingTab(tab_)) {
    rosterList_.Sort(2, true);
    SettingsRecord& settings = s_.settings.SettingsRecord;
    settings.TeamReportSortOrder[1] = 1;
    const auto index = static_cast<std::size_t>(std::clamp(tab_, 0, 20));
    const int savedCol = settings.TeamReportSortColumn[index];
    // The width of a page can change: a sort saved on Status column 7 during an open game does not
    // fit the 6 columns without one, and gridCol_ then stays as it was.
    if (savedCol < grid_.Cols()) gridCol_ = savedCol;  // a column the page lacks is not taken
    const int savedOrder = settings.TeamReportSortOrder[index];
    grid_.Sort(gridCol_, savedOrder == 2);
  }
  // Each call turns the direction, so the pair ends where sortOrder_ stood: from 1, the first
  // sorts by 2 and the second by 1, which is then what the tab's setting holds.
  ClickGrid(1, gridCol_);
  ClickGrid(1, gridCol_);
}

// Gives a team's caption, colors and logo without loading or selecting it. A number outside the
// table gives a default headline.
TeamReportHeadline TeamReportHeadlineOf(const Session& s, int team) {
  TeamReportHeadline h;
  if (team < 1 || team > kLeagueTeamSlots || static_cast<std::size_t>(team) >= s.league.TeamTable.size()) return h;
  const TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
  // TeamCaption already begins with a blank, so the text has two in front and one behind.
  h.caption = " " + TeamCaption(t, DivisionNameOf(s.league, team)) + " ";
  h.foreColor = t.AwayForeColor;
  h.backColor = t.AwayBackColor;
  h.logoPath = UsablePictureFile(s.settings.TeamLogosFolder, t.LogoFile).string();
  return h;
}

// Writes the grid as it stands, its current sort included. With no team shown the report has its
// kind but no lines.
TextReport TeamReportModel::OneTeamReport() {
  savedIndex_ = selectedIndex_;
  shown_ = true;
  TextReport report;
  report.kind = kTeamReportKind;
  if (currentTeam_ == 0) return report;
  // A box viewed from the game list since may have set the sides: the header is this team's.
  s_.SideTeams[1] = currentTeam_;
  const DiskStatsText page = TeamDiskStats(grid_, TabCaption(), s_.league.TeamTable[static_cast<std::size_t>(currentTeam_)],
                                           currentTeam_, statLine_, s_.league, s_.Rosters[1], columnTotals_);
  report.lines = page.lines;
  report.lastLineOpen = page.lastLineOpen;
  return report;
}

// Displays the list's teams one after another on the current tab and collects their pages. Each
// team replaces roster block 1 and currentTeam_, which is why the chosen team is loaded again at
// the end.
std::optional<TextReport> TeamReportModel::AllTeamsReport(const std::function<bool(int, int)>& progress) {
  savedIndex_ = selectedIndex_;
  shown_ = true;
  TextReport report;
  report.kind = kAllTeamsReportKind;
  const int total = static_cast<int>(teamNumbers_.size());
  bool cancelled = false;
  for (int k = 0; k < total && !cancelled; ++k) {
    // Asked before each team with the number already written and the total; false stops the run.
    // Without a callback the run goes to the end.
    if (progress && !progress(k, total)) {
      cancelled = true;
      break;
    }
    const int team = teamNumbers_[static_cast<std::size_t>(k)];
    LoadTeam(s_, 1, team);
    currentTeam_ = team;
    s_.game.CurrentSide = 1;
    s_.SideTeams[1] = team;
    DisplayTeam();
    const DiskStatsText page = TeamDiskStats(grid_, TabCaption(), s_.league.TeamTable[static_cast<std::size_t>(team)], team,
                                             statLine_, s_.league, s_.Rosters[1], columnTotals_);
    report.lines.insert(report.lines.end(), page.lines.begin(), page.lines.end());
    // Two line ends: an open Total line takes the first.
    if (!page.lastLineOpen) report.lines.emplace_back();
    report.lines.emplace_back();
  }
  // The window goes on showing the team chosen in the list, not the last one written.
  if (selectedIndex_ >= 0 && selectedIndex_ < total) {
    // Done after a cancelled run too, so the window and the session agree again before the empty
    // result is returned.
    const int team = teamNumbers_[static_cast<std::size_t>(selectedIndex_)];
    LoadTeam(s_, 1, team);
    ShowLoadedTeam(team);
  }
  shown_ = true;
  if (cancelled) return std::nullopt;
  return report;
}

// The caption as the tab shows it, in mixed case, or empty for a tab out of range.
std::string TeamReportModel::TabCaption() const {
  return tab_ >= 0 && tab_ < static_cast<int>(kTeamReportTabs.size()) ? kTeamReportTabs[static_cast<std::size_t>(tab_)]
                                                                        : std::string();
}

// Fills in the record, the coach and the game list; LoadScores must have run for the league
// beforehand.
void TeamReportModel::DisplayScores() {
  if (currentTeam_ == 0) return;
  const TeamRecord& team = s_.league.TeamTable[static_cast<std::size_t>(currentTeam_)];
  header_.recordText = "Record: " + CStr(team.Wins) + " - " + CStr(team.Losses);
  header_.coachText = Trim(team.CoachName);
  gameList_ = BuildTeamGameList(s_.league, currentTeam_, s_.settings.SettingsRecord.GameLogOrder);
}

std::optional<TextReport> TeamReportModel::ClickBox(int line) {
  if (line < 0 || line >= gameList_.playedCount) return std::nullopt;
  savedIndex_ = selectedIndex_;
  savedBoxIndex_ = line;
  shown_ = true;
  return PlayedGameBox(s_, gameList_, line);
}

TextReport TeamReportModel::ScoresReport() const { return GameScoresReport(s_.league, currentTeam_, gameList_); }

}  // namespace zo
