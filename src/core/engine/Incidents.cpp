/*
 * Plays out a punch, a fight or a technical foul: it picks the players, writes narration lines,
 * charges technicals and suspensions, and ejects. A punch or fight draws on one incident player
 * per side, kept in the game's side records, so players picked earlier can be reused by a punch
 * while a fight picks afresh. Ejection flags a player inactive and empties his court position, and
 * later picks read both. A punch and a technical end by turning the game state to free throws and
 * making the shooting side the offense; a fight awards none. Random draws are consumed in a fixed
 * order, so moving one changes every later result.
 */
#include "engine/Incidents.h"

#include <cctype>

#include "engine/PlayerPickers.h"
#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace resolution;

namespace {

// A short-tempered player (low sportsmanship r) loses his temper: two chances of the written
// kinds, five draws always made.
bool LosesTemper(RandomSource& rng, int r) {
  const int a = rng.RandomNumber(5);
  const int b = rng.RandomNumber(10);
  const int c = rng.RandomNumber(10);
  const int d = rng.RandomNumber(3);
  const int e = rng.RandomNumber(5);
  // All five numbers are drawn before this test, so short-circuiting cannot change how many are
  // consumed. With r = 2 the first half passes 0.2 x 0.8 x 0.8 = 12.8% of the time and the second
  // 1/3 x 1/5 = 6.7%. A rating of 10 or more cannot pass either half.
  return (a == 1 && r < b && r < c) || (r < d && e == 1);
}

std::string ShortNameOf(const Session& s, int side, int slot) { return Trim(SidePlayer(s, side, PlayerSlot(slot)).ShortName); }
std::string LastNameOf(const Session& s, int side, int slot) { return Trim(SidePlayer(s, side, PlayerSlot(slot)).LastName); }

// Returns the index of the new line, which callers use to attach event, speech and sound codes in
// the buffer's parallel arrays.
int NewLine(Session& s, const std::string& text) { return s.game.Lines.OpenLine(text); }

// The codes of a line that the narrator speaks: event and speech code, and the line itself.
void SpokenCodes(Session& s, int line, int code) {
  PlayByPlayBuffer& lines = s.game.Lines;
  const auto i = static_cast<std::size_t>(line);
  lines.LineEventCodes[i] = static_cast<std::int16_t>(code);
  // Unlike the 16-bit event code above, this keeps only a byte, and the cast does not saturate, so
  // a code over 255 would wrap.
  lines.PlayByPlaySpeechCodes[i] = static_cast<std::uint8_t>(code);
  lines.PlayByPlaySpeechLines[i].assign(LeftView(lines.Text(line), 100));
}

// Touches only the current game's stat line, not the replay season's. The limit test in
// CheckForTechnicalFoul reads the game count afterwards, so the charge has to come first.
void AddGameTechnical(Session& s, int side, int slot) {
  StatLine& game = SidePlayer(s, side, PlayerSlot(slot)).Stats[2];
  game.Technicals = Saturate<std::uint8_t>(game.Technicals + 1);
}

// Bars a player from the rest of the game: one more disqualification of his replay season
// (once, however many rules eject him on the play), out of the lineup.
void Eject(Session& s, int side, int slot) {
  // Slot 0 stands for an empty court position, so there is nobody to eject; numbers above 30 lie
  // outside the roster.
  if (slot <= 0 || slot > 30) return;
  Game& g = s.game;
  GamePlayer& gp = g.Player(side, slot);
  // One technical can reach this function through the foul limit, the automatic suspension and the
  // technical limit, so the flag is tested before the season count is raised.
  if (gp.EjectedFlags != 1) {
    StatLine& replay = SidePlayer(s, side, slot).Stats[1];
    replay.Disqualifications = Saturate<std::int16_t>(replay.Disqualifications + 1);
  }
  InactiveFlag(s, side, slot) = 1;
  gp.EjectedFlags = 1;
  g.Play.EjectedPlayerSlot = static_cast<std::int16_t>(slot);
  g.Play.EjectedPlayerSide = static_cast<std::int16_t>(side);
  g.Play.IncidentOnPlay = true;
  // A 0 in the lineup marks the position as empty, which the shooter and incident picks skip.
  // Without this the ejected man could still be chosen.
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)] = 0;
}

// The ejected player's entry of the box score's list, with the suspension mark when it may
// bring a suspension.
void NoteEjection(Session& s, int side, int slot, int suspension, const char* separator) {
  Game& g = s.game;
  g.EjectionNotes += ShortNameOf(s, side, slot) + " ";
  // Drawn even when the suspension rule is off, so that setting does not shift later random
  // numbers. With the rule on, a player with no suspension still gets the mark one time in four.
  const int markDraw = s.rng().RandomNumber(4);
  if (Rules(s).Suspensions == 1 && (markDraw == 1 || suspension > 0)) g.EjectionNotes += "(Suspension?) ";
  g.EjectionNotes = Trim(g.EjectionNotes) + separator;
}

// Counts the side's own players whose inactive flag is clear; CheckForFight uses it as its roster
// gate.
int Players(const Session& s, int side) {
  int count = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot) && s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] == 0)
      ++count;
  return count;
}

// The free throws with possession after a punch or a technical: `shootingSide` shoots and
// becomes the offense.
void SetUpTechnicalFreeThrows(Session& s, int shootingSide, int shooter) {
  // Does not set KeepBallFreeThrowSide. Callers store that first, because the offense and defense
  // are overwritten here and the side that had the ball can no longer be read afterwards.
  Game& g = s.game;
  PlayState& play = g.Play;
  play.BallHandlerSlot = static_cast<std::int16_t>(shooter);
  play.KeepBallFreeThrows = 1;
  play.KeepBallFreeThrowShooter = static_cast<std::int16_t>(shooter);
  g.GameState = "FREETHROW-WAIT";
  // Any rule value other than 2 gives a single shot.
  g.PlayKind = Rules(s).TechnicalFreeThrows == 2 ? "SHOOT2" : "SHOOT1";
  g.OffenseSide = static_cast<std::int16_t>(shootingSide);
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(shootingSide));
}

void Punch(Session& s, int suspension) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int side = rng.RandomNumber(2);
  // A slot left from an earlier exchange of words is kept, so the man who argued is the one who
  // swings. Only an unset slot starts a new pick, which fills both sides.
  if (g.Side(side).IncidentPlayerSlots == 0) ChooseIncidentPlayers(s);
  const int slot = g.Side(side).IncidentPlayerSlots;
  const std::string name = ShortNameOf(s, side, slot);

  // The punch itself is narrated in 55% of cases: four in ten directly, plus a quarter of the six
  // in ten that open with him looking hot. The ejection below follows either way.
  const int k = rng.RandomNumber(10);
  if (k <= 6) {
    NewLine(s, name + " looks hot!");
    if (rng.RandomNumber(4) == 1) NewLine(s, name + " " + NarrationPhrase(s, 235, "threw a punch!"));
  } else {
    NewLine(s, name + " " + NarrationPhrase(s, 235, "threw a punch!"));
  }
  if (rng.RandomNumber(3) == 1) NewLine(s, "he's throwing multiple punches!");
  if (rng.RandomNumber(3) == 1) NewLine(s, "he's out of control");
  const int line = NewLine(s, name + " " + NarrationPhrase(s, 172, "is ejected"));
  g.Lines.LineEventCodes[static_cast<std::size_t>(line)] = 81;
  AddGameTechnical(s, side, slot);
  SidePlayer(s, side, PlayerSlot(slot)).SuspensionGames = Saturate<std::uint8_t>(suspension);
  Eject(s, side, slot);
  g.Calibration.FightEjections = static_cast<std::int16_t>(g.Calibration.FightEjections + 1);
  NoteEjection(s, side, slot, suspension, " ,");

  // The other side shoots and keeps the ball; its best free-throw shooter who may play
  // (the later of equals).
  const int shootingSide = OtherSide(side);
  g.Play.KeepBallFreeThrowSide = static_cast<std::int16_t>(shootingSide);
  int shooter = 0;
  // Starting below zero lets a player with a rate of 0 be accepted, so any active player on the
  // court is enough to find a shooter.
  double best = -1;
  for (int p = 1; p <= 5; ++p) {
    const int candidate = OnCourt(s, shootingSide, p);
    if (candidate == 0 || InactiveFlag(s, shootingSide, candidate) != 0) continue;
    const double rate = pickers::FreeThrowRate(SidePlayer(s, shootingSide, candidate));
    if (rate >= best) {
      best = rate;
      shooter = candidate;
    }
  }
  // Reached only when every court position is empty or holds an inactive player. The fallback
  // ignores the inactive flag, so it can still name someone.
  if (shooter == 0) shooter = TechnicalFreeThrowShooter(s, shootingSide);
  SetUpTechnicalFreeThrows(s, shootingSide, shooter);
  NewLine(s, "..");
  NewLine(s, ShortNameOf(s, shootingSide, shooter) + " will shoot the technical");
}

void Fight(Session& s, int suspension) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  // Clears both picks first, so a fight never inherits the pair from earlier words, as a punch
  // may.
  for (int side = 1; side <= 2; ++side) {
    g.Side(side).IncidentPlayerSlots = 0;
    g.Side(side).IncidentPlayerPositions = 0;
  }
  ChooseIncidentPlayers(s);
  // The service is optional and runs only if set. It comes after the pick, so both incident
  // players are already stored when it is called.
  if (s.services.DescribeExchangingWords) s.services.DescribeExchangingWords(s);
  g.WordsExchangedCount = 0;

  std::string fight = NarrationPhrase(s, 169, "there's a fight on the court!");
  // Tests for an empty phrase before calling back(), which is undefined on an empty string, and
  // makes sure the line ends with an exclamation mark.
  if (fight.empty() || fight.back() != '!') fight += "!";
  NewLine(s, fight);
  for (int side = 1; side <= 2; ++side) {
    const int slot = g.Side(side).IncidentPlayerSlots;
    auto punchLine = [&] {
      const int line = NewLine(s, LastNameOf(s, side, slot) + " " + NarrationPhrase(s, 235, "threw a punch!"));
      g.Lines.LineSoundCodes[static_cast<std::size_t>(line)] = 51;
    };
    // Half the time the punch line is written outright; for draws 1 to 3 it follows "looks hot!"
    // one time in four, and for 4 and 5 it is left out. That makes 57.5% per player, and both are
    // ejected whatever is narrated.
    const int k = rng.RandomNumber(10);
    if (k <= 5) {
      NewLine(s, ShortNameOf(s, side, slot) + " looks hot!");
      if (k <= 3 && rng.RandomNumber(4) == 1) punchLine();
    } else {
      punchLine();
    }
  }
  NewLine(s, NarrationPhrase(s, 170, "order is being restored"));

  // Shared by the two fighters and anyone who joins them, so each gets the same technical,
  // suspension length and note. The text is passed in ready made because the wording differs.
  auto ejectFromFight = [&](int side, int slot, const std::string& text) {
    const int line = NewLine(s, text);
    g.Lines.LineEventCodes[static_cast<std::size_t>(line)] = 72;
    AddGameTechnical(s, side, slot);
    SidePlayer(s, side, PlayerSlot(slot)).SuspensionGames = Saturate<std::uint8_t>(suspension);
    Eject(s, side, slot);
    g.Calibration.FightEjections = static_cast<std::int16_t>(g.Calibration.FightEjections + 1);
    NoteEjection(s, side, slot, suspension, ", ");
    GameSide& gs = g.Side(side);
    // Keeps the count current for the loop below, which stops taking players from a side once it
    // is down to 6.
    gs.AvailablePlayerCounts = Saturate<std::int16_t>(gs.AvailablePlayerCounts - 1);
  };
  for (int side = 1; side <= 2; ++side) {
    const int slot = g.Side(side).IncidentPlayerSlots;
    const std::string name = ShortNameOf(s, side, slot);
    const int wording = rng.RandomNumber(10);
    ejectFromFight(side, slot, wording <= 4 ? name + " " + NarrationPhrase(s, 172, "is ejected") : name + " has been ejected");
  }

  // Now and then a player comes off the bench into it.
  for (int tries = 1; tries <= 7; ++tries) {
    const int side = rng.RandomNumber(2);
    if (g.Side(side).AvailablePlayerCounts <= 6) continue;
    const int slot = rng.RandomNumber(30);
    const PlayerRecord& p = SidePlayer(s, side, slot);
    // Players already ejected have their inactive flag set, so the same man cannot be thrown out
    // twice. Someone without playing time in this game is passed over too.
    const bool inGame = IsOwnPlayer(s, side, slot) && InactiveFlag(s, side, slot) == 0 && g.Player(side, slot).PlayingTimes > 0;
    const bool temper = LosesTemper(rng, p.SportsmanshipRating);
    // One time in a thousand even a calm player qualifies, and whoever qualifies must still pass
    // the one in ten draw below.
    const int wild = rng.RandomNumber(1000);
    if (!(inGame && (temper || wild == 1))) continue;
    if (rng.RandomNumber(10) != 1) continue;
    ejectFromFight(side, slot, "and " + ShortNameOf(s, side, slot) + " " + NarrationPhrase(s, 172, "is ejected"));
  }
}

// Tells whether there is a coach to charge: a blank name, or one starting with a digit or symbol,
// counts as none.
bool StartsWithLetter(std::string_view name) {
  name = TrimView(name);
  if (name.empty()) return false;
  // The cast matters because toupper is undefined for negative char values, which accented letters
  // can produce.
  const int c = std::toupper(static_cast<unsigned char>(name.front()));
  return c >= 'A' && c <= 'Z';
}

}  // namespace

int TechnicalFreeThrowShooter(const Session& s, int side) {
  int shooter = 0;
  // With a strict comparison from 0, a rate of 0 is never picked here and falls to the loop below.
  // Inactive flags are not looked at, unlike in the search in Punch.
  double best = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot == 0) continue;
    const double rate = pickers::FreeThrowRate(SidePlayer(s, side, slot));
    if (rate > best) {
      best = rate;
      shooter = slot;
    }
  }
  // Nobody with a free throw made: the first player on the court shoots.
  for (int p = 1; p <= 5 && shooter == 0; ++p) shooter = OnCourt(s, side, p);
  return shooter;
}

void ChooseIncidentPlayers(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  for (int side = 1; side <= 2; ++side) {
    int position = 0;
    int slot = 0;
    bool chosen = false;
    // The round limit ends the search when everyone is calm or the court is nearly empty. Each
    // round draws a position, so a hot-tempered player is likelier but not certain to be chosen.
    for (int round = 1; round <= pickers::kMaxPickerRounds && !chosen; ++round) {
      position = rng.RandomNumber(5);
      slot = OnCourt(s, side, position);
      const bool accepted = LosesTemper(rng, SidePlayer(s, side, slot).SportsmanshipRating) && slot != 0;
      // A small chance to accept anyone on the court regardless of rating, drawn each round
      // whether or not it is needed.
      const int giveUp = rng.RandomNumber(1000);
      chosen = accepted || (giveUp == 1 && slot != 0);
    }
    if (!chosen) {
      // Calm players all round: the shortest temper on the court (the first of equals).
      position = 0;
      int lowest = 0;
      for (int p = 1; p <= 5; ++p) {
        const int candidate = OnCourt(s, side, p);
        if (candidate == 0) continue;
        const int r = SidePlayer(s, side, candidate).SportsmanshipRating;
        // The position test takes the first occupied spot whatever its rating; after that only a
        // strictly lower rating replaces it.
        if (position == 0 || r < lowest) {
          position = p;
          lowest = r;
        }
      }
      slot = OnCourt(s, side, position);
    }
    g.Side(side).IncidentPlayerPositions = static_cast<std::int16_t>(position);
    g.Side(side).IncidentPlayerSlots = static_cast<std::int16_t>(slot);
  }
}

void CheckForFight(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  // Happens before the roster gate, so ball positions are cleared even when no incident follows.
  g.Lines.ClearBallPositions();
  if (Players(s, 1) < 11 || Players(s, 2) < 11) return;

  int suspension = 0;
  // The second draw overrides the first, and any result is then raised by one. A 3 becomes 4
  // games, so suspensions run from 2 to 6 and are never 1. About 81% of the time neither draw hits
  // and it stays 0.
  if (rng.RandomNumber(6) == 1) suspension = rng.RandomNumber(3);
  if (rng.RandomNumber(30) == 1) suspension = rng.RandomNumber(5);
  if (suspension >= 1) ++suspension;
  if (Rules(s).Suspensions == 0) suspension = 0;

  // Four in ten incidents are a single punch, the rest a fight.
  if (rng.RandomNumber(10) <= 4) Punch(s, suspension);
  else Fight(s, suspension);
}

void CheckForTechnicalFoul(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  PlayByPlayBuffer& lines = g.Lines;
  lines.ClearLines();
  lines.ClearSounds();

  // Anything but 2 is read as side 1, so an unset side still gives a valid index.
  const int side = g.ComplainingPlayerSide == 2 ? 2 : 1;
  const int slot = PlayerSlot(g.ComplainingPlayerSlot);
  play.TechnicalPlayerSide = static_cast<std::int16_t>(side);
  play.TechnicalPlayerSlot = static_cast<std::int16_t>(slot);
  PlayerRecord& player = SidePlayer(s, side, slot);
  GameSide& gs = g.Side(side);
  const std::string& coach = SideTeam(s, side).CoachName;
  // TeamTechnicals is raised below only for coach technicals, so after the second the coach is
  // gone and further calls fall on the player, except in manual entry mode.
  const bool onCoach = (gs.TeamTechnicals < 2 || g.ManualEntryMode == 1) && g.TechnicalPending == 1 && StartsWithLetter(coach);
  // The narration names whoever is charged, while shortName stays with the player for the ejection
  // lines.
  const std::string name = onCoach ? Trim(coach) : Trim(player.ShortName);
  const std::string shortName = Trim(player.ShortName);
  if (!onCoach) AddGameTechnical(s, side, slot);

  if (rng.RandomNumber(3) == 1) {
    const int line = NewLine(s, NarrationPhrase(s, 85, "there's a whistle"));
    // The flag keeps a whistle already queued for this play from sounding twice.
    if (play.Narration.WhistleSoundQueued == 0) {
      lines.LineSoundCodes[static_cast<std::size_t>(line)] = 2;
      play.Narration.WhistleSoundQueued = 1;
    }
  }
  bool argued = false;
  if (rng.RandomNumber(4) == 1) {
    argued = true;
    const int k = rng.RandomNumber(10);
    if (k <= 2) NewLine(s, name + " is screaming at the ref");
    else if (k <= 4) NewLine(s, name + " must have said something the ref didn't like");
    else NewLine(s, name + " must have said something to the ref");
  }
  int call = 0;
  const int k = rng.RandomNumber(10);
  if (k <= 3) {
    const int j = rng.RandomNumber(10);
    if (j <= 3) call = NewLine(s, "a technical has been called");
    else if (j <= 6) call = NewLine(s, "technical foul");
    else if (j == 7) call = NewLine(s, "the ref signals a technical");
    else call = NewLine(s, "a technical foul has been called");
    // If nobody was named in an argument line, this one names the culprit and becomes the call
    // line, so the sound and speech codes go to it instead.
    if (!argued) call = NewLine(s, "it's on " + name);
  } else if (k == 4) {
    call = NewLine(s, name + " has been called for a 'T'!");
  } else if (k == 5) {
    call = NewLine(s, name + " has been hit with a 'T'!");
  } else if (k == 6) {
    call = NewLine(s, "technical called on " + name + "!");
  } else {
    call = NewLine(s, "technical foul called on " + name + "!");
  }
  lines.LineSoundCodes[static_cast<std::size_t>(call)] = 22;
  SpokenCodes(s, call, 81);

  if (rng.RandomNumber(10) == 1) NewLine(s, "now his teammates are holding him back");
  const int seasonTechnicals = Replay(player).Technicals;
  const int countDraw = rng.RandomNumber(9);
  // The threshold runs from 3 to 11: a third technical is mentioned one time in nine, and from the
  // eleventh on it is mentioned every time.
  if (seasonTechnicals >= 2 + countDraw)
    NewLine(s, "technical number " + std::to_string(seasonTechnicals) + " on " + name);
  const int earned = rng.RandomNumber(20);
  const int tempered = rng.RandomNumber(4);
  const int temper = rng.RandomNumber(5);
  // Besides a flat one in twenty, a low rating adds a chance: with a rating of 2, draws of 3 to 5
  // qualify, giving 1/4 x 3/5 = 15%.
  if (earned == 1 || (tempered == 1 && player.SportsmanshipRating < temper))
    NewLine(s, rng.RandomNumber(10) <= 2 ? "he earned it" : "he had that one coming");

  // Falls on every second technical from the sixteenth: 16, 18, 20 and so on, but not 17.
  const bool automaticSuspension =
      g.ManualEntryMode != 1 && !onCoach && seasonTechnicals >= 16 && seasonTechnicals % 2 == 0;
  auto ejectedLine = [&](const std::string& text) { SpokenCodes(s, NewLine(s, text), 72); };

  if (!onCoach && (automaticSuspension || rules.TechnicalIsPersonalFoul == 2)) {
    StatLine& game = player.Stats[2];
    game.PersonalFouls = Saturate<std::int16_t>(game.PersonalFouls + 1);
    pickers::AppendEventDetail(s, " F:", TrimView(player.LastName));
    // A limit of 0 turns fouling out off. With a limit of 6, a technical that brings the sixth
    // foul ejects him at once.
    if (rules.FoulOutLimit != 0 && game.PersonalFouls >= rules.FoulOutLimit) {
      ejectedLine(shortName + " has been ejected!");
      Eject(s, side, slot);
    }
  }
  if (automaticSuspension) {
    // He may have just fouled out above, and then the ejection line is not repeated.
    if (InactiveFlag(s, side, slot) == 0) {
      ejectedLine(shortName + " has been ejected!");
      Eject(s, side, slot);
    }
    NewLine(s, "and he'll receive an automatic suspension");
    player.SuspensionCount = Saturate<std::uint8_t>(player.SuspensionCount + 1);
    player.SuspensionGames = 2;
  }
  if (onCoach) {
    gs.TeamTechnicals = Saturate<std::int16_t>(gs.TeamTechnicals + 1);
    if (gs.TeamTechnicals >= 2) ejectedLine(rng.RandomNumber(10) <= 3 ? "and he is done for the day!" : "and he's gone!");
  }
  // Tests for equality, so it fires on the technical that reaches the limit and not on later ones.
  // A limit of 0 disables it.
  if (!onCoach && rules.TechnicalEjection != 0 && rules.TechnicalEjection == ThisGame(player).Technicals) {
    ejectedLine("he'll be ejected from the game!");
    Eject(s, side, slot);
    g.EjectionNotes += shortName + " ";
    const int chase = rng.RandomNumber(3);
    if (rules.Suspensions == 1 && chase == 1) {
      NewLine(s, "and he's going after the ref!");
      g.EjectionNotes += "(Suspension?) ";
      // Normally 2 to 4 games; one time in ten a fresh draw of 1 to 5 replaces that.
      int games = 1 + rng.RandomNumber(3);
      if (rng.RandomNumber(10) == 1) games = rng.RandomNumber(5);
      player.SuspensionGames = Saturate<std::uint8_t>(games);
      player.SuspensionCount = Saturate<std::uint8_t>(player.SuspensionCount + 1);
    }
    g.EjectionNotes = Trim(g.EjectionNotes) + ", ";
  }

  // The other side shoots; the side that had the ball keeps it afterwards.
  play.KeepBallFreeThrowSide = g.OffenseSide;
  // The opponents of the charged side shoot, even if they were already on offense.
  const int shootingSide = OtherSide(side);
  const int shooter = TechnicalFreeThrowShooter(s, shootingSide);
  // Has to follow the saving of KeepBallFreeThrowSide, since this call overwrites OffenseSide.
  SetUpTechnicalFreeThrows(s, shootingSide, shooter);
  NewLine(s, "..");
  NewLine(s, ShortNameOf(s, shootingSide, shooter) +
                 (rules.TechnicalFreeThrows == 2 ? " will shoot two" : " will shoot the technical"));
  // The counters start at zero so the free throws that follow are not added to an earlier trip.
  g.FreeThrowsAwarded = 0;
  g.FreeThrowsTaken = 0;
  g.TechnicalNotes += " " + name + ", ";
}

}  // namespace zo
