/*
 * Keeps the playoff record in step with the bracket window: it works out series states, pairs
 * seeds, builds the rows and the series panel, and applies the window's commands. A command
 * typically changes `league.Playoffs` in memory, commits it through `Save` and rebuilds `display_`
 * through `DisplayGames`. `Activate` has to run first, because it fills `seedTeams_`, the list
 * that seed entries index. `PlayoffBracket` and `PlayoffSeries` in the league are shared state:
 * `Detail` sets the series, and the panel's date and box methods then act on it. `Reload` replaces
 * the record in memory, so changes meant to last must be saved before it.
 */
#include "season/PlayoffWindow.h"

#include <algorithm>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "season/GameBox.h"
#include "season/PlayoffDates.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Upper bound for walking team numbers; the loops also stop at the end of `TeamTable`, so a
// shorter table is not overrun.
constexpr int kLastTeam = 720;

// One team is enough: a series where a team still waits for its opponent gets a row too.
bool HasTeam(const PlayoffRecord& p, int b, int s) { return p.HomeTeams[At(b)][At(s)] != 0 || p.RoadTeams[At(b)][At(s)] != 0; }

// Null for team 0, the mark of an empty slot, and for a number outside the table; `CityOf` turns
// that into an empty text.
const TeamRecord* TeamOf(const League& league, int team) {
  if (team < 1 || At(team) >= league.TeamTable.size()) return nullptr;
  return &league.TeamTable[At(team)];
}

std::string CityOf(const League& league, int team) {
  const TeamRecord* t = TeamOf(league, team);
  return t ? Trim(t->City) : "";
}

// Pairs one half: `series` are the half's series in the order 1, 2, 3, 4, 9, 10, 13 of the first
// half; `seed(k)` is the team of its seed k; `finalHome` says which slot of the final a lone
// team takes.
void PairHalf(PlayoffRecord& p, int b, int n, const std::array<int, 7>& series, bool finalHome,
              const std::array<std::int16_t, 9>& seed) {
  // The cases read seeds 1 to `n`, so they rely on the half being filled from its top without a
  // gap.
  auto& H = p.HomeTeams[At(b)];
  auto& R = p.RoadTeams[At(b)];
  // Road 0 leaves the road slot empty for the winner of an earlier series: `AdvanceSeriesWinner`
  // takes the home slot when it is free and the road slot otherwise.
  auto pair = [&](int slot, int home, int road) {
    const std::size_t s = At(series[At(slot)]);
    H[s] = seed[At(home)];
    R[s] = road == 0 ? std::int16_t{0} : seed[At(road)];
  };
  // Slots 0..6 stand for series 1, 2, 3, 4, 9, 10 and 13 of the first half.
  switch (n) {
    // A lone team plays nothing before the final: the first half's team goes to its home slot, the
    // second half's to its road slot.
    case 1:
      (finalHome ? H : R)[15] = seed[1];
      break;
    case 2: pair(6, 1, 2); break;
    // In the first half seed 1 waits in series 13 while 2 and 3 meet in series 9.
    // `NextPlayoffSeries(9)` is 13, so the winner lands in the road slot opposite seed 1.
    case 3:
      pair(6, 1, 0);
      pair(4, 2, 3);
      break;
    case 4:
      pair(4, 1, 4);
      pair(5, 2, 3);
      break;
    // Seeds 4 and 5 meet in series 2 of the first half, and its winner moves to 9 + (2 - 1) / 2 =
    // 9, where seed 1 waits.
    case 5:
      pair(4, 1, 0);
      pair(1, 4, 5);
      pair(5, 2, 3);
      break;
    case 6:
      pair(4, 1, 0);
      pair(1, 3, 6);
      pair(5, 2, 0);
      pair(2, 4, 5);
      break;
    case 7:
      pair(4, 1, 0);
      pair(1, 2, 7);
      pair(2, 4, 5);
      pair(3, 3, 6);
      break;
    // The winners of 1-8 and 4-5 share one second-round series, those of 2-7 and 3-6 the other, so
    // seeds 1 and 2 can meet no earlier than slot 6.
    case 8:
      pair(0, 1, 8);
      pair(1, 4, 5);
      pair(2, 2, 7);
      pair(3, 3, 6);
      break;
    default: break;
  }
}

std::vector<std::uint8_t> ScoresBytes(const std::vector<ScheduleGameRecord>& kept) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kept.size() * kScoresRecordLength);
  for (const ScheduleGameRecord& r : kept) {
    std::vector<std::uint8_t> one = EncodeRecord(r);
    // Each record is padded or cut to the fixed length; otherwise every record after it would
    // start at the wrong offset.
    one.resize(kScoresRecordLength, 0);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

}  // namespace

// The order of the tests matters: a series is checked for a decision before it is checked for a
// missing opponent. With 4 wins needed, 4-2 is `Decided`, 3-2 is `UnderWay` and 0-0 with both
// teams is `Ready`. Numbers out of range give `NoTeam`.
SeriesState SeriesStateOf(const PlayoffRecord& p, int bracket, int series) {
  if (bracket < 1 || bracket > 5 || series < 1 || series > 15) return SeriesState::NoTeam;
  const std::size_t b = At(bracket), s = At(series);
  const bool home = p.HomeTeams[b][s] != 0, road = p.RoadTeams[b][s] != 0;
  if (!home && !road) return SeriesState::NoTeam;
  const int needed = p.WinsNeeded[At(PlayoffRoundOf(series))];
  if (p.HomeWins[b][s] == needed || p.RoadWins[b][s] == needed) return SeriesState::Decided;
  if (!home || !road) return SeriesState::Waiting;
  return p.HomeWins[b][s] + p.RoadWins[b][s] == 0 ? SeriesState::Ready : SeriesState::UnderWay;
}

// The wins of both sides add up to the games, since a game adds one win to one side: 3-2 means
// five games. Series 0 is accepted here, and numbers out of range count as no games.
int SeriesGamesPlayed(const PlayoffRecord& p, int bracket, int series) {
  if (bracket < 1 || bracket > 5 || series < 0 || series > 15) return 0;
  return p.HomeWins[At(bracket)][At(series)] + p.RoadWins[At(bracket)][At(series)];
}

// The rounds cover series 1-8, 9-12, 13-14 and 15. A round number other than 1 to 3 falls through
// to 15, so callers check the range themselves where it matters.
int FirstSeriesOfRound(int round) { return round == 1 ? 1 : round == 2 ? 9 : round == 3 ? 13 : 15; }
int LastSeriesOfRound(int round) { return round == 1 ? 8 : round == 2 ? 12 : round == 3 ? 14 : 15; }

bool RoundStarted(const PlayoffRecord& p, int bracket, int round) {
  // Without this check a wrong round number would be answered with the state of the final.
  if (round < 1 || round > 4) return false;
  for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s)
    if (SeriesGamesPlayed(p, bracket, s) > 0) return true;
  return false;
}

// A bracket out of range counts as not begun, because `SeriesGamesPlayed` gives 0 for it.
bool BracketBegun(const PlayoffRecord& p, int bracket) {
  for (int s = 1; s <= 15; ++s)
    if (SeriesGamesPlayed(p, bracket, s) > 0) return true;
  return false;
}

// Positions 1-8 are the first half and 9-16 the second, each in its own seed order. Position 3,
// the first half's third seed, is overall seed 5, and position 10, the second half's second, is
// overall seed 3.
std::string OverallSeedText(int position) {
  static constexpr const char* kSeeds[17] = {"",   " 1", " 4", " 5", " 8", " 9", "12", "13", "16",
                                             " 2", " 3", " 6", " 7", "10", "11", "14", "15"};
  return position >= 1 && position <= 16 ? kSeeds[position] : "";
}

// The order carries the meaning: entry `k` stands for `k + 1` wins, so "Best Of 5" is entry 2 and
// 3 wins. `DisplayGames` and `ChooseRoundLength` convert on that basis.
const std::array<std::string, 4>& SeriesLengthEntries() {
  static const std::array<std::string, 4> kEntries = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7"};
  return kEntries;
}

// The whole record is written, so pending changes in memory, such as dates chosen in the open
// panel, go to the file with whichever command saves first.
void CommitPlayoffs(const League& league, const CommitOptions& options) {
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  commit.WriteRecord(kPlayoffFile, kPlayoffRecordLength, 1, league.Playoffs);
  commit.Commit();
}

// `ClearPlayoffsInto` leaves the league in memory untouched, so the record and the results are
// loaded again, and only after the commit has written them.
void ClearPlayoffs(League& league, const CommitOptions& options) {
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  ClearPlayoffsInto(league, commit);
  commit.Commit();
  LoadPlayoffs(league);
  LoadScores(league);
}

void ClearPlayoffsInto(const League& league, LeagueCommit& commit) {
  // The clearing is done on a copy and only handed to the caller's commit; the league in memory
  // keeps its old values until it is reloaded. Seeds, round lengths and the re-seed setting are
  // not touched.
  PlayoffRecord p = league.Playoffs;
  p.FinalHomeSwapped = 0;
  for (int b = 1; b <= 5; ++b) {
    // Series slot 0 is cleared along with 1 to 15, while the games inside a series are numbered
    // from 1.
    for (int s = 0; s <= 15; ++s) {
      const std::size_t bi = At(b), si = At(s);
      p.HomeTeams[bi][si] = p.RoadTeams[bi][si] = p.SeriesStarted[bi][si] = 0;
      p.HomeWins[bi][si] = p.RoadWins[bi][si] = 0;
      p.LastGameScores[0][bi][si] = p.LastGameScores[1][bi][si] = 0;
      p.LastGameMonth[bi][si] = p.LastGameDay[bi][si] = 0;
      p.Spare970[bi][si] = p.Spare1050[bi][si] = 0;
      for (int g = 1; g <= 7; ++g) {
        p.BoxFiles[bi][si][At(g)].clear();
        p.Results[bi][si][At(g)].clear();
        p.GameMonths[bi][si][At(g)] = p.GameDays[bi][si][At(g)] = 0;
      }
    }
  }
  // The results without the playoff games, in their order, replace the file in the same commit;
  // they are read as the commit's earlier writes leave them.
  const std::string results = commit.PlannedBytes(kScoresFile);
  const long long count = std::min<long long>(RecordCount(results.size(), kScoresRecordLength, 0.5), kMaxScores);
  std::vector<ScheduleGameRecord> kept;
  for (long long k = 0; k < count; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * kScoresRecordLength;
    // Keeps the offset inside the data, so that the subtraction for the decoded length below
    // cannot wrap around.
    if (at >= results.size()) break;
    ScheduleGameRecord r;
    // The last record may be shorter than the full length; only the bytes that are there are
    // passed on.
    DecodeRecord(r, reinterpret_cast<const std::uint8_t*>(results.data()) + at,
                 std::min(kScoresRecordLength, results.size() - at));
    if (r.PlayoffGame != "Y") kept.push_back(std::move(r));
  }
  const std::vector<std::uint8_t> bytes = ScoresBytes(kept);
  commit.WriteRecord(kPlayoffFile, kPlayoffRecordLength, 1, p);
  commit.ReplaceFile(kScoresFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The panel goes to the right of the road label if it fits, otherwise below the home label. With a
// window 600 high, a panel 200 high and a margin of 10, a home label ending at 450 with a gap of 5
// gives top 455; 655 is past 600, so the top becomes 390.
PanelRect PlacePlayoffPanel(const PanelRect& road, const PanelRect& home, int panelWidth, int panelHeight,
                            int windowWidth, int windowHeight, int bottomMargin, int belowGap) {
  PanelRect r{road.Left + road.Width, road.Top, panelWidth, panelHeight};
  if (r.Top + panelHeight > windowHeight) r.Top = windowHeight - panelHeight - bottomMargin;
  if (r.Left + panelWidth > windowWidth) {
    r.Top = home.Top + home.Height + belowGap;
    r.Left = home.Left;
    // Below a low series it would leave the window: it rises as far as it must, never above it.
    if (r.Top + panelHeight > windowHeight) r.Top = std::max(0, windowHeight - panelHeight - bottomMargin);
    if (r.Left + panelWidth > windowWidth) r.Left = std::max(0, windowWidth - panelWidth);
  }
  return r;
}

PlayoffWindow::PlayoffWindow(Session& s, PlayoffPrompts& prompts, CommitOptions options)
    : s_(s), prompts_(prompts), options_(options) {}

void PlayoffWindow::Tell(const std::string& text, MessageKind kind) { prompts_.Tell(text, text, kind); }

void PlayoffWindow::Save() { CommitPlayoffs(s_.league, options_); }

// Changes not yet saved are lost here, which is why `ChooseBracket`, `PairingsCommand` and
// `ClearSeedings` call `Save` first.
void PlayoffWindow::Reload() { LoadPlayoffs(s_.league); }

void PlayoffWindow::Activate() {
  League& league = s_.league;
  Reload();
  // The league's teams by trimmed city, character code by character code; equal names keep
  // their team order.
  struct Entry {
    int team;
    std::string key;
  };
  std::vector<Entry> teams;
  for (int t = 1; t <= kLastTeam && At(t) < league.TeamTable.size(); ++t) {
    const TeamRecord& team = league.TeamTable[At(t)];
    const std::string city = Trim(team.City);
    // The length is taken after conversion so that it counts characters: an accented letter is two
    // bytes in UTF-8 but one in code page 1252. Teams outside the league or with a city shorter
    // than two characters cannot be seeded.
    if (team.InLeague == 0 || Utf8ToCp1252(city).size() < 2) continue;
    teams.push_back({t, Utf8ToCp1252(city)});
  }
  std::stable_sort(teams.begin(), teams.end(), [](const Entry& a, const Entry& b) {
    return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(), [](char x, char y) {
      // Compared as unsigned, because a plain `char` may be signed: "É" (201) would then be
      // negative and sort before "A" instead of after "Z".
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  seedTeams_.clear();
  // Entry 0 is the blank choice, so entry `i + 1` belongs to `seedTeams_[i]`. Both lists have to
  // be filled together to keep that offset.
  display_.SeedEntries.assign(1, "");
  for (const Entry& e : teams) {
    seedTeams_.push_back(e.team);
    display_.SeedEntries.push_back(CityOf(league, e.team));
  }
  DisplayGames();
}

// Gives 0 for no team and also for a team that is not in the list; `DisplayGames` shows both as no
// selection.
int PlayoffWindow::EntryOfTeam(int team) const {
  if (team == 0) return 0;
  for (std::size_t i = 0; i < seedTeams_.size(); ++i)
    if (seedTeams_[i] == team) return static_cast<int>(i) + 1;
  return 0;
}

void PlayoffWindow::DisplayGames() {
  League& league = s_.league;
  const PlayoffRecord& p = league.Playoffs;
  // A bracket number out of range is only corrected for the display; `PlayoffBracket` itself keeps
  // its value.
  const int b = std::clamp(league.PlayoffBracket, 1, 5);
  const std::size_t bi = At(b);
  PlayoffDisplay& d = display_;
  d.Bracket = b;
  d.ReSeed = p.ReSeed == 1;
  // The swap is offered only once both finalists are known and before the final's first game.
  d.SwapShown = p.HomeTeams[bi][15] != 0 && p.RoadTeams[bi][15] != 0 && SeriesGamesPlayed(p, b, 15) == 0;
  for (int pos = 1; pos <= 16; ++pos) {
    const int team = p.Seeds[bi][At(pos)];
    const int entry = EntryOfTeam(team);
    d.SeedSelections[At(pos)] = team != 0 && entry > 0 ? entry : -1;
  }
  for (int round = 1; round <= 4; ++round) {
    const int needed = p.WinsNeeded[At(round)];
    // Wins 1 to 4 become entries 0 to 3; another value selects nothing (-1).
    d.RoundLengths[At(round)] = needed >= 1 && needed <= 4 ? needed - 1 : -1;
  }

  // Overall seeds only in a full sixteen-team bracket.
  const bool full = b <= 4 && p.Seeds[bi][16] != 0;
  // Turns a team into its overall seed text by searching the bracket's positions; empty unless all
  // sixteen places are in use, judged by position 16.
  auto prefix = [&](int team) -> std::string {
    if (!full) return "";
    for (int pos = 1; pos <= 16; ++pos)
      if (p.Seeds[bi][At(pos)] == team) return OverallSeedText(pos) + " ";
    return "";
  };
  for (int s = 1; s <= 15; ++s) {
    PlayoffSeriesRow& row = d.Series[At(s)];
    row = PlayoffSeriesRow{};
    if (!HasTeam(p, b, s)) continue;
    // This changes the league, not just the display: after the loop `PlayoffRound` holds the round
    // of the last series with a team. Code that needs the round of a chosen series sets it again,
    // as `Detail` does.
    league.PlayoffRound = PlayoffRoundOf(s);
    row.Detail = true;
    const int needed = p.WinsNeeded[At(PlayoffRoundOf(s))];
    const bool played = SeriesGamesPlayed(p, b, s) > 0;
    auto label = [&](PlayoffLabel& l, int team, int wins, int points) {
      if (team == 0) return;
      l.HasTeam = true;
      l.Text = prefix(team) + CityOf(league, team);
      // A round of one game shows the points of that game, since its wins could only be 0 or 1;
      // longer rounds show the wins. Before the first game there is no number.
      if (played) l.Text += " " + Str(needed == 1 ? points : wins);
      if (const TeamRecord* t = TeamOf(league, team)) {
        l.Fore = t->ForeColor;
        l.Back = t->BackColor;
      }
    };
    label(row.Road, p.RoadTeams[bi][At(s)], p.RoadWins[bi][At(s)], p.LastGameScores[0][bi][At(s)]);
    label(row.Home, p.HomeTeams[bi][At(s)], p.HomeWins[bi][At(s)], p.LastGameScores[1][bi][At(s)]);
    const bool decided = SeriesStateOf(p, b, s) == SeriesState::Decided;
    // Only a decided series loses its buttons; one still waiting for its second team keeps them.
    row.Play = row.Auto = !decided;
  }
  d.SeedsEnabled = !BracketBegun(p, b);
}

void PlayoffWindow::ChooseBracket(int bracket) {
  League& league = s_.league;
  if (bracket < 1 || bracket > 5) return;
  league.PlayoffBracket = bracket;
  // The choice is stored in the record as well, and it has to be saved before `Reload` reads the
  // record back.
  league.Playoffs.CurrentBracket = static_cast<std::uint8_t>(bracket);
  Save();
  Reload();
  HidePanel();
  DisplayGames();
}

void PlayoffWindow::ChooseSeed(int position, int entry) {
  League& league = s_.league;
  if (position < 1 || position > 16) return;
  const int b = league.PlayoffBracket;
  if (b == 5) {
    Tell(kFinalsBracketOnly, MessageKind::Warning);
    display_.SeedSelections[At(position)] = -1;
    return;
  }
  if (b < 1 || b > 4) return;
  PlayoffRecord& p = league.Playoffs;
  // Positions 1 and 9 head the two halves and have no higher seed to wait for. Elsewhere the place
  // before must be filled, which `PairHalf` relies on.
  if (position != 1 && position != 9 && p.Seeds[At(b)][At(position - 1)] == 0) {
    Tell(kHigherSeedFirst, MessageKind::Warning);
    display_.SeedSelections[At(position)] = -1;
    return;
  }
  // Entry 0 and entries past the list empty the position. Entry 3 means `seedTeams_[2]`, because
  // entry 0 is the blank.
  const int team = entry >= 1 && At(entry) <= seedTeams_.size() ? seedTeams_[At(entry - 1)] : 0;
  // Only the seed changes; the series keep their teams until `SetPairings` runs again.
  p.Seeds[At(b)][At(position)] = static_cast<std::int16_t>(team);
  display_.SeedSelections[At(position)] = team != 0 ? entry : -1;
  Save();
}

// Seeds are counted across brackets 1 to 4 together, so a team placed once in each of two brackets
// is a conflict too. The search stops at the first such team, and `seedingConflict_` holds the
// latest result.
bool PlayoffWindow::DuplicateCheck() {
  const League& league = s_.league;
  const PlayoffRecord& p = league.Playoffs;
  seedingConflict_ = false;
  for (int t = 1; t <= kLastTeam && At(t) < league.TeamTable.size(); ++t) {
    if (league.TeamTable[At(t)].InLeague != 1) continue;
    int found = 0;
    for (int b = 1; b <= 4; ++b)
      for (int pos = 1; pos <= 16; ++pos)
        if (p.Seeds[At(b)][At(pos)] == t && ++found == 2) {
          prompts_.Tell(CityOf(league, t) + kSeededTwiceEnding, kSeededOnceTitle, MessageKind::Warning);
          seedingConflict_ = true;
          return false;
        }
  }
  return true;
}

void PlayoffWindow::PairingsCommand() {
  League& league = s_.league;
  if (league.PlayoffBracket == 5) {
    Tell(kFinalsBracketOnly, MessageKind::Warning);
    return;
  }
  if (!DuplicateCheck()) return;
  const int saved = league.PlayoffBracket;
  // Noted for the decision about dates below; the message that the playoffs have started comes
  // from `SetPairings`.
  const bool begun = BracketBegun(league.Playoffs, saved);
  SetPairings();
  league.PlayoffBracket = saved;
  DisplayGames();
  // The planned dates of a bracket already under way include the dates its games were played
  // on: they stay.
  if (begun) return;
  DefaultPlayoffDates(s_, saved);
  Save();
  Reload();
  DisplayGames();
}

// Changes the pairings in memory only, and the caller saves them. It returns false without a
// message when the bracket is not 1 to 4 or a half has no top seed; a bracket already begun and a
// duplicate seed are told.
bool PlayoffWindow::SetPairings() {
  League& league = s_.league;
  PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket;
  if (b < 1 || b > 4) return false;
  if (BracketBegun(p, b)) {
    Tell(kPlayoffsStarted, MessageKind::Warning);
    return false;
  }
  const std::size_t bi = At(b);
  // Each half must have at least its first seed, otherwise no team could come out of it to play
  // the final.
  if (p.Seeds[bi][1] == 0 || p.Seeds[bi][9] == 0) return false;
  if (!DuplicateCheck()) return false;
  // All slots are emptied first, because `PairHalf` sets only those its team count uses; teams of
  // an earlier, larger pairing would stay behind.
  for (int s = 1; s <= 15; ++s) p.HomeTeams[bi][At(s)] = p.RoadTeams[bi][At(s)] = 0;
  for (int half = 0; half < 2; ++half) {
    std::array<std::int16_t, 9> seed{};
    int n = 0;
    for (int k = 1; k <= 8; ++k) {
      // Seeds 1 to 8 of the second half are positions 9 to 16: half 1, seed 3 is position 11.
      seed[At(k)] = p.Seeds[bi][At(8 * half + k)];
      if (seed[At(k)] != 0) ++n;
    }
    // The two lists run parallel, slot by slot: slot 4 is series 9 in the first half and 11 in the
    // second, so one set of pairing rules serves both.
    static constexpr std::array<int, 7> kFirst = {1, 2, 3, 4, 9, 10, 13};
    static constexpr std::array<int, 7> kSecond = {5, 6, 7, 8, 11, 12, 14};
    PairHalf(p, b, n, half == 0 ? kFirst : kSecond, half == 0, seed);
  }
  DisplayGames();
  return true;
}

void PlayoffWindow::ClearSeedings() {
  League& league = s_.league;
  if (BracketBegun(league.Playoffs, league.PlayoffBracket)) {
    Tell(kNoClearingSeedings, MessageKind::Warning);
    return;
  }
  if (!prompts_.Ask(kClearSeedingsQuestion, kClearSeedingsQuestion)) return;
  // Only the seeds are emptied; teams already paired into series stay there.
  for (int b = 1; b <= 5; ++b)
    for (int pos = 1; pos <= 16; ++pos) league.Playoffs.Seeds[At(b)][At(pos)] = 0;
  Save();
  Reload();
  DisplayGames();
}

void PlayoffWindow::SetReSeed(bool on) {
  s_.league.Playoffs.ReSeed = on ? 1 : 0;
  display_.ReSeed = on;
  Save();
}

// `WinsNeeded` is indexed by round alone, so a new length applies to that round in every bracket.
void PlayoffWindow::ChooseRoundLength(int round, int entry) {
  League& league = s_.league;
  if (round < 1 || round > 4) return;
  PlayoffRecord& p = league.Playoffs;
  if (RoundStarted(p, league.PlayoffBracket, round)) {
    Tell(kRoundStartedLength, MessageKind::Warning);
    const int needed = p.WinsNeeded[At(round)];
    // The refused choice is undone in the display by deriving the entry again from the stored
    // wins.
    display_.RoundLengths[At(round)] = needed >= 1 && needed <= 4 ? needed - 1 : -1;
    return;
  }
  if (entry < 0 || entry > 3) return;
  p.WinsNeeded[At(round)] = static_cast<std::uint8_t>(entry + 1);
  Save();
  DisplayGames();
}

// A second call restores the first arrangement. Only the teams change places, not their wins or
// scores, so this belongs before the final's first game, the condition `SwapShown` tests.
void PlayoffWindow::SwapHomeCourt() {
  League& league = s_.league;
  PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket;
  if (b < 1 || b > 5) return;
  p.FinalHomeSwapped = p.FinalHomeSwapped == 1 ? 0 : 1;
  std::swap(p.HomeTeams[At(b)][15], p.RoadTeams[At(b)][15]);
  Save();
  DisplayGames();
}

void PlayoffWindow::ClearPlayoffsCommand() {
  if (!prompts_.Ask(kClearPlayoffsQuestion, kClearPlayoffsQuestion)) return;
  HidePanel();
  ClearPlayoffs(s_.league, options_);
  DisplayGames();
}

// A series without teams counts as finished, so a bracket of few teams is not held up; one waiting
// for an opponent counts as open. For series 13 it looks at 9 to 12, but for the final at all of 1
// to 14.
bool PlayoffWindow::PreviousRoundOpen(int series) const {
  const League& league = s_.league;
  const int round = PlayoffRoundOf(series);
  if (round <= 1) return false;
  const int last = round == 4 ? 14 : LastSeriesOfRound(round - 1);
  const int first = round == 4 ? 1 : FirstSeriesOfRound(round - 1);
  for (int s = first; s <= last; ++s) {
    const SeriesState state = SeriesStateOf(league.Playoffs, league.PlayoffBracket, s);
    if (state != SeriesState::NoTeam && state != SeriesState::Decided) return true;
  }
  return false;
}

void PlayoffWindow::Detail(int series) {
  League& league = s_.league;
  if (series < 1 || series > 15) return;
  s_.game.GameDay = 0;
  // Series and round are set before the check, so they stay selected even when the panel is
  // refused.
  league.PlayoffSeries = series;
  league.PlayoffRound = PlayoffRoundOf(series);
  if (PreviousRoundOpen(series)) {
    Tell(kPreviousRoundNotFinished, MessageKind::Warning);
    return;
  }
  const PlayoffRecord& p = league.Playoffs;
  bool missing = false;
  // One planned game without a month or a day is enough to have the dates worked out again before
  // the panel opens.
  for (int k = 1; k <= SeriesGameCount(p, series); ++k) {
    const PlayoffDate d = PlannedDate(p, league.PlayoffBracket, series, k);
    missing = missing || d.Month == 0 || d.Day == 0;
  }
  if (missing) FindStartDate(s_);
  ShowPlayoffDetail();
}

void PlayoffWindow::ShowPlayoffDetail() {
  League& league = s_.league;
  PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket, series = league.PlayoffSeries;
  if (b < 1 || b > 5 || series < 1 || series > 15) return;
  const std::size_t bi = At(b), si = At(series);
  PlayoffSeriesPanel& panel = panel_;
  // Starting from an empty panel removes game lines and rows left over from the series shown
  // before.
  panel = PlayoffSeriesPanel{};
  panel.Shown = true;
  panel.Series = series;
  panel.Caption = CityOf(league, p.RoadTeams[bi][si]) + " vs " + CityOf(league, p.HomeTeams[bi][si]);
  const auto& months = SeasonMonthNames();
  // Capped at seven, the number of places a series has for its results.
  const int played = std::min(SeriesGamesPlayed(p, b, series), 7);
  for (int k = 1; k <= played; ++k) {
    const PlayoffDate d = PlannedDate(p, b, series, k);
    const std::string month = d.Month >= 1 && d.Month <= 12 ? Left(months[At(d.Month)], 3) : "";
    const std::string day = d.Day >= 1 && d.Day <= 31 ? Str(d.Day) : "";
    panel.Games.push_back(month + day + " " + FixedText(p.Results[bi][si][At(k)], 20));
  }
  panel.Rows = SeriesGameCount(p, series);
  for (int k = 1; k <= panel.Rows; ++k) {
    // The date of a game already played can no longer be changed; with two played, rows 1 and 2
    // are locked.
    panel.RowEnabled[At(k)] = k > played;
    if (p.GameDays[bi][si][At(k)] > 31) p.GameDays[bi][si][At(k)] = 31;
    const PlayoffDate d = PlannedDate(p, b, series, k);
    // Entry 0 is the blank month and 1 to 12 the months, so the month number is the entry; above
    // 12 nothing is selected.
    panel.MonthEntry[At(k)] = d.Month <= 12 ? d.Month : -1;
    panel.DayEntry[At(k)] = d.Day;
  }
}

// The month stays in memory until the record is next saved, normally by `ClosePanel`. The indexes
// are not checked here: `ShowPlayoffDetail` verified bracket and series before it set `Shown`.
void PlayoffWindow::ChooseGameMonth(int game, int entry) {
  League& league = s_.league;
  if (!panel_.Shown || game < 1 || game > 7 || entry < 0 || entry > 12) return;
  league.Playoffs.GameMonths[At(league.PlayoffBracket)][At(league.PlayoffSeries)][At(game)] =
      static_cast<std::uint8_t>(entry);
  panel_.MonthEntry[At(game)] = entry;
}

void PlayoffWindow::ChooseGameDay(int game, int entry) {
  League& league = s_.league;
  if (!panel_.Shown || game < 1 || game > 7 || entry < 0 || entry > 31) return;
  league.Playoffs.GameDays[At(league.PlayoffBracket)][At(league.PlayoffSeries)][At(game)] =
      static_cast<std::uint8_t>(entry);
  panel_.DayEntry[At(game)] = entry;
}

void PlayoffWindow::ClosePanel() {
  Save();
  HidePanel();
}

// Only the flag is cleared; the contents stay until `ShowPlayoffDetail` builds them again, so the
// panel's methods test `Shown` first.
void PlayoffWindow::HidePanel() { panel_.Shown = false; }

void PlayoffWindow::ShowGameBox(int game) {
  League& league = s_.league;
  const int b = league.PlayoffBracket, series = league.PlayoffSeries;
  // The panel holds one line for each game played, so a number past its lines is a game without a
  // result and is ignored.
  if (!panel_.Shown || game < 1 || game > 7 || game > static_cast<int>(panel_.Games.size())) return;
  if (b < 1 || b > 5 || series < 1 || series > 15) return;
  const std::string name = RTrim(league.Playoffs.BoxFiles[At(b)][At(series)][At(game)]);
  s_.game.BoxFileName = name;
  // A name from the record is only ever a plain file of the league folder.
  if (name.size() <= 3 || PlainFileName(name) != name) {
    Tell(kNoBoxFile, MessageKind::Warning);
    return;
  }
  const BoxLoadResult loaded = LoadGameBox(s_, name, BoxLoadMode::ViewOnly);
  if (!loaded.Loaded) {
    // No box of that name is a warning; a box that could not be read, a failure.
    if (loaded.Message.empty()) Tell(kNoBoxFile, MessageKind::Warning);
    else Tell(loaded.Message, MessageKind::Failure);
    return;
  }
  const GameBoxRecord& box = s_.box.GameBox;
  std::vector<std::string> lines;
  // The stored count is limited to the size of the line array, so a wrong count in the box cannot
  // read past it.
  const int count = std::min<int>(box.TextLineCount, GameBoxRecord::kTextLines);
  for (int i = 0; i < count; ++i) lines.push_back(RTrim(box.TextLines[At(i)]));
  prompts_.ShowReport(lines, "BOX");
}

void PlayoffWindow::Exit() {
  League& league = s_.league;
  // Set before `Save`, so that the zero reaches the file with the rest of the record.
  league.Playoffs.Spare800 = 0;
  HidePanel();
  Save();
  s_.game.GameSessionOpen = false;
  s_.app.RebuildNews = true;
}

}  // namespace zo
