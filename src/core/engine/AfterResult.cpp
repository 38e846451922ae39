#include "engine/AfterResult.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"
#include "engine/GameTools.h"
#include "engine/NextState.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/Recorder.h"

namespace zo {

namespace {

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

int Margin(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

int FullShotClock(const Session& s) { return Rules(s).ShotClockSeconds * 10; }

// The manual pick of the blocker of a missed shot.
void TakeManualBlock(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.ManualEntryMode != 1) return;
  play.ShotBlocked = false;
  play.BlockerPosition = 0;
  play.BlockerSlot = 0;
  if (g.ResultCode != "M" && g.ResultCode != "M3") return;
  const int i = s.gameView().ManualEntrySelectedIndex(5);
  int position = 0;
  if (Rules(s).ManualEntryComputerPlayers == 1) {  // "Computer", "Not Blocked", the five defenders
    if (i == 0) {
      play.ShotBlocked = true;
      Run(s.services.FindBlocker, s);
    } else if (i >= 2 && i <= 6) {
      position = i - 1;
    } else if (i != 1) {
      Run(s.services.FindBlockedShot, s);
      if (play.ShotBlocked) Run(s.services.FindBlocker, s);
    }
  } else if (i >= 1 && i <= 5) {  // "Not Blocked", the five defenders
    position = i;
  }
  if (position == 0) return;
  play.ShotBlocked = true;
  play.BlockerPosition = static_cast<std::int16_t>(position);
  play.BlockerSlot = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, position));
  play.BlockerName.assign(CourtSurname(s, g.DefenseSide, play.BlockerSlot));
}

void KeepFreeThrowStreak(Session& s) {
  Game& g = s.game;
  const bool made = g.ResultCode == "FTG";
  if (!made && g.ResultCode != "FTM") return;
  PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, std::clamp<int>(g.CurrentSlot, 0, kGameSlots - 1));
  if (made) {
    shooter.FreeThrowStreak = shooter.FreeThrowStreak < 0 ? std::int16_t{1} : Saturate<std::int16_t>(shooter.FreeThrowStreak + 1);
    shooter.LongFreeThrowStreak = std::max(shooter.LongFreeThrowStreak, shooter.FreeThrowStreak);
  } else {
    shooter.FreeThrowStreak =
        shooter.FreeThrowStreak >= 1 ? std::int16_t{-1} : Saturate<std::int16_t>(shooter.FreeThrowStreak - 1);
  }
}

}  // namespace

void OpenScoringLogEntry(Session& s) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  const GameCode& r = g.ResultCode;
  if (!r.starts_with("G") && r != "FTG") return;
  if (g.ScoringLogCount < kScoringLogEntries) ++g.ScoringLogCount;  // a full log overwrites its last entry
  ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)];
  e = ScoringLogEntry{};
  e.Period = Saturate<std::uint8_t>(g.Period);
  e.Side = Saturate<std::uint8_t>(g.OffenseSide);
  e.Scorer = Saturate<std::uint8_t>(play.BallHandlerSlot);
  char letter = g.PlayKind.empty() ? ' ' : g.PlayKind.view()[0];
  if (g.PlayKind == "OFFREB") letter = 'R';
  if (g.PlayKind == "FASTBREAK") letter = play.FastbreakThree == 1 ? '+' : 'B';
  if (r == "FTG") letter = 'F';
  if (r.starts_with("G3")) {
    letter = '3';
    if (g.PlayKind == "FASTBREAK") letter = '+';
    if (g.PlayKind == "OFFREB" && play.OffensiveReboundKind == 3) letter = '-';
  }
  e.ShotLetter = letter;
  const StatLine& game = SidePlayer(s, g.OffenseSide, std::clamp<int>(play.BallHandlerSlot, 0, kGameSlots - 1)).Stats[2];
  int points = game.Points();
  if (r == "FTG") points += 1;
  if (r == "G" || r == "GF") points += 2;
  if (r == "G3" || r == "G3F") points += 3;
  e.Points = Saturate<std::uint8_t>(points);
}

namespace {

// The home crowd's chant or organ cue on the first line of a play in a game still to be won.
void CueHomeCrowd(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  RandomSource& rng = s.rng();
  const int margin = Margin(g);
  if (g.Period > rules.PeriodsPerGame && margin > 20) return;
  const int a = rng.RandomNumber(2);
  const int b = rng.RandomNumber(2);
  const int lateDraw = rng.RandomNumber(1200);
  const int c = rng.RandomNumber(2);
  const bool cue = a == 1 ||
                   (b == 1 && margin <= 7 && g.Period >= rules.PeriodsPerGame && g.GameClock < lateDraw + 1800) ||
                   (c == 1 && g.GameClock < 600) || g.GameClock < 300;
  if (!cue || !g.GameState.IsOneOf({"DEFENSE", "DEFENSE-CALL", "OFFENSE"})) return;
  std::int16_t& code = g.Lines.LineCrowdReactions[1];
  code = g.OffenseSide == 1 ? 50 : 55;
  if (g.BlowoutFlag == 1) code = 0;
}

void RecordTheResult(Session& s) {
  Game& g = s.game;
  RecordPlayResult(s);
  g.Lines.PlayByPlayTeamSoundSides.fill(0);
  std::int16_t& code = g.Lines.LineCrowdReactions[1];
  if (code == 50 || code == 55) {
    const bool shortPlay = g.Lines.PlayByPlayLineCount < 6;
    const int draw = s.rng().RandomNumber(5);
    if (shortPlay || Margin(g) > draw + 10) code = 0;
  }
}

void AfterRecording(Session& s) {
  Game& g = s.game;
  if (g.ResultCode.IsOneOf({"IN-EZ", "MOVE-UP", "MOVE-UP-OB-OFF", "IN-OB-OFF"}) && g.GameEventCount > 0)
    --g.GameEventCount;  // the play keeps no event of its own

  if (g.ScoringLogCount >= 1) {
    ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)];
    if (e.VisitorScore == 0 && e.HomeScore == 0 && e.Clock == 0) {
      e.Clock = Saturate<std::int16_t>(g.ResultCode == "FTG" ? g.GameClock : g.GameClock - g.PlayTime);
      e.VisitorScore = Saturate<std::uint8_t>(g.Side(1).GameScores);
      e.HomeScore = Saturate<std::uint8_t>(g.Side(2).GameScores);
      if (g.Play.DunkShot) e.ShotLetter = g.PlayKind == "OFFREB" ? 'k' : 'K';
    }
  }

  const int leader = g.Side(2).GameScores > g.Side(1).GameScores ? 2 : 1;
  std::uint8_t& lead = g.Side(leader).BiggestLeads;
  if (Margin(g) > lead) lead = Saturate<std::uint8_t>(Margin(g));

  // Nothing is told after the end of a period: the pass that closes it shows no line, and its
  // showing ends the play as every play's does.
  const bool afterTheEnd = g.Play.Narration.PeriodEndToldBefore == 1;
  if (g.Lines.PlayByPlayLineCount >= 1 && afterTheEnd) g.Lines.ClearLines();
  if (g.Lines.PlayByPlayLineCount >= 1 || afterTheEnd) ShowPlayByPlay(s);
}

// A missed put-back gives the ball to the other side at once.
void HandleMissedPutBack(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (play.PutBackResult != "M") return;
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
  play.OffenseKeepsBall = 0;
  g.GameState = "OFFENSE";
  g.PlayKind = "OFFENSE";
  g.InboundSpot = 0;
  g.MoveUpFlags[0] = 0;
  play.BallHandlerSlot = 0;
  play.BallHandlerPosition = 0;
  play.InboundsPlay = 0;
  Run(s.services.SetOpenStatus, s);
  Run(s.services.FindShooter, s);
  if (Rules(s).ShotClockSeconds > 0) g.ShotClock = static_cast<std::int16_t>(std::min<int>(FullShotClock(s), g.GameClock));
}

// `clockRan`: the game clock has just run, and its run wrote the row's score as it began; nothing
// since changes a score or opens a row (only the result's recording scores, and only a play's
// set-up or a timeout opens a row), so the row holds the score already.
void BeforeNextState(Session& s, bool clockRan) {
  Game& g = s.game;
  if (g.ResultCode == "IN-OB-DEF" || g.ResultCode == "IN-5")
    g.ShotClock = static_cast<std::int16_t>(std::min<int>(FullShotClock(s), g.GameClock));
  const int lostBy = g.Play.PreviousOffenseSide;
  if ((lostBy == 1 || lostBy == 2) && lostBy != g.OffenseSide) g.Side(lostBy).LastPossessionClocks = g.GameClock;
  if (g.QuickPlayMode == 0 && g.SimulateToTarget == "NONE") s.gameView().RefreshGameScreen(s);
  if (!clockRan) WriteEventScore(s);
  if (g.QuickPlayMode == 0)
    for (int side = 1; side <= 2; ++side)
      for (GamePlayer& gp : g.Side(side).Players) {
        gp.InsideCoverages = gp.BaseInsideCoverages;
        gp.OutsideCoverages = gp.BaseOutsideCoverages;
        gp.ThreeCoverages = gp.BaseThreeCoverages;
        gp.InsideDoubleTeams = gp.BaseInsideDoubleTeams;
        gp.OutsideDoubleTeams = gp.BaseOutsideDoubleTeams;
        gp.ThreeDoubleTeams = gp.BaseThreeDoubleTeams;
      }
  if (g.Play.GoaltendingCalled == 1 && g.ResultCode.IsOneOf({"G", "GF", "G3", "G3F"})) g.ResultCode = "DEAD-GOALTENDING";
  if (g.Play.FlagrantFoulLevel >= 1) g.ResultCode = "FLAGRANT";
}

// The autosave's file names come from the two cities; each is reduced to a plain file name.
// Out of line: a quick game never saves, and the names' text building would otherwise sit in
// the middle of every play's code.
[[gnu::noinline]] void Autosave(Session& s) {
  Game& g = s.game;
  g.BoxFileName = PlainFileName(RTrim(SideTeam(s, 1).City) + " at " + RTrim(SideTeam(s, 2).City) + ".HAL");
  g.SaveGameTag.clear();
  Run(s.services.SaveGameInProgress, s);
}

void SaveAfterPlay(Session& s) {
  const Game& g = s.game;
  if (g.CrossFolderExhibition || g.QuickPlayMode != 0) return;
  Autosave(s);
}

void AfterNextState(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.PlayKind.IsOneOf({"SHOOT1", "SHOOT2-1", "SHOOT1-1"})) CheckSubstitutionNeed(s);
  // The row's score was written before the next state: neither the score nor the row has
  // changed since (only the result's recording scores, and only a play's set-up or a timeout
  // opens a row).
  if (g.InternetHost) Run(s.services.SendUpdate, s);
  SaveAfterPlay(s);
  play.DriveShot = 0;
  play.ExtraPassCalled = 0;
  play.UsePlayNow = 0;
  CheckLineups(s);
  play.TimeoutCalledFlag = 0;
  if (g.QuickPlayMode != 1) {
    s.gameView().RefreshGameScreen(s);
    s.gameView().RaiseCourtPlayerLabels();
  }
}

}  // namespace

bool TakeManualEntryResult(Session& s) {
  Game& g = s.game;
  const std::string text = s.gameView().ManualEntryResultText();
  if (text == "Technical" && g.Play.KeepBallFreeThrows == 1) {
    Run(s.services.CheckForTechnicalFoul, s);
    ShowPlayByPlay(s);
    return false;
  }
  if (UCase(text) == "INJURY") {
    int side = 1;
    int index = s.gameView().ManualEntrySelectedIndex(3);
    if (const int home = s.gameView().ManualEntrySelectedIndex(4); home >= 0) {
      side = 2;
      index = home;
    }
    const int position = index + 1;
    if (position < 1 || position > 5) return false;  // no player chosen: nothing to record
    const int slot = OnCourt(s, side, position);
    if (slot < 1) return false;
    PlayState& play = g.Play;
    play.InjuredPlayerSide = static_cast<std::int16_t>(side);
    play.InjuredPlayerSlot = static_cast<std::int16_t>(slot);
    InactiveFlag(s, side, slot) = 1;
    const PlayerRecord& player = SidePlayer(s, side, slot);
    g.InjuryNotes += Trim(player.LastName) + "-game ";
    g.Lines.PlayByPlayLineCount = 0;
    g.Lines.OpenLine("INJURED: " + Trim(player.FirstName) + " " + Trim(player.LastName));
    ShowPlayByPlay(s);
    for (auto& held : g.Side(side).OnCourtLineups)
      if (held == slot) held = 0;
    s.gameView().DisplayManualEntryChoices(s);
    s.gameView().RefreshGameScreen(s);
    return false;
  }
  g.ResultCode = g.ManualEntryResultCode;
  return true;
}

void ApplyClockBurning(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  if (g.PlayKind != "BURN") return;
  const int burnDraw = rng.RandomNumber(100);
  if (burnDraw <= 9 || g.Side(g.DefenseSide).QuickFoulChoices == 0) {
    g.Play.ShotBlocked = false;
    if (g.ResultCode.IsOneOf({"M", "G", "M3", "G3", "MF", "GF", "M3F", "G3F"})) {
      g.ResultCode = "BURN";
    } else if (!g.ResultCode.IsOneOf({"F1", "F2", "F0"})) {
      const int draw = rng.RandomNumber(10);
      if (draw <= 9) g.ResultCode = "BURN";
    }
  }
  if (g.ResultCode != "BURN") return;
  const RulesRecord& rules = Rules(s);
  if (rules.ShotClockSeconds > 0) {
    const int shotDraw = rng.RandomNumber(15);
    if (g.ShotClock < shotDraw + 5) g.ResultCode = "SHOTCLOCK";
  }
  const int clockDraw = rng.RandomNumber(10);
  if (g.GameClock < clockDraw + 10) g.ResultCode = "NOSHOT";
}

namespace {

// The score text of scores past three digits or below zero (never in a real game): out of line.
[[gnu::cold]] [[gnu::noinline]] std::size_t WideEventScoreText(char (&text)[40], int visitor, int home) {
  std::size_t n = 0;
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, visitor).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  for (std::size_t pad = length; pad < 3; ++pad) text[n++] = ' ';
  for (const char* c = length > 3 ? end - 3 : digits; c != end; ++c) text[n++] = *c;
  text[n++] = '-';
  return static_cast<std::size_t>(std::to_chars(text + n, text + sizeof text, home).ptr - text);
}

// The score's text made again, the score having changed since it was made.
void KeepScoreText(ScoreTextMemo& kept, int visitor, int home) {
  char text[40];
  std::size_t n = 0;
  if (visitor >= 0 && visitor <= 999 && home >= 0 && home <= 999) {
    text[0] = visitor >= 100 ? static_cast<char>('0' + visitor / 100) : ' ';
    text[1] = visitor >= 10 ? static_cast<char>('0' + visitor / 10 % 10) : ' ';
    text[2] = static_cast<char>('0' + visitor % 10);
    text[3] = '-';
    n = 4;
    if (home >= 100) text[n++] = static_cast<char>('0' + home / 100);
    if (home >= 10) text[n++] = static_cast<char>('0' + home / 10 % 10);
    text[n++] = static_cast<char>('0' + home % 10);
  } else {
    n = WideEventScoreText(text, visitor, home);
  }
  n = std::min(n, kEventScoreTextWidth);
  // The whole width copied, whatever the length: a fixed copy is two moves, a copy of n bytes a
  // call; the length says how much of it is the text.
  std::memcpy(kept.text.data(), text, kept.text.size());
  kept.length = static_cast<std::uint8_t>(n);
  kept.visitor = visitor;
  kept.home = home;
  kept.kept = true;
}

[[gnu::noinline]] void AssignScoreText(std::string& field, const ScoreTextMemo& kept) {
  field.assign(kept.text.data(), kept.length);
}

// The kept text into the row's field. Five to seven characters (the visitor's three, the dash,
// the home side's one to three): a field of the same length has its first four and last four
// written over, which costs less than comparing them first; a fresh row's empty field is
// assigned, out of line.
void PutScoreText(std::string& field, const ScoreTextMemo& kept) {
  const std::size_t n = kept.length;
  if (field.size() == n && n >= 4) {
    std::memcpy(field.data(), kept.text.data(), 4);
    std::memcpy(field.data() + n - 4, kept.text.data() + n - 4, 4);
    return;
  }
  AssignScoreText(field, kept);
}

[[gnu::noinline]] void WriteNewScoreText(Game& g, ScoreTextMemo& kept, int visitor, int home) {
  KeepScoreText(kept, visitor, home);
  PutScoreText(CurrentEventRow(g).ScoreText, kept);
}

}  // namespace

void WriteEventScore(Session& s) {
  Game& g = s.game;
  const int visitor = g.Side(1).GameScores;
  const int home = g.Side(2).GameScores;
  // The visitor's points right-aligned in three characters (the last three digits of a longer
  // number), a dash and the home side's points; made again only when a score has changed: this
  // runs about once a play, and the score moves about every other play. The making and the
  // assigning are calls at the end, so the common path needs no registers saved.
  ScoreTextMemo& kept = g.Caches.Get().scoreText;
  static_assert(std::tuple_size_v<decltype(kept.text)> >= kEventScoreTextWidth);
  if (!kept.kept | (kept.visitor != visitor) | (kept.home != home)) return WriteNewScoreText(g, kept, visitor, home);
  PutScoreText(CurrentEventRow(g).ScoreText, kept);
}

void CheckLineups(Session& s) {
  Game& g = s.game;
  // Read once: the lineup's stores below would make the compiler read it again for each player.
  const int foulOutLimit = Rules(s).FoulOutLimit;
  bool needed = false;
  for (int side = 1; side <= 2; ++side) {
    auto& lineup = g.Side(side).OnCourtLineups;
    if (foulOutLimit != 0)
      for (int p = 1; p <= 5; ++p) {
        const int slot = lineup[static_cast<std::size_t>(p)];
        if (SidePlayer(s, side, slot).Stats[2].PersonalFouls >= foulOutLimit) lineup[static_cast<std::size_t>(p)] = 0;
      }
    for (int p = 1; p <= 5; ++p) {
      const int slot = lineup[static_cast<std::size_t>(p)];
      if (slot == 0 && g.Side(side).AvailablePlayerCounts >= 5) needed = true;
      for (int q = p + 1; q <= 5; ++q)
        if (slot != 0 && lineup[static_cast<std::size_t>(q)] == slot) needed = true;
    }
  }
  if (needed) {
    g.SubstitutionSide = 0;
    Run(s.services.ComputerSubstitutions, s);
  }
}

void RunAfterResult(Session& s) {
  Game& g = s.game;
  TakeManualBlock(s);
  KeepFreeThrowStreak(s);
  OpenScoringLogEntry(s);
  if (!IsFreeThrowKind(g.PlayKind)) {
    g.Play.KeepBallFreeThrows = 0;
    Run(s.services.CalculatePlayTime, s);
  }
  {
    std::string& code = CurrentEventRow(g).EventCode;
    const std::string_view r = g.ResultCode.view();
    code.assign(r.substr(0, std::min(r.size(), kEventCodeWidth)));
  }
  CueHomeCrowd(s);
  RecordTheResult(s);
  AfterRecording(s);
  HandleMissedPutBack(s);

  g.Lines.PlayByPlayLineCount = 0;
  if (g.PlayKind == "ENDPERIOD") {  // the period ended on a missed free throw
    Run(s.services.RunGameClock, s);
    return;
  }
  const bool clockRan = !IsFreeThrowKind(g.PlayKind);
  if (clockRan) {
    Run(s.services.RunGameClock, s);
    if (g.GameState.IsOneOf({"JUMPBALL-1", "JUMPBALL-2", "JUMPBALL"})) return;
  }

  BeforeNextState(s, clockRan);
  SetNextState(s);
  AfterNextState(s);
}

}  // namespace zo
