// The other games' score ticker.
#include "game/ScoreTicker.h"

#include <array>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/NumText.h"
#include "data/Ticker.h"
#include "session/GameAccess.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

constexpr std::int32_t kTickerWhite = 0xFFFFFF;
constexpr std::int32_t kTickerBlack = 0;
constexpr int kTeamFlags = 721;  // teams 0..720

struct TickerBuilder {
  const Session& s;
  const ScoreTickerArea& area;
  ScoreTickerView& view;
  // Teams already listed, kept through all three passes of BuildScoreTicker so that a team gets
  // one entry at most. A number outside 0..720 is not recorded, so it never holds a game back.
  std::array<bool, kTeamFlags> shown{};

  static bool Known(int team) { return team >= 0 && team < kTeamFlags; }
  bool Flagged(int team) const { return Known(team) && shown[static_cast<std::size_t>(team)]; }
  void Flag(int team) {
    if (Known(team)) shown[static_cast<std::size_t>(team)] = true;
  }
  bool Free(int visitor, int home) const { return !Flagged(visitor) && !Flagged(home); }

  const TeamRecord* Team(int team) const {
    if (team < 0 || static_cast<std::size_t>(team) >= s.league.TeamTable.size()) return nullptr;
    return &s.league.TeamTable[static_cast<std::size_t>(team)];
  }
  std::string City(int team) const {
    const TeamRecord* t = Team(team);
    return t ? Trim(t->City) : std::string();
  }

  // The first line starts at 90 less the scroll: with H = 240 and ScrollValue 1 that is 90 - 288 =
  // -198. Later lines follow the last Top, a heading after a double step so that a gap parts the
  // games.
  void Add(std::string caption, std::int32_t fore, std::int32_t back, bool centred, bool bold, bool heading) {
    const double H = area.LineHeight;
    int top = 0;
    if (view.Lines.empty())
      top = Twips(90 - area.ScrollValue * H * 1.2);
    else
      top = Twips(view.Lines.back().Top + (heading ? 2 * H : H));
    view.Lines.push_back({std::move(caption), fore, back, centred, bold, top});
  }
  void TeamLine(std::string caption, int team) {
    // A number without a team record gives white on black and, through City, an empty name.
    const TeamRecord* t = Team(team);
    // Each team in its home colours, the visitor too.
    Add(std::move(caption), t ? t->BackColor : kTickerBlack, t ? t->ForeColor : kTickerWhite, false, false, false);
  }
  void Entry(const std::string& heading, const TickerRecord& r, const std::string& note) {
    Flag(r.Teams[0]);
    Flag(r.Teams[1]);
    Add(heading, kTickerWhite, kTickerBlack, true, true, true);
    TeamLine(" " + City(r.Teams[0]) + " " + std::to_string(r.Scores[0]), r.Teams[0]);
    TeamLine(" " + City(r.Teams[1]) + " " + std::to_string(r.Scores[1]), r.Teams[1]);
    Add(" " + note, kTickerBlack, area.BackColor, true, false, false);
  }
};

}  // namespace

std::string TickerClockText(int g, bool displayTenths) {
  const int m = g / 600;
  int sec = (g - 600 * m) / 10;
  const int t = (g - 600 * m) - 10 * sec;
  // Without tenths the last part of a second reads as 1: a clock of 4 gives ":01", and ":00" waits
  // for a true zero.
  if (t > 0 && sec == 0 && !displayTenths) sec = 1;
  const std::string minutes = m < 1 ? std::string() : std::to_string(m) + ":";
  std::string seconds = sec == 0 ? "00" : (sec < 10 ? "0" + std::to_string(sec) : std::to_string(sec));
  if (displayTenths) {
    // Tenths appear below two minutes: 653 gives m = 1, sec = 5, t = 3 and so "1:05.3", while 3427
    // gives "5:42".
    if (m < 2) return minutes + seconds + "." + std::to_string(t);
    return minutes + seconds;
  }
  // Without tenths a time under a minute keeps its colon: 75 becomes ":07".
  if (m == 0) seconds = ":" + seconds;
  return minutes + seconds;
}

ScoreTickerView BuildScoreTicker(const Session& s, const ScoreTickerArea& area, const std::vector<TickerRecord>& records) {
  const Game& g = s.game;
  ScoreTickerView view;
  view.Shown = s.league.RulesRecord.ScoreTicker != 0 && g.GameMode != "E";
  if (area.TabShown != 4 || !view.Shown) return view;
  view.Drawn = true;
  TickerBuilder b{s, area, view};
  // This game's own two teams are flagged first, which keeps its own records and schedule entry
  // out of the list.
  b.Flag(s.SideTeams[1]);
  b.Flag(s.SideTeams[2]);
  const bool tenths = s.league.RulesRecord.DisplayTenths != 0;
  auto today = [&g](const TickerRecord& r) { return r.GameDate[0] == g.SeasonMonth && r.GameDate[1] == g.GameDay; };
  for (const TickerRecord& r : records) {
    // A game in progress needs a record of exactly this game's sequence. Entry flags both teams,
    // so the first match wins.
    if (r.Sequence != g.TickerSequence || !today(r) || r.GameOver != 0 || !b.Free(r.Teams[0], r.Teams[1])) continue;
    std::string note = Left(r.Text, static_cast<long long>(kTickerTextLength));
    // Padded with spaces to the full text length, so that the notes of running games are equally
    // long.
    note.resize(kTickerTextLength, ' ');
    b.Entry(" " + std::to_string(r.Period) + "    " + TickerClockText(r.GameClock, tenths), r, note);
  }
  for (const TickerRecord& r : records) {
    // A final counts once its sequence has been reached. This pass comes second, so a game listed
    // as running is not repeated.
    if (r.Sequence > g.TickerSequence || !today(r) || r.GameOver != 1 || !b.Free(r.Teams[0], r.Teams[1])) continue;
    b.Entry("Final", r, Trim(r.Text));
  }
  // Entry 0 is skipped, and the table's size bounds the loop as well in case ScheduleCount is
  // larger.
  for (int i = 1; i <= s.league.ScheduleCount && i < static_cast<int>(s.league.ScheduleTable.size()); ++i) {
    const ScheduleGameRecord& game = s.league.ScheduleTable[static_cast<std::size_t>(i)];
    if (game.Day != g.GameDay || game.Month != g.GameMonth || !b.Free(game.Teams[0], game.Teams[1])) continue;
    b.Flag(game.Teams[0]);
    b.Flag(game.Teams[1]);
    b.Add("Later", kTickerWhite, kTickerBlack, true, true, true);
    b.TeamLine("    " + b.City(game.Teams[0]), game.Teams[0]);
    b.TeamLine(" @" + b.City(game.Teams[1]), game.Teams[1]);
  }
  return view;
}

ScoreTickerView DisplayScoreTicker(const Session& s, const ScoreTickerArea& area) {
  const bool shown = s.league.RulesRecord.ScoreTicker != 0 && s.game.GameMode != "E";
  // Returns before any file access; BuildScoreTicker then fills in the flags and leaves the list
  // empty.
  if (area.TabShown != 4 || !shown) return BuildScoreTicker(s, area, {});
  const std::string& folder = s.league.LeagueFolder;
  bool emptied = false;
  std::vector<TickerRecord> records;
  try {
    // Counted before loading, so an overlong file is emptied instead of read. Emptied stays set
    // even if the load then fails.
    if (TickerRecordCount(folder) > kTickerRecordLimit) {
      ClearTicker(folder);
      emptied = true;
    }
    records = LoadTicker(folder);
  } catch (const FileError&) {
    // A ticker that cannot be read lists the later games only.
    records.clear();
  }
  ScoreTickerView view = BuildScoreTicker(s, area, records);
  view.Emptied = emptied;
  return view;
}

}  // namespace zo
