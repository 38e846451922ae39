// The post-game update: its steps in their order, and the one commit of the game's files.
#include "season/PostGameUpdate.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Scores.h"
#include "rosters/TeamSave.h"
#include "data/Top40Performances.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "data/ReportFile.h"
#include "season/BoxScore.h"
#include "season/GameFilm.h"
#include "season/LeaderBoardsUpdate.h"
#include "season/PlayoffSeriesUpdate.h"
#include "season/RecordsBookUpdate.h"
#include "season/ResultsEntry.h"
#include "season/SavedGame.h"
#include "data/ScheduleCalendar.h"
#include "season/StandingsUpdate.h"
#include "season/Top40Update.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;
constexpr std::string_view kHighlightFile = "ZoHighlights.txt";
constexpr std::string_view kInjuryFile = "ZoInjuryHistory";

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void Run(const PostGameSteps::Step& step, Session& s, PostGameWork& work) {
  if (step) step(s, work);
}

ScheduleGameRecord* ScheduleEntry(Session& s) {
  League& league = s.league;
  const int i = league.ScheduleIndex;
  if (i < 1 || i > league.ScheduleCount || i >= static_cast<int>(league.ScheduleTable.size())) return nullptr;
  return &league.ScheduleTable[At(i)];
}

// A championship game on the schedule while a game session is open: its teams are not saved
// (SaveTeam refuses it), so none of its figures are counted.
bool ChampionshipGame(Session& s) {
  const ScheduleGameRecord* entry = ScheduleEntry(s);
  return s.game.GameSessionOpen && entry && TrimView(entry->GameType) == "C";
}

// What the steps change in the session, to put back when the commit fails before its mark
// (and, for a championship game, after the box score).
struct Snapshot {
  // Blocks 1 and 2, copied into the session's kept copy (`Session::postGameRosters`) when
  // taken: a roster block is large, and one made afresh each game would be zero-filled, filled
  // and freed for nothing.
  // With the game's own steps run where it was played: their blocks from before.
  const std::array<RosterBlock, 2>* rosters = nullptr;
  std::array<TeamRecord, 3> teams;
  std::array<TeamGameLine, 3> teamLines;
  std::array<std::string, 3> winLossTexts;
  bool teamTotalsPosted = false, mvpCredited = false, importedTotals = false;
  std::int16_t mvpSlot = 0;
  std::string boxFileName;
  int scheduleIndex = 0, scheduleCount = 0, scoresCount = 0;
  ScheduleGameRecord entry;
  // Only a playoff game changes the brackets (52 KB, too much to copy after every game).
  std::optional<PlayoffRecord> playoffs;
  std::string recordsFolder;
  int tickerSequence = 0, gameTickerSequence = 0;
  std::size_t tickerPending = 0;

  // The game's part, as the session holds it now, or (`local`) as the game's own steps found it.
  void TakeGame(Session& s, const PostGameLocal* local) {
    if (local) {
      rosters = &local->rosters;
      for (int side = 1; side <= 2; ++side) {
        teams[At(side)] = local->teams[At(side)];
        teamLines[At(side)] = local->teamLines[At(side)];
        winLossTexts[At(side)] = local->winLossTexts[At(side)];
      }
      teamTotalsPosted = local->teamTotalsPosted;
      mvpCredited = local->mvpCredited;
      importedTotals = local->importedTotals;
      mvpSlot = local->mvpSlot;
      return;
    }
    const Game& g = s.game;
    std::unique_ptr<std::array<RosterBlock, 2>>& kept = s.postGameRosters;
    if (!kept) kept = std::make_unique<std::array<RosterBlock, 2>>();
    for (int side = 1; side <= 2; ++side) {
      (*kept)[At(side - 1)] = s.Rosters[At(side)];
      teams[At(side)] = SideTeam(s, side);
      teamLines[At(side)] = g.Side(side).TeamGameStatLines;
      winLossTexts[At(side)] = g.Side(side).WinLossTexts;
    }
    rosters = kept.get();
    teamTotalsPosted = g.TeamTotalsPosted;
    mvpCredited = g.GameMvpCredited;
    importedTotals = g.ImportedBoxTotals;
    mvpSlot = g.GameMvpSlot;
  }

  void Take(Session& s, const PostGameLocal* local) {
    const Game& g = s.game;
    TakeGame(s, local);
    boxFileName = g.BoxFileName;
    const League& league = s.league;
    scheduleIndex = league.ScheduleIndex;
    scheduleCount = league.ScheduleCount;
    if (const ScheduleGameRecord* e = ScheduleEntry(s)) entry = *e;
    scoresCount = league.ScoresCount;
    if (g.PlayoffGame) playoffs.emplace(league.Playoffs);
    recordsFolder = league.RecordsFolder;
    tickerSequence = league.Ticker.TickerSequence;
    gameTickerSequence = g.TickerSequence;
    tickerPending = league.Ticker.Pending.size();
  }

  void RestoreFigures(Session& s) const {
    for (int side = 1; side <= 2; ++side) {
      if (rosters) s.Rosters[At(side)] = (*rosters)[At(side - 1)];
      SideTeam(s, side) = teams[At(side)];
    }
  }

  void RestoreGame(Session& s) const {
    RestoreFigures(s);
    Game& g = s.game;
    for (int side = 1; side <= 2; ++side) {
      g.Side(side).TeamGameStatLines = teamLines[At(side)];
      g.Side(side).WinLossTexts = winLossTexts[At(side)];
    }
    g.TeamTotalsPosted = teamTotalsPosted;
    g.GameMvpCredited = mvpCredited;
    g.ImportedBoxTotals = importedTotals;
    g.GameMvpSlot = mvpSlot;
  }

  void RestoreAll(Session& s) const {
    RestoreGame(s);
    Game& g = s.game;
    g.BoxFileName = boxFileName;
    League& league = s.league;
    league.ScheduleIndex = scheduleIndex;
    league.ScheduleCount = scheduleCount;
    if (ScheduleGameRecord* e = ScheduleEntry(s)) *e = entry;
    league.ScoresCount = scoresCount;
    if (playoffs) league.Playoffs = *playoffs;
    league.RecordsFolder = recordsFolder;
    league.Ticker.TickerSequence = tickerSequence;
    g.TickerSequence = static_cast<std::int16_t>(gameTickerSequence);
    if (league.Ticker.Pending.size() > tickerPending) league.Ticker.Pending.resize(tickerPending);
  }
};

// The ticker's snapshots of the game, appended as ZoTicker's loader counts its records.
void AddTickerWrites(Session& s, PostGameWork& work) {
  const auto& pending = s.league.Ticker.Pending;
  if (pending.empty()) return;
  const std::uint64_t length = work.commit.PlannedLength(kTickerFile);
  long long record = Int(static_cast<double>(length) / kTickerRecordLength + 0.5) + 1;
  for (const TickerRecord& r : pending) work.commit.WriteRecord(kTickerFile, kTickerRecordLength, record++, r);
}

// FileStampOf from a stat already taken (null: missing).
std::optional<FileStamp> StampOfStat(const struct stat* st) {
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  FileStamp s;
  s.device = static_cast<std::uint64_t>(st->st_dev);
  s.inode = static_cast<std::uint64_t>(st->st_ino);
  s.size = static_cast<std::uint64_t>(st->st_size);
  s.modifiedSeconds = st->st_mtim.tv_sec;
  s.modifiedNanoseconds = st->st_mtim.tv_nsec;
  s.changedSeconds = st->st_ctim.tv_sec;
  s.changedNanoseconds = st->st_ctim.tv_nsec;
  return s;
}

// Where a records-book slot holds its five values.
std::size_t BookValuesAt() {
  static const auto at = static_cast<std::size_t>(LayoutOf<RecordsBookRecord>().Offset("Values"));
  return at;
}

// The five values of a book record as its slot holds them (little-endian 16-bit).
void EncodeBookValuesInto(const RecordsBookRecord& e, std::vector<std::uint8_t>& out) {
  out.resize(2 * e.Values.size());
  for (std::size_t k = 0; k < e.Values.size(); ++k) {
    const auto v = static_cast<std::uint16_t>(e.Values[k]);
    out[2 * k] = static_cast<std::uint8_t>(v & 0xFF);
    out[2 * k + 1] = static_cast<std::uint8_t>(v >> 8);
  }
}

// The records book of `folder` through the book steps, into the commit under `file`. The book
// is read and written only when a book step is built.
void UpdateRecordsBook(Session& s, const PostGameSteps& steps, PostGameWork& work, const std::string& folder,
                       const std::string& file) {
  League& league = s.league;
  league.RecordsFolder = folder;
  // A book the commit does not write yet and that is on the disk as this program's last commit
  // left it is not read again: the table holds its bytes.
  std::string read;
  std::string_view old;
  // Not in the commit yet: the stat the commit took when it first named the book, a moment ago
  // for a game's own commit. Written into it by a day's earlier game, or by the day before's
  // commit this one builds on: the table holds the bytes the commit plans for the book while
  // nothing else has written it since.
  const auto mirrorsPlanned = [&] {
    if (league.RecordsBook.MirrorsPlanned(work.commit.WritesMarkOf(file))) return true;
    const std::optional<LeagueCommit::WritesMark> base = work.commit.BaseWritesMarkOf(file);
    return base && league.RecordsBook.MirrorsPlanned(*base);
  };
  // Nothing of this commit or the one it builds on writes the book yet: `old` is the file's.
  const bool onDisk = !work.commit.Touches(file);
  if (!onDisk ? mirrorsPlanned() : league.RecordsBook.MirrorsFile(StampOfStat(work.commit.DiskStat(file)))) {
    old = league.RecordsBook.Source();
    SetRecordCategoryNames(league);
  } else {
    // Through the commit: a day's earlier games may have changed the book in it already.
    read = work.commit.PlannedBytes(file);
    old = read;
    RecordsFromBytes(league, old);
  }
  work.booksWritten.push_back({file.starts_with(kDataRootPrefix), file});
  work.changedBookRecords.clear();
  work.bookValueChanges.clear();
  work.bookNamesOwn = true;
  Run(steps.UpdatePlayerRecords, s, work);
  Run(steps.UpdateTeamRecords, s, work);
  work.bookNamesOwn = false;
  const std::size_t wholeBook = static_cast<std::size_t>(RecordsBookRecordNumber(kRecordCategories, kGameScope)) *
                                kRecordsBookRecordLength;
  if (old.size() != wholeBook) {
    const std::vector<std::uint8_t> bytes = RecordsBookBytes(league);
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    work.commit.ReplaceFile(file, whole);
    league.RecordsBook.ReadFrom(whole);
    league.RecordsBook.SetPlannedMark(work.commit.WritesMarkOf(file));
    return;
  }
  // A whole book is as long as it should be: only the records a game entered a record in are
  // encoded and written, so the commit journals a few records rather than the whole book.
  std::vector<long long>& changed = work.changedBookRecords;
  std::vector<long long>& valuesOnly = work.bookValueChanges;
  std::sort(changed.begin(), changed.end());
  std::sort(valuesOnly.begin(), valuesOnly.end());
  std::vector<std::uint8_t> now;
  const auto* oldBytes = reinterpret_cast<const std::uint8_t*>(old.data());
  // The book's bytes around the records written, for the commit to fill the bytes between the
  // writes it makes as one (records up to 4 KB apart) rather than read them back, where `old` is
  // the file's (a game's own commit). Not once an earlier game of the commit, or the commit it
  // builds on, wrote the book (a season's days, applied off the counting thread anyway), nor for
  // a stretch so long that copying it costs what reading it back does.
  constexpr std::size_t kKnownJoin = 4 * 1024, kKnownMost = 8 * 1024;
  for (auto it = changed.begin(); onDisk && it != changed.end();) {
    const std::size_t from = static_cast<std::size_t>(*it - 1) * kRecordsBookRecordLength;
    std::size_t to = from + kRecordsBookRecordLength;
    for (++it; it != changed.end() && static_cast<std::size_t>(*it - 1) * kRecordsBookRecordLength <= to + kKnownJoin; ++it)
      to = static_cast<std::size_t>(*it) * kRecordsBookRecordLength;
    to = std::min(to, old.size());
    if (from < to && to - from <= kKnownMost) work.commit.KnownBefore(file, from, oldBytes + from, to - from);
  }
  auto valueAt = valuesOnly.begin();
  for (auto it = changed.begin(); it != changed.end();) {
    const long long record = *it;
    const auto next = std::upper_bound(it, changed.end(), record);
    const auto values = std::equal_range(valueAt, valuesOnly.end(), record);
    valueAt = values.second;
    const bool onlyValues = values.second - values.first == next - it;
    it = next;
    const int scope = record % 2 == 0 ? kSeasonScope : kGameScope;
    const int category = static_cast<int>((record - scope) / 2) + 1;
    const RecordsBookRecord& entry = std::as_const(league.RecordsBook)(category, scope);
    const std::size_t at = static_cast<std::size_t>(record - 1) * kRecordsBookRecordLength;
    if (onlyValues) {
      // Its texts are those the table read from the slot or wrote to it (the text codec reads
      // every byte back as itself): the values are all that can differ.
      const std::size_t valuesAt = BookValuesAt();
      EncodeBookValuesInto(entry, now);
      work.commit.WriteChanges(file, at + valuesAt, oldBytes + at + valuesAt, now.size(), now);
      league.RecordsBook.WroteRecordPart(record, valuesAt, now.data(), now.size());
      continue;
    }
    EncodeRecordInto(entry, now);
    work.commit.WriteChanges(file, at, oldBytes + at, kRecordsBookRecordLength, now);
    league.RecordsBook.WroteRecord(record, now);
  }
  league.RecordsBook.SetPlannedMark(work.commit.WritesMarkOf(file));
}

// The box file's bytes: record 1 from the game and the report text, then whatever the old file
// held after it. The record's encoding writes every byte of its slot, so the buffer is not
// filled first.
struct BoxBytes {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::string_view view() const { return {bytes.get(), size}; }
};

BoxBytes BoxFileBytes(Session& s, const std::string& name, std::string_view report, const BoxSaveStamp& stamp,
                      PostGameWork& work) {
  const std::string plain = PlainFileName(name);
  if (plain.empty() || plain != Trim(name))
    throw FileError("\"" + name + "\" is not a plain file name, so the box file cannot be written.");
  std::vector<std::string> notes;
  FillGameBox(s, s.box.GameBox, report, stamp, notes);
  for (std::string& note : notes) work.notes.push_back(name + ": " + note);
  constexpr std::size_t kSlot = GameBoxRecord::kFileLength;
  // Through the commit: a day's commit before this one may be writing the file in place.
  std::string old;
  if (work.commit.PlannedLength(plain) > kSlot) old = work.commit.PlannedBytes(plain);
  const std::size_t after = old.size() > kSlot ? old.size() - kSlot : 0;
  BoxBytes box{std::make_unique_for_overwrite<char[]>(kSlot + after), kSlot + after};
  EncodeGameBoxInto(s.box.GameBox, reinterpret_cast<std::uint8_t*>(box.bytes.get()));
  if (after > 0) std::memcpy(box.bytes.get() + kSlot, old.data() + kSlot, after);
  return box;
}

// The saved games of this game (the same date and teams): resuming one would count it again.
void RemoveSavedGames(Session& s, PostGameWork& work) {
  if (s.game.GameMode == "E") return;  // exhibitions are saved without a date
  const SavedGameName name = SavedGameBaseName(s, "", "00-00-0000");
  const std::size_t at = name.BaseName.find(" at ");
  if (!name.Problem.empty() || name.BaseName.size() < 11 || at == std::string::npos) return;
  const std::string dateAndVisitor = name.BaseName.substr(11, at - 11) + " ";
  const std::string home = name.BaseName.substr(at + 4);
  std::vector<std::string> listed;
  if (!work.savedGames) listed = SavedGamesAmong(work.commit.FolderFiles());
  for (const std::string& box : work.savedGames ? *work.savedGames : listed) {
    if (box.size() < 11) continue;
    const std::string rest = box.substr(11);
    if (!rest.starts_with(dateAndVisitor) || rest.find(home, dateAndVisitor.size()) == std::string::npos) continue;
    work.commit.RemoveFile(box);
    for (const char* ending : {".Ha2", ".Ha3"}) {
      const std::string companion = SavedGameCompanionName(box, ending);
      if (work.commit.NameOnDisk(companion)) work.commit.RemoveFile(companion);
    }
  }
}

// The results record of a league game: the schedule entry when the game has one, else the
// game's teams, date and score.
ScheduleGameRecord BasicResult(Session& s, const ScheduleGameRecord* entry) {
  const Game& g = s.game;
  ScheduleGameRecord r;
  if (entry) r = *entry;
  for (int side = 1; side <= 2; ++side) {
    r.Teams[At(side - 1)] = static_cast<std::int16_t>(s.SideTeams[At(side)]);
    r.Scores[At(side - 1)] = g.Side(side).GameScores;
    r.CoachTypes[At(side - 1)] = g.Side(side).CoachTypes;
  }
  r.Month = static_cast<std::uint8_t>(g.SeasonMonth >= 1 && g.SeasonMonth <= 12 ? CalendarMonthAtPosition(g.SeasonMonth) : 0);
  r.Day = static_cast<std::uint8_t>(g.GameDay);
  r.Status = "P";
  r.BoxFileName = g.BoxFileName;
  r.PlayoffGame = g.PlayoffGame ? "Y" : "N";
  r.Overtime = g.Period > Rules(s).PeriodsPerGame ? 1 : 0;
  if (Trim(r.GameType).empty()) r.GameType = "R";
  return r;
}

// Step 4's figures of the game's own players and teams, after the power ratings and the film.
void CountGameFigures(Session& s, PostGameWork& work) {
  const Game& g = s.game;
  UpdateLastGameSummary(s, work);
  ClearSeriesAtSeriesStart(s);
  for (int side = 1; side <= 2; ++side) {
    TeamReboundsAndPeriods(s, side, work);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot) || g.Player(side, slot).PlayingTimes == 0) continue;
      InjuryLogAndExpiry(s, side, slot, work);
      AddPlayerSeasonStatistics(s, side, slot, work);
    }
  }
}

// The game's own steps run where it was played, for an update that takes them.
PostGameLocal* LocalOf(const PostGameOptions& options) {
  return options.local && options.local->built && options.reportBytes ? options.local : nullptr;
}

void TakeNotes(std::vector<std::string>& from, PostGameWork& work) {
  for (std::string& note : from) work.notes.push_back(std::move(note));
  from.clear();
}

void RunSteps(Session& s, const PostGameOptions& options, PostGameWork& work, Snapshot& before) {
  PostGameLocal* const local = LocalOf(options);
  Game& g = s.game;
  League& league = s.league;
  const PostGameSteps& steps = options.steps;
  const bool leagueGame = g.GameMode == "L";
  const bool exhibition = g.GameMode == "E";
  const bool championship = ChampionshipGame(s);
  const BoxSaveStamp stamp = options.stamp.Date.empty() ? CurrentBoxSaveStamp(s) : options.stamp;
  work.savedDate = stamp.Date;

  // Highlights told during the game come first in the log.
  if (!exhibition) work.highlightBytes = local ? std::move(local->highlightBytes) : g.PendingHighlights;
  // The folder's names, which the removal of the game's saved games reads anyway, first: the
  // new files (the box file) are then known missing without looking for them.
  if (!exhibition) work.commit.FolderFiles();

  // 1. News ticker, before any standings change.
  if (!exhibition && Rules(s).ScoreTicker == 1 && g.EstimateMode == 0)
    WriteGameTicker(s);
  // 2. Game notes.
  if (local) TakeNotes(local->notes[0], work);
  else if (!exhibition) GameNotesPass(s, work);
  // 3. Box score text.
  const std::string report =
      options.reportBytes ? std::move(*options.reportBytes) : ReportFileBytes(BoxScoreLines(s, stamp.Date));
  work.commit.ReplaceFile(kReportFileName, report);
  if (championship) before.RestoreFigures(s);

  const bool countFigures = leagueGame && !championship;
  if (countFigures) {
    // 4. League data. The game's own figures may be counted where it was played: the power
    // ratings and the film read none of them.
    if (!local) TeamGameTotalsAndCounters(s, work);
    if (!exhibition) {
      Run(steps.PowerRatings, s, work);
      Run(steps.GameFilm, s, work);
    }
    if (local) {
      TakeNotes(local->notes[1], work);
      work.injuryBytes = std::move(local->injuryBytes);
    } else {
      CountGameFigures(s, work);
    }
    Run(steps.Standings, s, work);
    if (!exhibition) UpdateRecordsBooks(s, steps, work);
    // 5. Rotations and saving.
    if (local) TakeNotes(local->notes[2], work);
    else CopyRotationPlans(s, work);
    for (int side = 1; side <= 2; ++side) {
      const SaveTeamResult saved =
          AddTeamSave(s, side, s.SideTeams[At(side)], work.commit, local ? &local->saves[At(side)] : nullptr);
      if (!saved.saved() && !saved.message.empty()) work.notes.push_back(saved.message);
    }
  }

  // The results record number from SCORES as it stands; it names the box file.
  if (leagueGame) {
    work.resultNumber = NextResultNumber(league.LeagueFolder, work.commit.PlannedLength(kScoresFile));
    g.BoxFileName = "BOX" + std::to_string(work.resultNumber) + ".BOX";
  }
  // 6. Schedule entry.
  ScheduleGameRecord* entry = g.ScheduledGame ? ScheduleEntry(s) : nullptr;
  if (entry) {
    entry->Status = "P";
    for (int side = 1; side <= 2; ++side) entry->Scores[At(side - 1)] = g.Side(side).GameScores;
    if (leagueGame) entry->BoxFileName = g.BoxFileName;
    Run(steps.ScheduleEntry, s, work);
    if (!options.scheduleSavedByCaller || !options.sharedCommit)
      for (std::string& note : SaveScheduleInto(s, work.commit)) work.notes.push_back(std::move(note));
    entry = ScheduleEntry(s);
  }
  // 7. Results record and box file.
  if (leagueGame) {
    work.result = BasicResult(s, entry);
    Run(steps.ResultsRecord, s, work);
    work.commit.WriteRecord(kScoresFile, kScoresRecordLength, work.resultNumber, work.result);
    AppendScore(league, work.result);
    work.commit.ReplaceFile(g.BoxFileName, BoxFileBytes(s, g.BoxFileName, report, stamp, work).view());
  } else if (exhibition) {
    // An exhibition keeps no box file, but the box views that follow draw from the session's
    // box record: it becomes this game's, or they would show the last league game's teams and
    // players beside this game's report. Nor is the last box's name this game's.
    std::vector<std::string> notes;
    FillGameBox(s, s.box.GameBox, report, stamp, notes);
    TakeNotes(notes, work);
    g.BoxFileName.clear();
  }
  // 8. Playoff series.
  if (g.PlayoffGame && league.PlayoffSeries > 0 && league.PlayoffBracket <= 5) Run(steps.PlayoffSeries, s, work);
  // 9. Leader boards and top performances; a championship game counts in neither.
  if (leagueGame && !championship) {
    Run(steps.LeaderBoards, s, work);
    Run(steps.Top40Performances, s, work);
  }

  if (!exhibition) AddTickerWrites(s, work);
  if (!work.highlightBytes.empty())
    work.commit.Append(kHighlightFile, reinterpret_cast<const std::uint8_t*>(work.highlightBytes.data()), work.highlightBytes.size());
  if (!work.injuryBytes.empty())
    work.commit.Append(kInjuryFile, reinterpret_cast<const std::uint8_t*>(work.injuryBytes.data()), work.injuryBytes.size());
  RemoveSavedGames(s, work);
}

}  // namespace

void UpdateRecordsBooks(Session& s, const PostGameSteps& steps, PostGameWork& work) {
  if (!steps.UpdatePlayerRecords && !steps.UpdateTeamRecords) return;
  League& league = s.league;
  UpdateRecordsBook(s, steps, work, league.LeagueFolder, kRecordsBookFile);
  if (Rules(s).RecordsInAllTimeBook == 1) {
    // The all-time book is worked on in `RecordsBook` too; the league's waits in the other
    // table, so each stays decoded for the next game.
    std::swap(league.RecordsBook, league.OtherRecordsBook);
    struct SwapBack {
      League& l;
      ~SwapBack() { std::swap(l.RecordsBook, l.OtherRecordsBook); }
    } swapBack{league};
    UpdateRecordsBook(s, steps, work, AllTimeRecordsFolder(), DataRootFile(kRecordsBookFile));
  }
  league.RecordsFolder = league.LeagueFolder;
}

void NoteHeld(std::string_view what, long long held, PostGameWork& work) {
  work.notes.push_back(std::string(what) + " is held at " + std::to_string(held) + ", the most its field holds.");
}

const std::string& PlannedThroughKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept) {
  if (kept.mark && *kept.mark == commit.WritesMarkOf(file)) return kept.bytes;
  // Not written by this commit yet, and as the commit it builds on left it (the day before's).
  if (kept.mark && kept.mark == commit.BaseWritesMarkOf(file)) return kept.bytes;
  // Not written by this commit, and on the disk as the last own commit left it.
  if (kept.stamp && !commit.Touches(file) && StampOfStat(commit.DiskStat(file)) == kept.stamp) return kept.bytes;
  kept.mark.reset();
  kept.stamp.reset();
  kept.bytes = commit.PlannedBytes(file);
  return kept.bytes;
}

void WriteChangesKept(LeagueCommit& commit, std::string_view file, PlannedFileKept& kept,
                      const std::vector<std::uint8_t>& now) {
  commit.WriteChanges(file, 0, reinterpret_cast<const std::uint8_t*>(kept.bytes.data()), kept.bytes.size(), now);
  // The file is the old bytes with `now` laid over their start; kept only while this commit has
  // written the file (the rest of it then comes from the commit's own reading) and the lengths
  // agree (a zero tail past the old end is not written).
  kept.stamp.reset();
  if (kept.bytes.size() < now.size()) kept.bytes.resize(now.size(), '\0');
  std::copy(now.begin(), now.end(), kept.bytes.begin());
  const LeagueCommit::WritesMark mark = commit.WritesMarkOf(file);
  if (mark.second > 0 && commit.PlannedLength(file) == kept.bytes.size())
    kept.mark = mark;
  else
    kept.mark.reset();
}

std::vector<std::string> SaveScheduleInto(Session& s, LeagueCommit& commit) {
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  return SaveSchedule(
      s.league, s.rng(),
      [&](const std::filesystem::path& path, const std::filesystem::path& backup, const std::vector<std::uint8_t>& bytes) {
        const std::string file = path.filename().string(), copy = backup.filename().string();
        // A season's day changes a few games of the same number: while both files keep their
        // length, only the bytes that differ are written, in place, rather than both files anew
        // (a day's two new files of a quarter of a megabyte, and the old ones' pages freed).
        if (!bytes.empty() && commit.PlannedLength(file) == bytes.size() && commit.PlannedLength(copy) == bytes.size()) {
          commit.WriteSlotChanges(file, bytes.size(), 1, bytes);
          commit.WriteSlotChanges(copy, bytes.size(), 1, bytes);
          return;
        }
        commit.ReplaceFiles({file, copy}, text(bytes));
      },
      [&](const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        commit.ReplaceFile(path.filename().string(), text(bytes));
      });
}

PostGameSteps DefaultPostGameSteps() {
  PostGameSteps steps;
  steps.PowerRatings = UpdatePowerRatings;
  steps.GameFilm = WriteGameFilm;
  steps.Standings = UpdateStandings;
  steps.ScheduleEntry = FillScheduleEntry;
  steps.UpdatePlayerRecords = UpdatePlayerRecords;
  steps.UpdateTeamRecords = UpdateTeamRecords;
  steps.ResultsRecord = FillResultsRecord;
  steps.PlayoffSeries = UpdatePlayoffSeries;
  steps.LeaderBoards = UpdateLeaderBoards;
  steps.Top40Performances = UpdateTop40Performances;
  return steps;
}

void RunGameLocalSteps(Session& s, PostGameLocal& local) {
  local.built = false;
  Game& g = s.game;
  const League& league = s.league;
  const ScheduleGameRecord* entry = g.ScheduledGame ? ScheduleEntry(s) : nullptr;
  if (!g.GameOver || g.GameMode != "L" || g.PlayoffGame || g.CrossFolderExhibition || !entry ||
      TrimView(entry->Status) == "P" || TrimView(entry->GameType) == "C" || TrimView(league.LeagueFolder).empty())
    return;
  for (int side = 1; side <= 2; ++side) {
    const int team = s.SideTeams[At(side)];
    if (team < 1 || team > kLeagueTeamSlots || At(team) >= league.TeamTable.size() || At(team) >= league.GamePlans.size())
      return;
  }
  for (int side = 1; side <= 2; ++side) {
    local.rosters[At(side - 1)] = s.Rosters[At(side)];
    local.teams[At(side)] = SideTeam(s, side);
    local.teamLines[At(side)] = g.Side(side).TeamGameStatLines;
    local.winLossTexts[At(side)] = g.Side(side).WinLossTexts;
  }
  local.teamTotalsPosted = g.TeamTotalsPosted;
  local.mvpCredited = g.GameMvpCredited;
  local.importedTotals = g.ImportedBoxTotals;
  local.mvpSlot = g.GameMvpSlot;
  try {
    // The steps write nothing into a commit: this one only stands in for the update's.
    LeagueCommit none(league.LeagueFolder, CommitOptions{.caches = league.Commits.get()});
    PostGameWork work(none);
    const auto notesInto = [&work](std::vector<std::string>& to) {
      to.clear();
      to.swap(work.notes);
    };
    work.highlightBytes = g.PendingHighlights;
    GameNotesPass(s, work);
    TeamGameTotalsAndCounters(s, work);
    notesInto(local.notes[0]);
    CountGameFigures(s, work);
    notesInto(local.notes[1]);
    CopyRotationPlans(s, work);
    notesInto(local.notes[2]);
    local.highlightBytes = std::move(work.highlightBytes);
    local.injuryBytes = std::move(work.injuryBytes);
    for (int side = 1; side <= 2; ++side) EncodeTeamSave(s, side, s.SideTeams[At(side)], local.saves[At(side)]);
  } catch (const std::exception&) {
    // Left to the update, which counts the game whole.
    Snapshot before;
    before.TakeGame(s, &local);
    before.RestoreGame(s);
    return;
  }
  local.built = true;
}

PostGameResult ProcessGameResults(Session& s, const PostGameOptions& options) {
  PostGameResult result;
  Game& g = s.game;
  // A game not counted here counts none of the figures its own steps counted where it was played.
  // Put back once: from then on the update counts the game whole, as without them.
  const auto putBackLocal = [&] {
    if (options.local && options.local->built) {
      Snapshot before;
      before.TakeGame(s, options.local);
      before.RestoreGame(s);
      options.local->built = false;
    }
  };
  // The steps were run after the box score text, which the update then takes: without it the
  // update counts the game whole.
  if (!options.reportBytes) putBackLocal();
  if (!g.GameOver) {
    putBackLocal();
    result.status = PostGameResult::Status::NothingToDo;
    result.message = "The game is not over, so its results were not counted.";
    return result;
  }
  if (TrimView(s.league.LeagueFolder).empty()) {
    putBackLocal();
    result.status = PostGameResult::Status::Failed;
    result.message = "No league is open, so the game's results were not saved.";
    s.box.Note(result.message);
    return result;
  }

  Snapshot before;
  try {
    std::optional<LeagueCommit> own;
    if (!options.sharedCommit) own.emplace(s.league.LeagueFolder, WithCaches(options.commit, s.league.Commits.get()));
    LeagueCommit& commit = options.sharedCommit ? *options.sharedCommit : *own;
    // A shared commit is made by its owner, once all its games are in.
    const auto commitNow = [&] {
      if (own) commit.Commit();
    };
    PostGameWork work(commit);
    work.film = options.film;
    work.savedGames = options.savedGames;
    const ScheduleGameRecord* entry = g.ScheduledGame ? ScheduleEntry(s) : nullptr;
    if (entry && TrimView(entry->Status) == "P") {
      // Counted already (a saved game of it resumed): only its saved games go.
      putBackLocal();
      RemoveSavedGames(s, work);
      commitNow();
      result.status = PostGameResult::Status::NothingToDo;
      result.message = "This game was counted before; its results were not counted again.";
      return result;
    }
    before.Take(s, LocalOf(options));
    std::vector<std::pair<PlannedFileKept*, std::string_view>> keptWritten;
    std::vector<std::pair<bool, std::string>> booksOnDisk;
    try {
      RunSteps(s, options, work, before);
      // The lists' kept bytes that are what the commit leaves in their files (nothing written
      // to them since the steps kept them).
      if (own)
        for (const auto& [kept, file] : {std::pair{&s.league.LeadersPlanned, kLeaderBoardsFile},
                                         std::pair{&s.league.Top40Planned, kTop40File}})
          if (kept->mark && *kept->mark == commit.WritesMarkOf(file)) keptWritten.emplace_back(kept, file);
      // The books, stamped only for a commit made here (a shared one's owner stamps nothing).
      if (own) booksOnDisk = work.booksWritten;
      commitNow();
    } catch (const CommitInterrupted&) {
      throw;
    } catch (const std::exception& e) {
      result.notes = std::move(work.notes);
      if (commit.Marked()) {
        // Journalled: the ticker snapshots and highlights are in the league's files now.
        s.league.Ticker.Pending.clear();
        g.PendingHighlights.clear();
        result.status = PostGameResult::Status::Pending;
        result.message = e.what();
      } else {
        before.RestoreAll(s);
        for (const int i : work.releasedSelections)
          if (i >= 1 && i < static_cast<int>(s.league.ScheduleTable.size())) s.league.ScheduleTable[At(i)].Status = "N";
        result.status = PostGameResult::Status::Failed;
        result.message = std::string("The game's results were not saved: ") + e.what();
      }
      for (const std::string& note : result.notes) s.box.Note(note);
      s.box.Note(result.message);
      return result;
    }
    if (own) {
      // The books' tables now hold what their files hold: the next game need not read them.
      // Their stamps as applying the commit left them (a file it did not write in place is
      // looked up by name).
      const auto stampOf = [&](std::string_view file) {
        if (const struct stat* st = commit.AppliedStat(file)) return StampOfStat(st);
        return FileStampOf(commit.DiskPath(file));
      };
      for (const auto& [allTime, file] : booksOnDisk)
        if (const std::optional<FileStamp> stamp = stampOf(file))
          (allTime ? s.league.OtherRecordsBook : s.league.RecordsBook).SetFileStamp(*stamp);
      for (const auto& [kept, file] : keptWritten) kept->stamp = stampOf(file);
    }
    s.league.Ticker.Pending.clear();
    g.PendingHighlights.clear();
    result.notes = std::move(work.notes);
    for (const std::string& note : result.notes) s.box.Note(note);
  } catch (const CommitInterrupted&) {
    throw;
  } catch (const std::exception& e) {
    if (!before.rosters) putBackLocal();
    result.status = PostGameResult::Status::Failed;
    result.message = std::string("The game's results were not saved: ") + e.what();
    s.box.Note(result.message);
  }
  return result;
}

void ProcessGameResults(Session& s) {
  PostGameOptions options;
  options.steps = DefaultPostGameSteps();
  ProcessGameResults(s, options);
}

}  // namespace zo
