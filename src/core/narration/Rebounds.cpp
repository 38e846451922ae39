// What becomes of the ball after a miss: the teams crashing the boards, the rebounder and the
// many ways of naming him, a ball out of bounds (with a review of the call), a held ball, a
// loose-ball foul and the closing remark.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

int Slot(int slot) { return slot >= 0 && slot <= 30 ? slot : 0; }
int SideIndex(int side) { return side == 1 || side == 2 ? side : 0; }
bool IsLooseBallFoul(const GameCode& r) { return r == "LOOSE-OFF" || r == "LOOSE-DEF"; }

// A side's team name for the narration, and its nickname when the team has one of its own.
const std::string& TeamName(const Game& g, int side) { return g.Side(SideIndex(side)).NarrationTeamNames; }
std::string_view Nickname(Session& s, int side) { return TrimPaddedView(SideTeam(s, SideIndex(side)).Nickname); }
bool HasOwnNickname(Session& s, int side) {
  return Nickname(s, side) != TrimPaddedView(SideTeam(s, SideIndex(side)).City);
}

// Writes the ordinal of `k` ("1st", "22nd", ...) from the phrase tables' words.
struct Ordinal {
  const Session& s;
  int k;
};
void AppendPiece(std::string& out, Ordinal o) {
  const auto& words = o.s.league.Phrases.OrdinalWords;
  if (o.k >= 1 && static_cast<std::size_t>(o.k) < words.size() && !words[static_cast<std::size_t>(o.k)].empty()) {
    out += words[static_cast<std::size_t>(o.k)];
    return;
  }
  AppendPiece(out, Num{o.k});
  const int last = o.k % 10, tens = o.k % 100;
  if (tens >= 11 && tens <= 13) out += "th";
  else out += last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

class ReboundNarration {
 public:
  explicit ReboundNarration(Session& s)
      : n(s), g(s.game), p(s.game.Play), f(s.game.Play.Narration), name(s.game.Play.RebounderName) {}

  void Run();

 private:
  NarrationContext n;
  Game& g;
  PlayState& p;
  NarrationPlayFlags& f;
  std::string& name;
  // The rebounder whose record `name` was last taken from (slot 0: none yet).
  int namedSide = 0, namedSlot = 0;

  const PlayerRecord& Rebounder() { return n.Player(SideIndex(p.RebounderSide), Slot(p.RebounderSlot)); }
  // The rebounder's short name from his record, completed when cut.
  void TakeRebounderName() {
    AssignText(name, RTrimPaddedView(Rebounder().ShortName));
    CompleteCutSurname(name);
    namedSide = p.RebounderSide;
    namedSlot = p.RebounderSlot;
  }
  int GameRebounds() { return Rebounder().Stats[2].Rebounds; }
  bool OffensiveRebound() const { return p.RebounderSide == g.OffenseSide; }

  // The codes of a line naming the rebounder.
  void Codes() {
    n.Event(33);
    n.Speak(33);
  }
  // The rebounder's rebounds in the game as a figure at the end of the current line.
  // A loose-ball foul by the rebounder's own side takes the rebound away (it is not counted):
  // his line then gives no figure, so the count said is always the one kept.
  void Suffix(int k) {
    if (n.GameStatsShown() && p.RebounderSlot > 0 && !FouledAway()) n.AddFigure(k);
  }
  bool FouledAway() const {
    return (g.ResultCode == "LOOSE-OFF" && p.RebounderSide == p.PreviousOffenseSide) ||
           (g.ResultCode == "LOOSE-DEF" && p.RebounderSide == p.PreviousDefenseSide);
  }
  void QueueCrowd() {
    const SettingsRecord& setup = Setup(n.s);
    if (setup.SoundEffects == 1 && OffensiveRebound() && setup.CrowdReactionVolume != 0 && g.QuickPlayMode == 0)
      n.Run(&NarrationRoutines::QueueLooseBallCrowdReaction);
  }

  void CrashingTheBoards(int side, std::string_view looseBall);
  void ShortStyle();
  void PossessionLine();
  bool OutOfBounds();
  void HeldBall();
  // Returns false when the shooter's own rebound ended the narration.
  bool Rebounder7();
  void Battle();
  // The kind of shot of the man the defensive rebounder guards (0 when he guards nobody).
  int GuardedShotKind();
  // The opposing player at court position `position` (none when the rebound went to neither side).
  std::string_view Partner(int position);
  void Fight(std::string_view partner);
  void RebounderLine(int partnerPosition);
  void Remarks();
  void LooseBallFoul();
  void ClosingRemark();
};

void ReboundNarration::CrashingTheBoards(int side, std::string_view looseBall) {
  const int anyDraw = n.R(5), looseDraw = n.R(2);
  const bool considered = !p.ShotBlocked && g.Side(side).OffenseCrashBoards == 1 &&
                          ((g.ResultCode == looseBall && looseDraw == 1) || anyDraw == 1);
  if (!considered) return;
  const int sideDraw = n.R(2), rareDraw = n.R(10);
  if (!(g.ResultCode == looseBall || (sideDraw == 1 && p.RebounderSide == side) || rareDraw == 1)) return;
  const std::string_view city = TrimPaddedView(SideTeam(n.s, side).City);
  const int form = n.R(10);
  if (form <= 2) n.Open(city, " is attacking the boards!");
  else if (form <= 4) n.Open(city, " is hitting the boards hard!");
  else n.Open(city, " is crashing the boards!");
}

void ReboundNarration::PossessionLine() {
  const int side = p.RebounderSide;
  n.Open(TeamName(g, side), " ball");
  const int nickDraw = n.R(2);
  if (nickDraw == 1 && HasOwnNickname(n.s, side)) n.Set(Nickname(n.s, side), " ball");
  if (side == 1 || side == 2) {
    g.PossessionSpeech += TeamName(g, side);
    g.PossessionSpeech += " ball, ";
  }
  n.Side(side);
}

void ReboundNarration::ShortStyle() {
  const int opened = n.Open();
  // A text goes on the opened line while that is still empty, else on a line of its own.
  auto place = [&](auto... pieces) {
    if (n.lines.Current() == opened && n.LineIsBlank()) n.Set(pieces...);
    else n.Open(pieces...);
  };

  if (IsLooseBallFoul(g.ResultCode)) {
    n.Set("loose ball foul on ", p.FoulerName);
    n.Side(p.RebounderSide);
  } else {
    if (p.RebounderSlot > 0) {
      n.Set("rebounded by ", name);
      Codes();
    }
    if (p.TeamRebound == 1) {
      const int battle = n.R(2);
      if (battle == 1) {
        place(n.Phrase(33));
        const int beat = n.R(3);
        if (beat == 1) place("..");
      }
      const int form = n.R(10);
      if (form <= 2) place("batted out of bounds");
      else if (form <= 4) place("knocked out of bounds");
      else if (form <= 6) place(n.Phrase(231));
      else place("out of bounds");
      n.QueueWhistle();
      n.lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(n.lines.Current())] = 90;
      n.Event(90);
      if (p.AirBall == 1) GiveReboundTo(n.s, g.DefenseSide);
      PossessionLine();
    }
  }
  QueueCrowd();
}

// Step 5: the ball out of bounds. Returns whether the rebounder narration follows.
bool ReboundNarration::OutOfBounds() {
  bool detailTold = false;
  // The miss line may have told the rim already ("off the rim", "hard off the rim").
  const bool rimTold = n.Count() > 0 && std::string_view(n.lines.Text(n.Count())).ends_with("off the rim");
  n.Open(p.AirBall == 1 ? n.Phrase(110) : n.Phrase(28));

  if (p.AirBall == 0) {
    const int chance = n.R(10), outsideDraw = n.R(3);
    if (!p.ShotBlocked && chance <= 3 && (g.PlayKind == "THREE" || (g.PlayKind == "OUTSIDE" && outsideDraw == 1))) {
      const PlayerRecord& shooter = n.Player(g.OffenseSide, Slot(p.BallHandlerSlot));
      const int rating = g.PlayKind == "THREE" ? shooter.ThreeRating : shooter.OutsideRating;
      const int anyDraw = n.R(10), ratingDraw = n.R(6);
      if (rating <= ratingDraw || anyDraw == 1) {
        detailTold = true;
        const int where = n.R(10);
        if (where <= 2) {
          n.Set("off the side of the board");
        } else if (rimTold) {
          n.Set("off the top of the board");
        } else {
          n.Set("off the rim");
          n.Open("off the top of the board");
        }
        const int clock = n.R(10);
        if (Rules(n.s).ShotClockSeconds != 0 && clock == 1) n.Set("off the shot clock");
        n.Open("out of bounds");
      }
    }
  }
  n.QueueWhistle();

  const int standsDraw = n.R(3);
  if (p.ShotBlocked && standsDraw == 1 && p.BlockerSlot > 0) {
    const int height = NarrationContext::Height(n.Player(g.DefenseSide, Slot(p.BlockerSlot)));
    const int heightDraw = n.R(5);
    if (height >= 80 + heightDraw) {
      detailTold = true;
      const int form = n.R(10);
      if (form <= 2) n.Open("and it's into the stands!");
      else if (form <= 4) n.Open("into the seats!");
      else if (form <= 7) n.Open("and it's into the crowd!!");
      else n.Open("and it's into the seats!");
    }
  }

  if (p.AirBall == 1) GiveReboundTo(n.s, g.DefenseSide);

  if (!detailTold && p.AirBall == 0) {
    const int reviewDraw = n.R(2);
    if (reviewDraw == 1 && g.Period >= Rules(n.s).PeriodsPerGame && Rules(n.s).ReplayReviews == 1 &&
        g.GameClock <= 1200)
      f.PlayUnderReview = 1;
    if (f.PlayUnderReview == 1) {
      // The first call, overturned three times in ten.
      int first = p.RebounderSide;
      const int overturned = n.R(10);
      if (overturned <= 3) first = OtherSide(first);
      const int anyDraw = n.R(2), nickDraw = n.R(3);
      if (HasOwnNickname(n.s, first) && nickDraw == 1 && (anyDraw == 1 || first == 2))
        n.Open(Nickname(n.s, first), " ball");
      else
        n.Open(TeamName(g, first), " ball");
      n.Side(first);
      n.Run(&NarrationRoutines::DescribeReplayReview);
    }
  }

  PossessionLine();
  if (p.RebounderSlot == 0) {
    QueueCrowd();
    return false;
  }
  return true;
}

void ReboundNarration::HeldBall() {
  const int battle = n.R(3);
  if (battle == 1) n.Open(n.Phrase(33));
  const int elbows = n.R(20);
  if (elbows == 1) n.Open(n.Phrase(153));
  const int loose = n.R(10);
  if (loose == 1) n.Set(n.Phrase(56));
  const int beat = n.R(3);
  if (beat == 1) n.Open("..");
  n.QueueWhistle();
  const int whistle = n.R(3);
  if (whistle == 1) n.Open(n.Phrase(85));
}

// A battle for the ball that the rebounder comes out of with it.
void ReboundNarration::Battle() {
  n.Open(n.Phrase(33));
  const int elbows = n.R(50);
  if (elbows == 1) n.Open(n.Phrase(153));
  const int loose = n.R(10);
  if (loose == 1) n.Set(n.Phrase(56));
  const int beat = n.R(3);
  if (beat == 1) n.Open("..");
  n.Open(name, ' ', n.Phrase(55));
}

// Case r = 2 of the rebounder's line: a fight for the ball with `partner`.
void ReboundNarration::Fight(std::string_view partner) {
  n.Open(partner, " and ", name, ' ', n.Phrase(71));
  const int swap = n.R(2);
  if (swap == 1) n.Set(name, " and ", partner, ' ', n.Phrase(71));
  const int battle = n.R(3);
  if (battle == 1) {
    const int form = n.R(10);
    n.Set(partner, " and ", name,
          form <= 2 ? " fight for the board" : form == 3 ? " battle for it" : " battle for the board");
  }
  if (MoreCharsThan(n.Line(), 45)) {
    const int split = n.R(4);
    if (split == 1) {
      n.Set(partner, " and ", name, "..");
      n.Open(n.Phrase(71));
    }
  } else {
    const int form = n.R(10);
    n.Set(form <= 2 ? "battle on the boards" : form == 3 ? "fight for the rebound" : "battle for the rebound");
    n.Open("between ", partner, " and ", name);
  }
  const int elbows = n.R(50);
  if (elbows == 1) n.Open(n.Phrase(153));
  const int beat = n.R(3);
  if (beat == 1) n.Open("..");
  n.Open(name, ' ', n.Phrase(55));
  const int wins = n.R(5);
  if (wins == 1) {
    const int form = n.R(10);
    n.Set(name, form <= 2 ? " rips it out" : form == 3 ? " wins the battle" : " gets it");
  }
  n.Side(p.RebounderSide);
  Codes();
}

int ReboundNarration::GuardedShotKind() {
  const GameSide& defense = g.Side(g.DefenseSide);
  // Where two matchups name him, the later one counts: looked for from the last.
  for (int q = 5; q >= 1; --q) {
    const int defenderPosition = defense.CurrentMatchups[static_cast<std::size_t>(q)];
    if (defenderPosition >= 1 && defenderPosition <= 5 && OnCourt(n.s, g.DefenseSide, defenderPosition) == p.RebounderSlot)
      return g.Player(g.OffenseSide, Slot(OnCourt(n.s, g.OffenseSide, q))).ShotKinds;
  }
  return 0;
}

std::string_view ReboundNarration::Partner(int position) {
  if (p.RebounderSide != g.OffenseSide && p.RebounderSide != g.DefenseSide) return {};
  const int opponent = OtherSide(p.RebounderSide);
  return RTrimPaddedView(n.Player(opponent, OnCourt(n.s, opponent, position)).ShortName);
}

// Case C: the rebounder's line by one draw of twenty (`partnerPosition`: where the opposing
// player he may fight with for the ball stands, named only then).
void ReboundNarration::RebounderLine(int partnerPosition) {
  const int rebounds = GameRebounds();
  const int r = n.R(20);
  if (r == 1) {
    Battle();
    n.Side(p.RebounderSide);
    Codes();
    const int earnedChance = n.R(5);
    if (earnedChance == 1 && OffensiveRebound()) {
      const int ratingDraw = n.R(3);
      if (Rebounder().OffensiveReboundRating >= ratingDraw + 7) n.Open("he earned that one");
    }
  } else if (r == 2) {
    Fight(Partner(partnerPosition));
  } else if (r <= 4) {
    n.Open(n.PhraseRTrimmed(6), ' ', name);
    const int heightDraw = n.R(3);
    if (g.Player(SideIndex(p.RebounderSide), Slot(p.RebounderSlot)).PlayerHeights > 80 + heightDraw) {
      n.Set(n.PhraseRTrimmed(148), ' ', name);
      const int right = n.R(2);
      if (right == 1) n.Set(n.PhraseRTrimmed(208), ' ', name);
    }
    n.Side(p.RebounderSide);
    Codes();
  } else if (r <= 7) {
    const int form = n.R(10);
    if (form <= 3) n.Open(name, ' ', n.Phrase(7));
    else n.Open(name, " with the rebound");
    const int glass = n.R(20);
    if (glass == 1) n.Set(name, ' ', n.PhraseTrimmed(207));
    n.Side(p.RebounderSide);
    const int tracks = n.R(30);
    if (tracks == 1) {
      const int how = n.R(10);
      n.Set(name, how <= 3 ? " tracks down the rebound" : how == 4 ? " hustles for the rebound" : " tracks it down");
    }
    Codes();
  } else {
    const int form = n.R(10);
    if (form <= 2) n.Open(n.PhraseRTrimmed(6), ' ', name);
    else n.Open("rebounded by ", name);

    const int countDraw = n.R(3);
    if (countDraw == 1) {
      const int x = n.R(10), y = n.R(3), z = n.R(10);
      if (rebounds >= z + 10 || (y == 1 && rebounds >= x + 4)) {
        const int how = n.R(10);
        const Ordinal w{n.s, rebounds};
        if (how == 1) n.Set(name, " with his ", w, " rebound");
        else if (how == 2) n.Set(name, " grabs his ", w, " board");
        else if (how == 3) n.Set(name, " with his ", w, " board");
        else n.Set(name, " grabs his ", w, " rebound");
      }
    }

    // A teammate or an opponent tapped the ball before he got it.
    const int tapDraw = n.R(15);
    if (OffensiveRebound() && tapDraw == 1) {
      int tapSide = n.R(2);
      const int ownSide = n.R(10);
      if (ownSide <= 8) tapSide = p.RebounderSide;
      const int positionDraw = n.R(3);
      int position = positionDraw + 2;
      const int anyPosition = n.R(20);
      if (anyPosition == 1) position = n.R(5);
      const int tapperSlot = OnCourt(n.s, tapSide, position);
      const PlayerRecord& tapper = n.Player(tapSide, tapperSlot);
      std::string_view tapperName = TrimPaddedView(tapper.ShortName);
      const int firstName = n.R(3);
      if (tapper.UseFirstNameInPbp == 1 && firstName <= 2) tapperName = TrimPaddedView(tapper.FirstName);
      const int how = n.R(10);
      n.Set(how <= 2 ? "tapped by " : how <= 4 ? "tapped back by " : "tipped by ", tapperName);
      n.Side(tapSide);
      if (tapSide == p.RebounderSide) {
        const int then = n.R(10);
        if (then <= 2) n.Open("rebounded by ", name);
        else if (then <= 5) n.Open("and ", name, " gets the rebound");
        else n.Open("right to ", name);
        if (tapperSlot == p.RebounderSlot) {
          const int self = n.R(10);
          n.Set(self <= 3 ? "and he grabs it for the rebound" : "and he gets the rebound");
        }
      } else {
        const int then = n.R(10);
        if (then <= 3) n.Open("but ", name, " gets the rebound");
        else n.Open("but it's rebounded by ", name);
      }
      n.Side(p.RebounderSide);
    }
    Codes();
  }
}

void ReboundNarration::Remarks() {
  const PlayerRecord& rebounder = Rebounder();
  const int rebounds = GameRebounds();
  const StatLine& real = rebounder.Stats[0];

  double perGame = static_cast<double>(real.Rebounds) / (real.Games + 1);
  if (perGame < 5) perGame = 5;
  const int periodDraw = n.R(3), chance = n.R(5);
  if (chance == 1 && rebounds > periodDraw + g.Period + perGame) n.Set("yet another rebound for ", name);

  n.Side(p.RebounderSide);

  const bool looseBall = IsLooseBallFoul(g.ResultCode);
  if (!looseBall) {
    const int offensive = n.R(3);
    if (OffensiveRebound() && offensive == 1) n.Set(name, ' ', n.PhraseRTrimmed(152));
  }
  if (p.RebounderSlot == p.BallHandlerSlot && OffensiveRebound() && name == p.BallHandlerName) n.Set(n.Phrase(76));

  // One remark on a player's last game per game, shared with the scoring remarks.
  std::int16_t& remarked = g.Player(SideIndex(p.RebounderSide), Slot(p.RebounderSlot)).LastGameRemarked;
  if (!looseBall && remarked == 0) {
    const double usual = real.Rebounds / (real.Games + 0.1);
    const int countDraw = n.R(5);
    if (rebounder.LastGameRebounds > usual + 5 && rebounds >= countDraw) {
      remarked = 1;
      const int form = n.R(10);
      n.Open(form <= 2 ? "he grabbed" : form <= 4 ? "he snared" : "he had", ' ', Num{rebounder.LastGameRebounds},
             " last game against ", TrimView(rebounder.LastOpponent));
      n.Side(p.RebounderSide);
    }
  }
}

// The long narration of a rebound taken by a named player.
bool ReboundNarration::Rebounder7() {
  const int rebounds = GameRebounds();
  // Taken again only when the rebound changed hands since the narration began (an air ball out
  // of bounds goes to the defense): otherwise the name stands as taken then.
  if (namedSlot <= 0 || namedSide != p.RebounderSide || namedSlot != p.RebounderSlot) TakeRebounderName();

  // The partner: an opposing player at a drawn court position.
  int position = n.R(3) + 2;
  const int inside = n.R(2);
  if (inside == 1) position = n.R(2) + 3;
  const int any = n.R(4);
  if (any == 1) position = n.R(5);

  // The shooter's own rebound of his inside miss.
  if (p.OffensiveReboundKind == 1 && OffensiveRebound() && p.RebounderSlot == p.BallHandlerSlot &&
      !g.ResultCode.starts_with("LOOSE") && name == p.BallHandlerName) {
    const int battle = n.R(20);
    if (battle == 1) {
      n.Open(n.Phrase(33));
      const int elbows = n.R(50);
      if (elbows == 1) n.Open(n.Phrase(153));
    }
    const int beat = n.R(3);
    if (beat == 1) n.Open("..");
    n.Open(name, ' ', n.Phrase(87));
    Suffix(rebounds);
    Codes();
    QueueCrowd();
    return false;
  }

  if ((p.DunkShot || p.LayupNarrated == 1 || g.PlayKind == "DRIVE") && !p.ShotBlocked) {
    const int defenseDraw = n.R(5), kindDraw = n.R(2);
    if ((OffensiveRebound() && p.OffensiveReboundKind >= 2) ||
        (p.RebounderSide == g.DefenseSide && defenseDraw == 1 && GuardedShotKind() >= kindDraw + 1)) {
      f.ReboundBattedBack = 1;
      const int form = n.R(10);
      n.Open(form <= 2 ? "it's batted back" : form <= 4 ? "it's batted around" : "it's tipped back");
    }
  }

  bool remarks = true;
  if (p.OffensiveReboundKind >= 2 && OffensiveRebound()) {
    n.Open(n.Phrase(186 + p.OffensiveReboundKind), ' ', name);
    Codes();
    Suffix(rebounds);
  } else if (f.ReboundBattedBack == 1) {
    const int form = n.R(10);
    if (form <= 3) Battle();
    else n.Open(name, " with the rebound");
    n.Side(p.RebounderSide);
    Codes();
    remarks = false;
  } else {
    RebounderLine(position);
  }
  if (remarks) Remarks();

  if (!n.Line().ends_with(')')) Suffix(rebounds);
  QueueCrowd();
  return true;
}

void ReboundNarration::LooseBallFoul() {
  const int called = n.R(10);
  n.Open(called <= 2 ? "loose ball foul called" : "loose ball foul");
  n.Side(p.RebounderSide);
  const int beat = n.R(10);
  if (beat == 1) {
    n.Open("..");
    n.Side(p.RebounderSide);
  }
  const std::string& fouler = p.FoulerName;
  const int form = n.R(10);
  if (form <= 2) n.Open("on ", fouler);
  else if (form <= 4) n.Open(fouler, " over the top");
  else if (form <= 6) n.Open(fouler, " over the back");
  else n.Open("it's on ", fouler);
  n.Event(11);
  f.FoulLineMarked = 1;
}

// A defender's tenth rebound may make a double-double or a triple-double.
void ReboundNarration::ClosingRemark() {
  if (name.empty() || p.RebounderSlot < 1 || p.RebounderSide == g.OffenseSide) return;
  const StatLine& game = Rebounder().Stats[2];
  if (game.Rebounds != 10) return;
  int categories = 1;
  if (game.Assists >= 10) ++categories;
  if (game.Steals >= 10) ++categories;
  if (game.Blocks >= 10) ++categories;
  if (NarrationContext::GamePoints(Rebounder()) >= 10) ++categories;
  if (categories == 2) n.Open(n.PhraseRTrimmed(103), ' ', name);
  else if (categories == 3) n.Open("a triple-double for ", name);
  else return;
  n.Side(p.RebounderSide);
}

void ReboundNarration::Run() {
  if (p.ShotStuck == 1 || p.RimBounceIn == 1) return;
  if (n.LineIsBlank() && n.Count() >= 2) n.Set("missed the shot");
  f.ReboundFirstLine = static_cast<std::int16_t>(n.Count() + 1);
  if (p.RebounderSlot > 0 && p.RebounderSide > 0) TakeRebounderName();
  else CompleteCutSurname(name);

  CrashingTheBoards(g.OffenseSide, "LOOSE-OFF");
  CrashingTheBoards(g.DefenseSide, "LOOSE-DEF");

  if (!n.LongStyle()) {
    ShortStyle();
    return;
  }

  if (p.TeamRebound == 1) {
    if (!OutOfBounds()) return;
    if (!Rebounder7()) return;
  } else if (p.RebounderSlot == 0) {
    HeldBall();
  } else if (!Rebounder7()) {
    return;
  }

  if (IsLooseBallFoul(g.ResultCode)) {
    LooseBallFoul();
    p.ReactionToCallDue = 1;
    return;
  }
  ClosingRemark();
}

}  // namespace

void DescribeRebound(Session& s) { ReboundNarration(s).Run(); }

}  // namespace zo
