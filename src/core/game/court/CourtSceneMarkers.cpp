// The player markers of the court: their sizes, shapes and colours, their texts and stat
// tags, and the defence word beside each defender.
#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

std::size_t At(int k) { return static_cast<std::size_t>(k); }

// The half-court name boxes follow the court width; larger photos leave them less room.
double LabelWidthFactor(const CourtWork& w) {
  // Locked displays take precedence over the photo size. For a court picture 10000 wide, photo
  // size 1 gives a factor of 0.21 and so 2100 before the final trim, while size 4 gives only 1300.
  if (Setup(w.session).LockPlayerDisplays == 1) return 0.2;
  switch (w.PhotoSizeSetting()) {
    case 0:
    case 1: return 0.21;
    case 2: return 0.18;
    case 3: return 0.16;
    case 4: return 0.13;
    default: return 0.2;
  }
}

void SizeHalfCourtMarkers(CourtWork& w) {
  CourtScene& sc = w.scene;
  const double factor = LabelWidthFactor(w);
  // Label 1 is set before the loop because the other labels copy their font size from it. A font
  // setting of 2 is neutral; 3 adds one point and 1 takes one off.
  sc.Olab[1].FontSize = w.sizes.ScreenFontSize * 0.9 + (w.PlayerFontSetting() - 2);
  for (int k = 1; k <= 5; ++k) {
    CourtLabel& o = sc.Olab[At(k)];
    CourtLabel& d = sc.Dlab[At(k)];
    CourtShape& os = sc.OlabShape[At(k)];
    CourtShape& ds = sc.DlabShape[At(k)];
    os.Shape = 0;
    ds.Shape = os.Shape;
    sc.BringToFront(CourtItem::Olab, k);
    o.FontSize = sc.Olab[1].FontSize;
    o.Height = Twips(sc.Olab[1].FontSize * 55 + 10);
    d.FontSize = sc.Olab[1].FontSize - 1;
    // Reads defender label 1, whose font size is set by the line above in the first pass, so the
    // order of these two lines matters. An offensive font of 10 gives the defender 9 and a height
    // of 270.
    d.Height = Twips(sc.Dlab[1].FontSize * 30);
    // The product is cut to a whole number before the 0.95 is applied: 10001 * 0.21 = 2100.21
    // becomes 2100, then 1995.
    o.Width = Twips(static_cast<double>(Int(w.sizes.CourtPictureWidth * factor)) * 0.95);
    // Border widths are added step by step, so each shape is larger than its label and the frame
    // does not cut into the text.
    const int b = os.BorderWidth;
    d.Width = o.Width + b;
    os.Width = o.Width + b;
    os.Height = o.Height + b;
    o.BackStyle = 0;
    d.BackStyle = 0;
    os.FillStyle = 1;
    ds.FillStyle = 1;
    const int bd = ds.BorderWidth;
    ds.Width = d.Width + bd;
    ds.Height = d.Height + bd;
  }
}

// Sizes the offensive marker from the icon style and derives the defender's label and both shapes
// from it. Label 1 must get its font before the loop, because the style widths are multiples of
// that size.
void SizeFullCourtMarkers(CourtWork& w) {
  CourtScene& sc = w.scene;
  const bool freeOrJump = w.game.GameState.starts_with("FREE") || w.game.GameState.starts_with("JUMP");
  // With a font setting of 3 and a screen font of 10 this is 0.9 + 8 = 8.9, rounded to 9. Style 3
  // shrinks it again, since it has to fit a name and a stat line.
  double n = static_cast<double>(CInt((w.PlayerFontSetting() - 2) * 0.9 + w.sizes.ScreenFontSize * 0.8));
  if (w.values.CourtIconStyle == 3) n = static_cast<double>(CInt(n * 0.8));
  // Kept for WriteOffensiveMarker, which goes one size below it for long names.
  w.values.CourtLabelFontSize = n;
  sc.Olab[1].FontSize = n;
  const double f = sc.Olab[1].FontSize;
  const std::string& offenceFont = w.TeamFonts[At(w.OffenseSide)];
  for (int k = 1; k <= 5; ++k) {
    CourtLabel& o = sc.Olab[At(k)];
    CourtLabel& d = sc.Dlab[At(k)];
    CourtShape& os = sc.OlabShape[At(k)];
    CourtShape& ds = sc.DlabShape[At(k)];
    ds.BorderWidth = os.BorderWidth;
    os.FillStyle = 1;
    sc.BringToFront(CourtItem::Dlab, k);
    sc.BringToFront(CourtItem::Olab, k);
    // The setting is stored in the court values because ShowCourtNameLabels and FinishCourt choose
    // their layout by the stored style.
    const int style = w.values.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
    // With a font of 10, style 3 gives a wide box of 1440 by 576, and the plain styles a small one
    // of 360 by 252. Styles 4 and 5 ignore the font and follow the picture width, since they carry
    // images.
    if (style == 3) {
      os.Shape = 4;
      o.Width = Twips(f * 40 * 0.9 * 4);
      o.Height = Twips(o.Width * 0.25 * 1.6);
    } else if (style == 4 || style == 5) {
      os.Shape = 0;
      os.FillStyle = 0;
      o.Width = Twips(w.sizes.CourtPictureWidth * 0.04);
      o.Height = Twips(o.Width * 1.5);
    } else {
      os.Shape = 3;
      o.Width = Twips(f * 40 * 0.9);
      o.Height = Twips(o.Width * 0.7);
      o.FontName = offenceFont;
    }
    o.FontSize = f;
    o.BorderStyle = 0;
    o.BackStyle = 0;
    d.FontName = o.FontName;
    d.FontSize = style == 3 ? f - 1 : f;
    d.BorderStyle = o.BorderStyle;
    d.BackStyle = o.BackStyle;
    d.Width = o.Width;
    // In style 3 the defender's box is half as high, 288 against 576, except in free-throw and
    // jump states, where both sides have the same height.
    d.Height = style == 3 && !freeOrJump ? Twips(o.Height / 2.0) : o.Height;
    ds.FillStyle = os.FillStyle;
    // This shape gets equal sides, taken from the label's width alone: a label 360 wide sits in a
    // shape of 486 by 486.
    if (os.Shape == 3) {
      os.Width = Twips(o.Width * 1.35);
      os.Height = os.Width;
    } else if (os.Shape == 0 || os.Shape == 4) {
      os.Width = o.Width;
      os.Height = o.Height;
    }
    ds.Shape = os.Shape;
    ds.Width = os.Width;
    ds.Height = style == 3 && !freeOrJump ? Twips(os.Height / 2.0) : os.Height;
    // The images take the place of the labels. The hidden labels are still sized, because
    // FinishCourt puts each image where its label stands.
    if (style >= 4) {
      sc.PlayerImage[At(k)].Visible = true;
      sc.PlayerImage[At(k + 5)].Visible = true;
      o.Visible = false;
      d.Visible = false;
    }
  }
}

// The colour set of a side: 0 the side's own (visitor road, home home), 1 home, 2 road.
bool UsesHomeColours(const CourtWork& w, int side) {
  switch (Setup(w.session).IconColors) {
    case 1: return true;
    case 2: return false;
    default: return side == 2;
  }
}

// The shape takes its fill from the label, so text box and icon match. The border uses the accent
// colour, which is the same for the home and road sets.
void ColourMarker(const CourtWork& w, int side, CourtLabel& label, CourtShape& shape) {
  const TeamRecord& team = SideTeam(w.session, side);
  const bool home = UsesHomeColours(w, side);
  label.ForeColor = home ? team.ForeColor : team.AwayForeColor;
  label.BackColor = home ? team.BackColor : team.AwayBackColor;
  shape.BackColor = label.BackColor;
  shape.BorderColor = team.AccentColor;
}

// Needs the defender labels already sized. The values hold until WriteDefenceWord shows a word and
// fits the tag to its text. On the full court, style 0 leaves the width as it was.
void SizeDefenceTags(CourtWork& w) {
  CourtScene& sc = w.scene;
  for (int k = 1; k <= 5; ++k) {
    CourtLabel& tag = sc.DefendedTag[At(k)];
    const CourtLabel& d = sc.Dlab[At(k)];
    if (w.CourtSize == 1) {
      switch (w.values.CourtIconStyle) {
        case 1:
        case 2: tag.Width = d.Width * 2; break;
        case 3: tag.Width = Twips(d.Width * 0.5); break;
        case 4:
        case 5: tag.Width = d.Width; break;
        default: break;
      }
      tag.FontSize = d.FontSize * 0.8 - 1;
      tag.FontName = w.TeamFonts[At(w.OffenseSide)];
    } else {
      tag.Width = Twips(d.Width * 0.5);
      tag.FontSize = d.FontSize;
      tag.FontName = w.TeamFonts[At(w.DefenseSide)];
    }
  }
}

}  // namespace

std::string Initials(const PlayerRecord& p) { return Left(p.FirstName, 1) + Left(p.LastName, 1); }

std::string PositionAbbreviation(const CourtWork& w, int position) {
  // The defender's position comes from the matchup table, so it is checked before it is used as an
  // index; outside 1 to 5 the result is empty.
  if (position < 1 || position > 5) return {};
  return w.session.league.PositionAbbreviations[At(position)];
}

// The uniform icon: the number, or by the fallback setting the position or the initials for a
// uniform that is not a number.
std::string UniformIcon(const CourtWork& w, const PlayerRecord& p, int position) {
  std::string text = Trim(p.Uniform);
  // "0" and "00" are compared as text because their numeric value is 0, the same as for a uniform
  // without a number.
  if (text == "0" || text == "00" || Val(text) != 0) return text;
  switch (w.IconFallbackSetting()) {
    case 0: return PositionAbbreviation(w, position);
    case 1: return Initials(p);
    default: return text;
  }
}

namespace {

void WriteOffensiveMarker(CourtWork& w, int k) {
  CourtLabel& o = w.scene.Olab[At(k)];
  const int slot = w.OffenseSlot(k);
  const PlayerRecord& p = w.Player(w.OffenseSide, slot);
  std::string text = Trim(p.ShortName);
  // Each addition is tested against the length before it is made. On the half court with font
  // setting 2 and photo size 1 the room is 13: an 8-letter name takes a 2-letter position and a
  // dash to reach 11, and then still gets "-23", ending at 14. Larger fonts or photos drop the
  // number first, then the position.
  const long long room = 16 - (w.CourtSize == 1 ? 2 : 0) - w.PlayerFontSetting() - w.PhotoSizeSetting();
  if (room >= static_cast<long long>(Len(text))) text = PositionAbbreviation(w, k) + "-" + text;
  if (room >= static_cast<long long>(Len(text)) && UsableUniform(p.Uniform)) text += "-" + Trim(p.Uniform);
  std::string tag = CourtStatTag(w, slot, k);
  if (w.CourtSize == 0) {
    o.Caption = text + "\n" + tag;
  } else {
    // The full court has less space, so styles 0 to 3 replace the long text built above.
    const int style = w.values.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
    if (style == 0) {
      text = PositionAbbreviation(w, k);
    } else if (style == 1) {
      text = Initials(p);
    } else if (style == 2) {
      text = UniformIcon(w, p, k);
    } else if (style == 3) {
      text = Trim(p.ShortName);
      o.FontName = w.TeamFonts[At(w.OffenseSide)];
      // Relies on the size stored by SizeFullCourtMarkers. It is taken from there and not from the
      // label, so repeated calls do not shrink the text further.
      if (Len(text) >= 11) o.FontSize = w.values.CourtLabelFontSize - 1;
      tag = CourtStatTag(w, slot, k);
      text += "\n" + tag;
    }
    o.Caption = Trim(text);
  }
  o.FontBold = true;
}

void WriteDefenderMarker(CourtWork& w, int k) {
  CourtLabel& d = w.scene.Dlab[At(k)];
  // k is the offensive position being guarded and m the defender assigned to it. If the entry for
  // 1 is 3, label 1 shows the defence's position 3, so slot, name and icon must all come from m.
  const int m = w.Matchups[At(k)];
  const int slot = w.DefenseSlot(m);
  const PlayerRecord& p = w.Player(w.DefenseSide, slot);
  const RulesRecord& rules = Rules(w.session);
  std::string text;
  if (UsableUniform(p.Uniform)) text = Trim(p.Uniform) + "-";
  text += Left(Trim(p.ShortName), 11);
  std::string tag;
  // Free throws show the rebound rating, and 11 or more reads "10+". Otherwise the outside and
  // inside ratings are shown, capped without a plus, so 12 and 7 read "10/7". Hidden real stats
  // leave the tag empty in both cases.
  if (IsFreeThrowSetState(w.game.GameState)) {
    tag = "Reb-" + (p.DefensiveReboundRating >= 11 ? std::string("10+") : CStr(p.DefensiveReboundRating));
    if (rules.HideRealStats == 1) tag.clear();
  } else if (rules.HideRealStats != 1) {
    tag = CStr(std::min<int>(p.DefenseOutsideRating, 10)) + "/" + CStr(std::min<int>(p.DefenseInsideRating, 10));
  }
  if (w.CourtSize == 0) {
    d.Caption = text + "  " + tag;
    return;
  }
  const int style = w.values.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
  // A style outside 0 to 3 keeps the uniform number and name put together above.
  if (style == 0) {
    text = PositionAbbreviation(w, m);  // his own position, whoever he guards
  } else if (style == 1) {
    text = Initials(p);
  } else if (style == 2) {
    text = UniformIcon(w, p, m);
  } else if (style == 3) {
    text = Trim(p.ShortName) + " " + tag;
  }
  d.FontName = w.TeamFonts[At(w.DefenseSide)];
  d.Caption = text;
}

// The coverage the defence set on the offensive player at court position k, as a word.
void WriteDefenceWord(CourtWork& w, int k) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  CourtLabel& tag = w.scene.DefendedTag[At(k)];
  bool visible = false;
  std::string word;
  if (!IsFreeThrowSetState(state) && !state.IsOneOf({"FASTBREAK", "OFFREB"})) {
    const int slot = w.OffenseSlot(k);
    const int kind = w.ShotKind(w.OffenseSide, slot);
    // A missing slot or a shot kind outside 1 to 3 leaves the word empty, and the tag is then
    // hidden.
    if (slot >= 0 && slot < kGameSlots && kind >= 1 && kind <= 3) {
      const GamePlayer& gp = g.Player(w.OffenseSide, slot);
      // The kind of shot the player's spot offers picks which coverage counts. A coverage of 3,
      // like any value not listed, has no word, so nothing is shown for it.
      const int coverage = kind == 1 ? gp.InsideCoverages : kind == 2 ? gp.OutsideCoverages : gp.ThreeCoverages;
      switch (coverage) {
        case 1: word = "Off"; break;
        case 2: word = "Loose"; break;
        case 4: word = "Tight"; break;
        case 5: word = "Deny"; break;
        case 6: word = "Foul"; break;
        default: break;
      }
      const int doubled = kind == 1 ? gp.InsideDoubleTeams : kind == 2 ? gp.OutsideDoubleTeams : gp.ThreeDoubleTeams;
      // A double team replaces the coverage word, but only for the player with the ball.
      if (slot == g.Play.BallHandlerSlot && doubled == 1) word = "DOUBLED!";
    }
    // Visibility is decided before the padding is added, because the padded text is never empty.
    if (!word.empty()) visible = true;
    word = " " + word + " ";
  }
  const std::string_view sv = state.view();
  // These stoppages, and a setting without defensive positioning, hide the tag even if a word was
  // found.
  if (sv.substr(0, 7) == "TIMEOUT" || sv.substr(0, 7) == "QUARTER" || sv.substr(0, 8) == "DEADBALL" ||
      sv.substr(0, 4) == "JUMP" || Setup(w.session).DefensivePositioning == 0)
    visible = false;
  if (!visible) {
    tag.Visible = false;
    return;
  }
  const CourtLabel& d = w.scene.Dlab[At(k)];
  tag.AutoSize = true;
  tag.Height = Twips(d.Height * 0.8);
  tag.FontSize = d.FontSize - 1;
  tag.FontName = w.TeamFonts[At(w.DefenseSide)];
  // Sized to the new word before it is centred on the defender.
  tag.Caption = word;
  // The width is measured with the tag's own font, so font and size must be set before this line,
  // and the left edge worked out after it. A tag 200 wide on a defender at 1000 with width 400
  // starts at 1100.
  tag.Width = w.TextWidth(tag.Caption, tag.FontName, tag.FontSize, tag.FontBold);
  tag.Left = Twips(d.Left + d.Width / 2.0 - tag.Width / 2.0);
  if (w.CourtSize == 1) {
    tag.Top = Twips(d.Top + d.Height * 0.8);
    w.scene.BringToFront(CourtItem::DefendedTag, k);
  } else {
    tag.Top = Twips(d.Top - tag.Height * 0.9);
  }
  tag.Visible = true;
}

}  // namespace

bool UsableUniform(std::string_view uniform) {
  const std::string text = Trim(uniform);
  // Both zeros are accepted by their text, because the numeric test below demands more than 0.
  // Blank, non-numeric and negative uniforms are refused.
  if (text == "0" || text == "00") return true;
  return !text.empty() && Val(text) > 0;
}

CourtStepExit SizeCourtMarkers(CourtWork& w) {
  if (w.CourtSize == 0)
    SizeHalfCourtMarkers(w);
  else
    SizeFullCourtMarkers(w);
  for (int k = 1; k <= 5; ++k) {
    ColourMarker(w, w.OffenseSide, w.scene.Olab[At(k)], w.scene.OlabShape[At(k)]);
    ColourMarker(w, w.DefenseSide, w.scene.Dlab[At(k)], w.scene.DlabShape[At(k)]);
  }
  // Comes after the markers are sized, because the tags take their width and font size from the
  // defender labels.
  SizeDefenceTags(w);
  return CourtStepExit::Next();
}

// Runs on markers that SizeCourtMarkers has already sized: the name font and the height and place
// of the defence word are derived from those sizes.
CourtStepExit WriteCourtMarkerTexts(CourtWork& w) {
  for (int k = 1; k <= 5; ++k) {
    WriteOffensiveMarker(w, k);
    WriteDefenderMarker(w, k);
    WriteDefenceWord(w, k);
  }
  return CourtStepExit::Next();
}

namespace {

// A rating of 10 is printed as it is; from 11 up it becomes "10+".
std::string Capped(int rating) { return rating > 10 ? std::string("10+") : CStr(rating); }

// The "Game" tag: the player's line of this game, item by item while there is room.
std::string GameLineTag(const CourtWork& w, const StatLine& line) {
  std::string tag;
  auto add = [&tag](const char* name, int n) { tag += std::string(name) + CStr(n) + " "; };
  if (line.Points() > 0) add("Pts ", line.Points());
  if (line.Rebounds > 0) add("Reb ", line.Rebounds);
  // Points and rebounds are added whatever the length; only the later items are limited. At font
  // setting 2 the limit is 10: "Pts 8 " has 6 characters, so "Ast 3 " still fits in, and at 12 the
  // tag is closed. The floor of 0 keeps a large font setting from wrapping to a huge unsigned
  // limit.
  const std::size_t limit = static_cast<std::size_t>(std::max(0, 12 - w.PlayerFontSetting()));
  const std::pair<const char*, int> items[] = {
      {"Ast ", line.Assists}, {"Pf ", line.PersonalFouls}, {"St ", line.Steals}, {"Bk ", line.Blocks}};
  for (const auto& [name, n] : items)
    if (n > 0 && Len(tag) < limit) add(name, n);
  return tag;
}

}  // namespace

std::string CourtStatTag(const CourtWork& w, int slot, int position) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  const PlayerRecord& p = w.Player(w.OffenseSide, slot);
  std::string tag;
  switch (Setup(w.session).CourtPlayerData) {
    case 0: {
      // The rating is scaled down and rounded before the cap: 87 shows as 9, 104 as 10, and 106
      // rounds to 11 and so shows as "10+".
      const long long offence = CInt(p.OffenseRating / 10.0);
      const std::string o = offence > 10 ? std::string("10+") : CStr(offence);
      if (state.IsOneOf({"JUMPBALL-1", "JUMPBALL-2"})) {
      } else if (state == "FASTBREAK") {
        tag = "Fastbreak-" + CStr(p.FastbreakRating);
      } else if (state == "OFFREB" && position == w.BallHandlerPosition) {
        // The player with the rebound gets the rating for the kind of shot he may take. His branch
        // must stand before the general "OFFREB" one, which would otherwise catch him too.
        switch (g.Play.OffensiveReboundKind) {
          case 1: tag = "Inside-" + CStr(p.InsideRating); break;
          case 2: tag = "Outside-" + CStr(p.OutsideRating); break;
          case 3: tag = "Three-" + CStr(p.ThreeRating); break;
          default: break;
        }
      } else if (state == "OFFREB") {
        tag = "Off-" + o + "  ";
      } else if (IsFreeThrowSetState(state)) {
        tag = "Reb-" + CStr(p.OffensiveReboundRating);
      } else {
        tag = "Off " + o + "   ";
        switch (w.ShotKind(w.OffenseSide, slot)) {
          case 1: tag += "In " + Capped(p.InsideRating); break;
          case 2: tag += "Out " + Capped(p.OutsideRating); break;
          case 3: tag += "3PT " + Capped(p.ThreeRating); break;
          default: break;
        }
      }
      break;
    }
    case 1:
    case 2: {
      const StatLine& line = p.Stats[static_cast<std::size_t>(Setup(w.session).CourtPlayerData - 1)];
      const double average = PerGame(line.Points(), line.Games);
      tag = "Avg " + Format(average, "#0.0");
      break;
    }
    case 3: tag = GameLineTag(w, p.Stats[2]); break;
    default: break;
  }
  tag = Trim(tag);
  // Placed last so that it clears the tag whichever setting built it.
  if (Rules(w.session).HideRealStats == 1) tag.clear();
  return tag;
}

}  // namespace zo
