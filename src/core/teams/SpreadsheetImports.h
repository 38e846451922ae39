#pragma once
// The roster window's spreadsheet imports (a developer's tool, ZoImportSpreadsheet): roster
// data for the team's players matched by name, and new rosters with real-season statistics
// from a team's statistics sheet (layouts 1 and 2) or a statistics site's team table (layouts
// 3 and 4). Each import works on the roster block and the team record in memory and writes no
// file: the roster window saves the team (SaveTeam) when it changes team or closes.
//
// The texts are outside input: each file is read and checked whole before anything changes.
// A file that fails a check changes nothing and the import says why, naming the line or row.
// A value too large (or below 0) for its field is held at the field's limit and counted, and
// texts are cut to their fields' widths.
#include <string>
#include <string_view>
#include <vector>

#include "data/RosterBlock.h"
#include "data/TeamRecord.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

inline constexpr int kMaxRosterDataRecords = 999;
inline constexpr int kMaxImportedPlayers = 30;  // sheet lines, table rows
inline constexpr std::size_t kSheetLineLength = 122;  // the columns layout 1 reads

// What an import did, or why it did nothing.
struct SpreadsheetImport {
  bool done = false;    // false: the block and the team record are as they were
  std::string problem;  // why not (without the file's name), e.g. "line 4: shorter than 122 characters"
  int matches = 0;      // roster data: the matches made
  int records = 0;      // roster data: records read; statistics: players imported
  int held = 0;         // values held at their field's limit
};

// ---- roster data (the team's players matched by name) ----

// Places of the items in a record, counted from 1 (uniform number and name may be moved by the
// header: "#", "No." (without class only) and "Player").
struct RosterDataPlaces {
  int uniform = 1, name = 2, collegeYear = 3, position = 4, height = 5, weight = 6, school = 10;
  int count = 10;
};
RosterDataPlaces DefaultRosterDataPlaces(bool withClass);

// One header, then records of 10 items with class (the last, the college, the rest of its
// line), 9 without. Each player of block slots 1..30 whose team number is `team` matches the
// records whose upper-cased, trimmed name item begins with "FIRST LAST" (his trimmed names
// upper-cased); every match writes the record's uniform, class (with class only), positions,
// height, weight and school into him, so the last matching record's values stay. Refused for
// more than 999 records.
SpreadsheetImport ImportRosterData(RosterBlock& block, int team, std::string_view text, bool withClass);

// ---- statistics sheets (layouts 1 and 2) and site tables (layouts 3 and 4) ----

// The player file's record count P as these imports take it (its length / 1500, a half up):
// the new players are records P+1, P+2, ...
long long ImportRecordBase(long long playerFileLength);

// A sheet of at most 30 lines, one player a line (empty lines at the end of the file left out):
// line k fills block slot k and roster entry k of `teamRecord` as record P + k, team `team`,
// with his name and real-season statistics; his other fields stay the slot's. Layout 1 reads
// fixed columns (lines of at least 122 characters), layout 2 blank-separated numbers. Slots after
// the last line are kept.
SpreadsheetImport ImportStatisticsSheet(RosterBlock& block, int team, TeamRecord& teamRecord,
                                        const std::vector<std::string>& lines, int layout, long long playerFileRecords);

// A comma-separated table: a header, then rows of 30 items with a position (layout 3, !withAge)
// or 27 with an age (layout 4, withAge); at most 30 rows, and only whole rows. Row k fills slot
// k and roster entry k as above, with the whole year's availability and his preferred minutes.
// With the position, the team's other slots are emptied first (team 0, roster entry 0); with
// the age they are kept, and 0 games are stored as 1.
SpreadsheetImport ImportSiteTable(RosterBlock& block, TeamRecord& teamRecord, int team, std::string_view text,
                                  bool withAge, long long playerFileRecords);

// ---- the window's commands over the league folder ----

// The statistics layouts of the "Text Format" options, by option (1..4), captioned by their
// columns.
extern const char* const kStatisticsLayoutCaptions[4];

struct SpreadsheetOutcome {
  std::string message;  // to show (text and title alike); empty: nothing to show
  MessageKind kind = MessageKind::Information;  // of `message`
  bool hide = false;    // the window hides (after a statistics import)
  bool changed = false;  // the block changed: the roster redraws
};

// The roster data buttons with the file list's current file `fileName` in the league folder.
SpreadsheetOutcome RunRosterDataImport(Session& s, int side, int team, const std::string& fileName, bool withClass);
// The double-click on `fileName` with `layout` chosen (0: none).
SpreadsheetOutcome RunStatisticsImport(Session& s, int side, int team, const std::string& fileName, int layout);

// The league folder's files whose names match "*.txt*" (letters in any case), alphabetically.
std::vector<std::string> SpreadsheetFiles(const Session& s);

}  // namespace zo
