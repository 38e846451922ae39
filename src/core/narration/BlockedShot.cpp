// The block of a missed shot.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

bool IsOneOf(const GameCode& code, std::initializer_list<std::string_view> codes) { return code.IsOneOf(codes); }

// The rare remark on the shooter, by the season he plays in.
const char* ForeheadText(int seasonYear) {
  // Thresholds run from the newest season down and the first one met wins, so their order matters:
  // 1990 fails 2013 and stops at 1984, while 1974 fails 1975 as well and stops at 1963. Any season
  // before 1963 reaches the last return.
  if (seasonYear >= 2013) return " has 'Tervane' tatooed on his forehead!";
  if (seasonYear >= 1984) return " has 'Wuldrum' tatooed on his forehead!";
  if (seasonYear >= 1975) return " has 'Quillane' tatooed on his forehead!";
  if (seasonYear >= 1963) return " has 'Wuldrum' tatooed on his forehead!";
  return " has 'Gastrell' tatooed on his forehead!";
}

}  // namespace

// Builds the line in layers: a form chosen by draw, then the drive remark, then the wording for a
// three. A later Set replaces the earlier text, and where it changes what kind of block is told it
// sets cleanBlock too, so the two must be kept in step.
void DescribeBlockedShot(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  // The flag is raised before the lob test, so a lob whose block is cancelled also counts as
  // handled and a second call returns at once.
  if (n.flags.BlockNarrated == 1) return;
  n.flags.BlockNarrated = 1;

  // A lob finish is never narrated as blocked.
  if (p.LobPlay == 1 || n.flags.LobNarrated == 1) {
    CancelBlock(s);
    return;
  }

  CompleteCutSurname(p.BlockerName);
  const std::string& blocker = p.BlockerName;
  // The short style ends here with one opened line: no draws, no event, no speech and no figure.
  if (!n.LongStyle()) {
    n.Open("blocked by ", blocker);
    return;
  }

  const GameCode& kind = g.PlayKind;
  const bool fastbreak = kind == "FASTBREAK";
  const PlayerRecord& blockerRecord = n.Player(g.DefenseSide, p.BlockerSlot);
  // A reference into the play state, so each assignment below is stored for the play. Forms 4 to 6
  // do not write it and leave the value it had, unless the drive or three step sets it.
  std::int16_t& cleanBlock = p.CleanBlock[0];

  // The narrated name: the short name, now and then the full name or a home player's nickname.
  NamePiece name{blocker};
  const int fullDraw = n.R(10);
  name = FullNameIfChosen(fullDraw == 1, blockerRecord, name);
  const int nicknameDraw = n.R(5);
  // The slot is bounded before it indexes the nicknames; anything outside the roster reads entry
  // 0.
  const int slot = p.BlockerSlot >= 0 && p.BlockerSlot < RosterBlock::kSlots ? p.BlockerSlot : 0;
  const std::string& nickname = s.Rosters[static_cast<std::size_t>(g.DefenseSide == 2 ? 2 : 1)]
                                    .PlayerNicknames[static_cast<std::size_t>(slot)];
  // Runs after the full name choice and so overrides it. A nickname of three characters or fewer
  // is passed over.
  if (nicknameDraw == 1 && g.DefenseSide == 2 && MoreCharsThan(nickname, 3)) name = NamePiece{nickname};

  const int form = n.R(10);
  if (form <= 3) {
    n.Set(blocker, ' ', n.Phrase(5));
    cleanBlock = 1;
    if (IsOneOf(kind, {"INSIDE", "DRIVE", "FASTBREAK"})) {
      const int x = n.R(10);
      const int y = n.R(2);
      // A fast break has two ways in, x or y; an inside shot or a drive has x alone.
      if (x == 1 || (fastbreak && y == 1)) {
        cleanBlock = 0;
        const int r = n.R(10);
        if (r <= 3) n.Set(blocker, " blocks it from behind");
        else n.Set("blocked from behind by ", blocker);
        const int chase = n.R(2);
        // The chase down text replaces the one from behind, and the exclamation mark is appended
        // afterwards so that it lands on whichever text stayed.
        if (chase == 1 && fastbreak) {
          n.R(10);  // drawn and not used
          n.Set("chase down block by ", blocker);
        }
        if (fastbreak) n.Append("!");
      }
    }
  } else if (form == 4) {
    n.Set("tipped by ", name);
    const int ugly = n.R(100);
    if (ugly == 1) {
      n.Set("ugly shot!");
      n.Open("it was tipped by ", name);
    }
  } else if (form <= 6) {
    n.Set("blocked by ", name);
  } else {
    n.Set(n.PhraseRTrimmed(4), ' ', name, "!");
    cleanBlock = 1;
    // These three remarks are tested in turn and do not exclude each other; the last one drawn
    // keeps both text and cleanBlock. With piece 1 and rejection 1 the line ends as the rejection
    // and cleanBlock as 1.
    const int piece = n.R(10);
    if (piece == 1) {
      n.Set(name, " got a piece of it!");
      cleanBlock = 0;
    }
    const int rejection = n.R(10);
    if (rejection == 1) {
      n.Set(name, " with the rejection!");
      cleanBlock = 1;
    }
    const int finger = n.R(10);
    if (finger == 1) {
      n.Set(name, " got a finger on it!");
      cleanBlock = 0;
    }
    const int y = n.R(2);
    const int z = n.R(4);
    const int w = n.R(3);
    // With y at 1, either w at 1 or a low line count is enough: a count of 3 passes when z is 4,
    // whatever w is.
    if (fastbreak && y == 1 && (w == 1 || n.Count() <= z)) {
      cleanBlock = 0;
      const int r = n.R(10);
      if (r <= 3) n.Set(blocker, " blocks it from behind!");
      else n.Set("blocked from behind by ", blocker, "!");
      const int chase = n.R(2);
      if (chase == 1) {
        n.R(10);  // drawn and not used
        n.Set("chase down block by ", blocker);
      }
    }
  }

  // A shot sent back on a drive.
  const int sendBack = n.R(10);
  const int sendBackRating = n.R(5);
  // The rating must be strictly above the sum: a sendBackRating of 2 asks for more than 7.
  if (kind == "DRIVE" && sendBack == 1 && blockerRecord.DefenseInsideRating > 5 + sendBackRating) {
    n.Set(blocker, ' ', n.Phrase(125));
    cleanBlock = 1;
  }

  // A three is only ever touched.
  if (kind == "THREE") {
    // Comes last of the wording steps, so a three loses any text and clean block chosen above.
    cleanBlock = 0;
    const int r = n.R(10);
    if (r == 1) n.Set(name, " deflected it!");
    else if (r == 2) n.Set(name, " tipped it!");
    else if (r == 3) n.Set("tipped by ", name, "!");
    else n.Set(name, " got a piece of it!");
  }

  // The figure is one above the stored count: 2 blocks on record are shown as 3.
  if (n.GameStatsShown()) n.AddFigure(blockerRecord.Stats[2].Blocks + 1LL);

  n.Event(22);
  n.SpeechCode(22);
  n.Spoken(blocker, " blocked the shot by ", p.BallHandlerName);

  // The blocker's name as a shot blocker.
  const int a = n.R(3);
  const int b = n.R(3);
  const int c = n.R(100);
  // The draws move the bar each time: with b at 2 and c at 40 the blocker needs a rating of 9,
  // more than 140 blocks and a height of 82.
  if (a == 1 && blockerRecord.DefenseInsideRating >= 7 + b && blockerRecord.Stats[0].Blocks > 100 + c &&
      NarrationContext::Height(blockerRecord) >= 82) {
    const int r = n.R(10);
    if (r == 1) n.Open("he's an intimidator!");
    else if (r == 2) n.Open("he won't let much by him!");
    else n.Open(n.Phrase(183));
  }

  const int joke = n.R(1000);
  if (joke == 1 && SideTeam(s, g.OffenseSide).TeamType == "P")
    n.Open(p.BallHandlerName, ForeheadText(n.Shooter().SeasonYear));
}

}  // namespace zo
