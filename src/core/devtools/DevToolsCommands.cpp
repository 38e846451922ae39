/*
 * Holds the fixed table of developer tool buttons and looks entries up by name. The table is built
 * once and handed out by reference, and the lookup returns a pointer into that same table. Running
 * a tool is not done here: an entry only describes its button.
 */
#include "devtools/DevToolsCommands.h"

namespace zo {

// The local static is built on the first call and lives until the program ends, so references and
// pointers to its entries stay valid and nobody has to free them. The entries of one area are not
// all adjacent, as "Count!" stands among the New Season tools, so a caller laying out a frame has
// to select by area and not take a run of entries.
const std::vector<DevToolCommand>& DevToolCommands() {
  using A = DevToolsArea;
  // Disabled for good: the uniform numbers import, the debut year import, the combination
  // ratings and the season-file correction. Every other tool can be pressed.
  static const std::vector<DevToolCommand> kCommands = {
      {"ImportLeagueRosterCSVCommand", "Import League Roster CSV", A::NewSeason, true},
      {"ImportLeaguePlayerStatsCSVCommand", "Import League Player Stats CVS", A::NewSeason, true},
      {"ImportDQCommand", "Import DQ", A::NewSeason, true},
      {"ImportPositionEstimatesCommand", "Import Position Estimates", A::NewSeason, true},
      {"DefaultRatingsCommand", "Default Ratings", A::NewSeason, true},
      {"ImportRPMCommand", "Import Defensive Win Shares", A::NewSeason, true},
      {"DepthChartsCommand", "Depth Charts", A::NewSeason, true},
      {"ImportDunkStatsCreateDunkRatingCommand", "Import Dunk Stats - Create Dunk Ratings", A::NewSeason, true},
      {"ImportNumbersCommand", "Import Uniform Numbers And Colleges", A::NewSeason, false},
      {"CorrectGSCommand", "Correct GS Stats - Not Needed?", A::NewSeason, true},
      {"ImportDebutYearCommand", "Import Debut Year", A::NewSeason, false},
      {"CreateRookiesCommand", "Create Rookies For New Game Editon LEGACY - Copy to game folder and game build",
       A::NewSeason, true},
      {"CountRookiesCommand", "Count!", A::RookieCount, true},
      {"CreateComboPlayersCommand", "CREATE Combo Players AFTER Season Complete!", A::NewSeason, true},
      {"ComboPlayerRatingsCommand", "Combo Player Ratings AFTER Season Complete!", A::NewSeason, false},
      {"ImportPlayerPositionsCommand", "Import Player Positions", A::NewSeason, true},
      {"Command1", "Create CSV File", A::History, true},
      {"CreateCareerSlicesCommand", "Create History Collection", A::History, true},
      {"CorrectCatalogNamesCommand", "CORRECT names in ZOPlayer-CATALOG in tzsports-data\\basketball", A::History, true},
      {"CreateZRPlayerCatalogCommand",
       "Create ZOPlayer-CATALOG in tzsports-data\\basketball\\Season\\TZSCatalog with TZS seasons. ", A::History, true},
      {"Base82StatsCommand", "Base 82 STATS", A::Window, true},
      {"ImportPlayerBioCommand", "&Import Player Bio", A::Window, true},
      {"MissingPositionsOrHeightsCommand", "Identify teams missing positions or heights.", A::Window, true},
      {"CorrectSeasonPlayerFileCommand", "DELETE! Correct Season Player File", A::Window, false},
      {"FictionLeagueAveragesCommand", "Fiction - Calculate League Averages", A::Fiction, true},
      {"FbFictionOnePlayerCommand", "Fiction - One Player TEST", A::Fiction, true},
      {"FictionCommand", "Fiction - Shortcut", A::Fiction, true},
      {"TestDefaultCommand", "Default Above Adjustments", A::TestTools, true},
      {"DeleteCollegesCommand", "DELETE COLLEGES", A::Tools, true},
      {"SetTeamAndPlayerYearCommand", "Set Team And Player Year", A::Tools, true},
      {"Command3", "Build Missing College And Debut List", A::Tools, true},
      {"CreateListOfPlayersThatNeedDebutYearAndCollegeCommand",
       "Create List Of Debut Players That Need College And Debut Year", A::Tools, true},
      {"CollegeEraDataImportCommand", "College Era Data Import", A::Tools, true},
      {"ImportScheduleCommand", "Import Schedule", A::Tools, true},
      {"CollegeConferenceScheduleImportCommand", "College Conference Schedule Import", A::Tools, true},
      {"ExitCommand", "Exit", A::Tools, true},
  };
  return kCommands;
}

// Compares the internal name, not the caption, exactly and with case: "ExitCommand" is found,
// "Exit" is not. Disabled tools are found too, so "ImportNumbersCommand" gives an entry whose
// enabled is false; a caller must test both for null and for that flag before acting on the
// result.
const DevToolCommand* FindDevToolCommand(std::string_view name) {
  // The loop variable must stay a reference: with a copy, the returned address would point at a
  // local that is gone after the return.
  for (const auto& c : DevToolCommands())
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace zo
