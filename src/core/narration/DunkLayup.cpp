// Particular kinds of shot: the dunk and the missed dunk, the layup, the "tough shot" remark
// and the spin before a shot.
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

namespace {

// The announcer's slam lines (the draw tables of the full form and the alley-oop finish).
void SlamLine(NarrationContext& n, std::string_view m, int kind) {
  switch (kind) {
    case 1: n.Set(m, " slams it down!"); break;
    case 2: n.Set(m, " slams it through!"); break;
    case 3: n.Set(m, " slams it home!"); break;
    case 4: n.Set("he throws it down!"); break;
    case 5: n.Set(m, " with a two-handed slam!"); break;
    case 6: n.Set(m, " with a rim rattler!"); break;
    case 7: n.Set(m, " with a ferocious dunk!"); break;
    case 8: n.Set(m, " with a glass-rattling slam!"); break;
    case 9: n.Set(m, " with the slam dunk!"); break;
    case 10: n.Set(m, " jams it through! "); break;
    case 11: n.Set("he jams it through!"); break;
    case 14: n.Set("he slams it through!"); break;
    default: break;
  }
}

}  // namespace

// Picks one of three tellings: a short one for a dunk blocked or missed outside a lob, a second
// for other misses and some makes, and the full form. Set replaces the text of the current line,
// so in the full form the last draw that fires decides what is told.
void DescribeDunk(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  NarrationPlayFlags& f = n.flags;
  const std::string& name = p.BallHandlerName;
  const bool made = g.ResultCode.starts_with("G");
  const bool lob = p.LobPlay == 1 || f.LobNarrated == 1;
  n.Open();

  const int shortMiss = n.R(5);
  // A lob never takes this form, even when blocked. A missed lob falls to the next branch, so no
  // result starting with "M" reaches the full form.
  const bool shortForm = ((!made && shortMiss == 1) || p.ShotBlocked) && !lob;
  const int shortMake = shortForm ? 0 : n.R(3);
  if (shortForm) {
    const int r = n.R(10);
    // A dunk that is blocked or missed is told as tried: the line after it tells the result.
    if (r <= 3) n.Set(name, " with the dunk");
    else if (r == 4) n.Set(name, made ? " with the grand slam!" : " tries the slam");
    else if (r == 5 || !made) n.Set(name, " goes up for the dunk");
    else n.Set(name, " dunks it!");
  } else if (shortMake == 1 || g.ResultCode.starts_with("M")) {
    const int r = n.R(10);
    if (r <= 3) n.Set(name, " with the dunk");
    else if (r == 4) n.Set(name, made ? " with the slam dunk!" : " tries the slam");
    else if (r == 5 || !made) n.Set(name, " goes up for the dunk");
    else n.Set(name, " dunks it!");
  } else {
    // The full form.
    n.Set(n.Phrase(48));
    const int through = n.R(10);
    if (through == 1) n.Set("slams it through");
    const int down = n.R(10);
    if (down == 1) n.Set("slams it down");
    const int home = n.R(10);
    if (home == 1) n.Set("slams it home");
    if (f.NameShooterNext == 1) n.Prefix(name);
    const int named = n.R(4);
    // This rewrites the whole line, so a name put in front just above is not told twice.
    if (named == 1 || f.DefenderFell == 1) n.Set(name, ' ', n.Phrase(27));

    // The announcer's name: a home player's nickname now and then.
    std::string_view m = name;
    // A slot outside 0 to 30, such as -1 or 31, falls back to entry 0 instead of being used as an
    // index.
    const int slot = p.BallHandlerSlot >= 0 && p.BallHandlerSlot <= 30 ? p.BallHandlerSlot : 0;
    const std::string& nickname = s.Rosters[static_cast<std::size_t>(g.OffenseSide)].PlayerNicknames[static_cast<std::size_t>(slot)];
    const int nicknameDraw = n.R(5);
    const bool byNickname = g.OffenseSide == 2 && MoreCharsThan(nickname, 3) && nicknameDraw == 1;
    // m only views the roster's string, which must stay unchanged until the alley-oop finish has
    // used m.
    if (byNickname) m = nickname;
    const int slam = n.R(3);
    if (slam == 1 || byNickname) {
      const int r = n.R(20);
      // SlamLine has no text for kinds 12 and 13, so these draws become 5 and 9. A draw of 14 goes
      // through as it is.
      if (r == 12) SlamLine(n, m, 5);
      else if (r == 13) SlamLine(n, m, 9);
      else if (r >= 15) n.Set(m, ' ', n.Phrase(27));
      else SlamLine(n, m, r);
      const int plain = n.R(3);
      if (plain == 1) n.Set(m, " dunks it!");
    }

    // His favourite dunk.
    const PlayerRecord& shooter = n.Shooter();
    const int favoriteDraw = n.R(3);
    const std::string_view favorite = FavoriteShotIfChosen(shooter, 5, favoriteDraw == 1);
    if (MoreCharsThan(favorite, 3)) {
      const int r = n.R(10);
      if (r <= 3) n.Set(favorite);
      else n.Set(name, " with the ", favorite);
      // Stays set even if the alley-oop finish below replaces the line that named this dunk.
      f.ShotTypeText = favorite;
    }

    // The alley-oop finish.
    const int oop = n.R(3);
    if (f.LobNarrated == 1 && oop == 1 && (g.ResultCode == "G" || g.ResultCode == "GF") && f.DefenderFell == 0) {
      // Turns the draw into a SlamLine kind: 1 gives 4, 9 gives 5. Draws from 12 up take a phrase
      // and never look here.
      static constexpr int kOop[16] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 5, 9, 14, 0, 0, 0, 0};
      const int r = n.R(15);
      if (r >= 12) {
        n.Set(n.Phrase(48));
        if (f.NameShooterNext == 1) n.Prefix(name);
      } else {
        SlamLine(n, m, kOop[r]);
      }
    }
  }
  // No branch above opens another line, so this is the line opened at the start, whichever text
  // won.
  f.DunkLineIndex = static_cast<std::int16_t>(n.Count());
  n.MarkBasket();
}

void DescribeMissedDunk(Session& s) {
  NarrationContext n(s);
  n.Open();
  // The new line is already open when the block is told in place of a miss remark.
  if (n.play.ShotBlocked) {
    DescribeBlockedShot(s);
    return;
  }
  const int r = n.R(20);
  if (r == 1) n.Set("wow, missed it!");
  else if (r == 2) n.Set("he clanked it!");
  else if (r == 3) n.Set("he blew the dunk!");
  else if (r == 4) n.Set("he stoned it!");
  else n.Set("he missed it!");
  const int high = n.R(100);
  if (high == 1) n.Open("high off the rim");
}

void DescribeLayup(Session& s) {
  NarrationContext n(s);
  PlayState& p = n.play;
  const std::string& name = p.BallHandlerName;
  const int r = n.R(10);
  if (r <= 3) n.Set(name, p.LobPlay == 1 ? " lays it up" : " with the layup");
  else if (r == 4) n.Set(name, " lays it up softly");
  else if (r == 5) n.Set(name, " lays it up nicely");
  else n.Set(name, " lays it up");

  const int a = n.R(5), b = n.R(5), c = n.R(30);
  const int height = NarrationContext::Height(n.Shooter());
  // Replaces the line set above, but not on a lob. With b at 3, a height of 72 passes (72 < 73),
  // while 73 passes only if c is 1.
  if (p.LobPlay == 0 && a == 1 && (c == 1 || height < 70 + b)) {
    const int how = n.R(10);
    n.Set(name, how <= 3 ? " scoops it" : " underhands it");
  }
}

void DescribeToughShot(Session& s) {
  NarrationContext n(s);
  NarrationPlayFlags& f = n.flags;
  if (!n.LongStyle() || f.BuzzerShotNarrated == 1) return;
  const int chance = n.R(400);
  const int coverage = n.R(3);
  // The lower the shot's chance, the more draws make the remark due: a chance of 250 passes on a
  // draw of 300 but not on 200. The tests below can only cancel it.
  bool due = n.play.TwoPointChance < chance;
  if (2 + coverage < n.play.DefenderCoverage) due = false;
  if (f.OpenJumperNarrated == 1) due = false;
  if (n.g.PlayKind.IsOneOf({"DRIVE", "INSIDE", "FASTBREAK"})) due = false;
  // Written either way, so a flag left from an earlier shot is cleared; the early return above
  // leaves it untouched.
  f.ToughShotRemarked = due ? 1 : 0;
  if (due) n.Open(n.Phrase(126));
}

void DescribeSpinMove(Session& s) {
  NarrationContext n(s);
  // The flag set at the end keeps the move from being told again until something clears it.
  if (n.flags.SpinMoveNarrated == 1) return;
  const std::string& name = n.play.BallHandlerName;
  const int r = n.R(10);
  if (r == 1) n.Open("spins");
  else if (r == 2) n.Open(name, " spins");
  else if (r == 3) n.Open("pivots");
  else if (r == 4) n.Open(name, " pivots");
  else n.Open("spin move");
  n.flags.SpinMoveNarrated = 1;
}

}  // namespace zo
