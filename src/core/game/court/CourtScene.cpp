// The court redraw: its frame of steps, the work context, and the steps of the procedure
// itself (entry tests, shot-kind gaps, geometry, the standard-set decision).
#include "game/court/CourtScene.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/TeamFont.h"
#include "session/GameAccess.h"
#include "game/court/ChalkboardMorph.h"
#include "game/court/CourtPhotos.h"
#include "game/court/CourtSceneSteps.h"
#include "game/court/FullCourtFormations.h"

namespace zo {

// ---- the scene ----

CourtLabel CourtScene::ResultLabelDesign() {
  CourtLabel l;
  l.FontSize = 10;
  l.FontBold = true;
  l.ForeColor = CourtRgb(255, 255, 255);
  l.BackColor = CourtRgb(0, 0, 0);
  l.BackStyle = 1;
  l.Height = 285;
  l.AutoSize = true;
  return l;
}

CourtShape CourtScene::ResultShapeDesign() {
  CourtShape s;
  s.FillStyle = 0;
  s.BackColor = CourtRgb(0, 0, 0);
  s.BorderColor = CourtRgb(255, 255, 255);
  s.BorderWidth = 1;
  s.Visible = false;
  return s;
}

CourtScene::CourtScene() {
  // The screen's designed order, back to front: photos, shapes, labels, defence words, name
  // labels, the ball, the mouse-over picture.
  for (int k = 1; k < kCourtPhotos; ++k) StackingOrder.push_back({CourtItem::PlayerImage, k});
  // Shapes go in as pairs, so at one court position the offensive shape lies over the defensive
  // one, while the defensive shape of position 2 still lies over the offensive shape of position
  // 1. All shapes come before any label, which keeps every text above every shape.
  for (int k = 1; k < kCourtMarkers; ++k) {
    StackingOrder.push_back({CourtItem::DlabShape, k});
    StackingOrder.push_back({CourtItem::OlabShape, k});
  }
  for (int k = 1; k < kCourtMarkers; ++k) StackingOrder.push_back({CourtItem::Dlab, k});
  for (int k = 1; k < kCourtMarkers; ++k) StackingOrder.push_back({CourtItem::Olab, k});
  for (int k = 1; k < kCourtMarkers; ++k) StackingOrder.push_back({CourtItem::DefendedTag, k});
  for (int k = 1; k < kCourtMarkers; ++k) {
    StackingOrder.push_back({CourtItem::OStatLabel, k});
    StackingOrder.push_back({CourtItem::DStatLabel, k});
  }
  StackingOrder.push_back({CourtItem::ZoBall, 0});
  StackingOrder.push_back({CourtItem::MouseOverPicture, 0});
}

// The old entry is erased before the new one is added, so an item stays in the list once however
// often it is raised. The order of the others does not change, and an item that was not listed is
// simply added on top.
void CourtScene::BringToFront(CourtItem item, int index) {
  const CourtItemRef ref{item, index};
  const auto at = std::find(StackingOrder.begin(), StackingOrder.end(), ref);
  if (at != StackingOrder.end()) StackingOrder.erase(at);
  StackingOrder.push_back(ref);
}

// ---- services and the work context ----

bool CourtServices::HasFullCourt() const {
  // All eight entries must be set. A single empty one makes CourtSizeShown answer 0, so the full
  // court is never drawn with only part of its routines.
  return SizeFullCourtPlayerMarkers && PlaceFreeThrowFormation && PlaceFastBreakFormation &&
         PlaceJumpBallFormation && PositionFullCourtPlayers && AlignPlayerLabelsToShapes && BringPlayersToFront &&
         PlaceBallWithHandler;
}

const CourtServices& DefaultCourtServices() {
  // The full court's formations and placements.
  static const CourtServices kServices = FullCourtServices();
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  return kServices;
}

int CourtSizeShown(const Session& s, const CourtServices& services) {
  // A stored size of 1 with incomplete services gives 0, as does any stored value other than 1.
  return Setup(s).CourtSize == 1 && services.HasFullCourt() ? 1 : 0;
}

// The display state must hold a random stream, since its pointer is dereferenced here without a
// test. Steps write through to the caller's scene and values, which is how one redraw leaves its
// results for the next. The court size is fixed here for the whole redraw.
CourtWork::CourtWork(const Session& s, const CourtPictureSizes& sizes_, CourtDisplayState& state_,
                     const CourtServices& services_)
    : session(s),
      game(s.game),
      sizes(sizes_),
      state(state_),
      scene(state_.scene),
      values(state_.values),
      services(services_),
      random(*state_.random),
      CourtSize(CourtSizeShown(s, services_)) {}

// Gives 0 when the position or the side is out of range, and callers treat a slot below 1 as
// nobody. The side is the one BeginRedraw copied into the work context, not the game's own field.
int CourtWork::OffenseSlot(int position) const {
  if (position < 1 || position > 5 || OffenseSide < 1 || OffenseSide > 2) return 0;
  return game.Side(OffenseSide).OnCourtLineups[static_cast<std::size_t>(position)];
}

int CourtWork::DefenseSlot(int position) const {
  if (position < 1 || position > 5 || DefenseSide < 1 || DefenseSide > 2) return 0;
  return game.Side(DefenseSide).OnCourtLineups[static_cast<std::size_t>(position)];
}

const PlayerRecord& CourtWork::Player(int side, int slot) const {
  // Static, so the reference returned for a bad side or slot stays valid; callers read a blank
  // player and need no null test.
  static const PlayerRecord kNobody{};
  if (side < 1 || side > 2 || slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) return kNobody;
  return session.Rosters[static_cast<std::size_t>(side)][slot];
}

std::int16_t CourtWork::ShotKind(int side, int slot) const {
  if (side < 1 || side > 2 || slot < 0 || slot >= kGameSlots) return 0;
  // Reads the redraw's own copy, so after FillShotKindGaps an offensive player may show a kind
  // here that the game never gave him.
  return ShotKinds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}

std::int16_t CourtWork::ShotSpot(int side, int slot) const {
  if (side < 1 || side > 2 || slot < 0 || slot >= kGameSlots) return 0;
  return ShotSpots[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}

int CourtWork::PlayerFontSetting() const {
  const SettingsRecord& r = Setup(session);
  // Goes by the court actually drawn, not by the stored setting: when the full court falls back to
  // the half court, the half-court font is used with it.
  return CourtSize == 0 ? r.PlayerFontHalfCourt : r.PlayerFontFullCourt;
}

int CourtWork::PhotoSizeSetting() const {
  const SettingsRecord& r = Setup(session);
  return CourtSize == 0 ? r.PhotoSizeHalfCourt : r.PhotoSizeFullCourt;
}

int CourtWork::IconStyleSetting() const {
  const SettingsRecord& r = Setup(session);
  // The play being shown decides between the two settings, not the court size; IconFallbackSetting
  // must split on the same test so that style and fall-back belong together.
  return game.PlayBeingShown == 1 ? r.ChalkboardIcons : r.FullCourtIcons;
}

int CourtWork::IconFallbackSetting() const {
  const SettingsRecord& r = Setup(session);
  return game.PlayBeingShown == 1 ? r.ChalkboardIconFallback : r.FullCourtIconFallback;
}

int CourtWork::TextWidth(std::string_view text, const std::string& font, double size, bool bold) const {
  if (sizes.TextWidth) return sizes.TextWidth(text, font, size, bold);
  // About 0.55 of the font size a character (20 twips a point), and a little room.
  const double perCharacter = size * 20 * (bold ? 0.6 : 0.55);
  // Ten characters at 8 points take 8 * 20 * 0.55 = 88 twips each, 880 + 30 = 910 in all; in bold
  // they take 96 each, 990 in all.
  return Twips(static_cast<double>(Len(text)) * perCharacter + 30);
}

// ---- the frame ----

const CourtStepTable& DefaultCourtSteps() {
  // Each function is stored under its step's number, so the values of CourtStep set the running
  // order and the order of these lines does not matter. An entry not assigned here stays null and
  // is passed over.
  static constexpr CourtStepTable kSteps = [] {
    CourtStepTable t{};
    auto at = [&t](CourtStep step, CourtStepFn fn) { t[static_cast<std::size_t>(step)] = fn; };
    at(CourtStep::BeginRedraw, &BeginRedraw);
    at(CourtStep::SimulatingToTarget, &StopWhileSimulating);
    at(CourtStep::UnwatchedComputerGame, &StopForUnwatchedComputerGame);
    at(CourtStep::DefendingSide, &SetDefendingSide);
    at(CourtStep::ShotKindGaps, &FillShotKindGaps);
    at(CourtStep::IconStyle, &SetIconStyle);
    at(CourtStep::TeamFonts, &SetTeamFonts);
    at(CourtStep::SkipLayoutOnce, &SkipCourtLayoutOnce);
    at(CourtStep::Geometry, &MeasureCourt);
    at(CourtStep::CourtLayout, &RequestCourtLayout);
    at(CourtStep::PhotoFrames, &SizePhotoFrames);
    at(CourtStep::StandardSet, &DecideStandardSet);
    at(CourtStep::BallRadius, &SetBallRadius);
    at(CourtStep::HideFastbreakLabel, &HideFastbreakLabel);
    at(CourtStep::MarkerSizes, &SizeCourtMarkers);
    at(CourtStep::MarkerTexts, &WriteCourtMarkerTexts);
    at(CourtStep::FullCourtJumpBall, &JumpBallOnFullCourt);
    at(CourtStep::OffensiveTargets, &SetOffensiveTargets);
    at(CourtStep::FreeThrowCaption, &SetFreeThrowCaption);
    at(CourtStep::OffenseSpots, &PlaceOffense);
    at(CourtStep::FullCourtInbounds, &SetUpFullCourtInbounds);
    at(CourtStep::DefenderSpots, &PlaceDefenders);
    at(CourtStep::FullCourtBall, &ShowFullCourtBall);
    at(CourtStep::Photos, &ShowCourtPhotos);
    at(CourtStep::ChalkboardMorph, &SlideCourtMarkers);
    at(CourtStep::FinalOrder, &FinishCourt);
    return t;
  }();
  return kSteps;
}

// Runs from step 1 upward; index 0 is not used. Each turn either ends the run or moves to a higher
// step, so the loop must finish, and a step function runs at most once in a redraw.
void RunCourtSteps(CourtWork& w, const CourtStepTable& steps) {
  int step = 1;
  while (step <= kCourtStepCount) {
    const CourtStepFn fn = steps[static_cast<std::size_t>(step)];
    if (fn == nullptr) {  // an empty entry is passed over
      ++step;
      continue;
    }
    const CourtStepExit exit = fn(w);
    if (exit.kind == CourtStepExit::Kind::Stop) return;
    if (exit.kind == CourtStepExit::Kind::JumpTo) {
      // A jump to the same or an earlier step ends the redraw just as Stop does, without reporting
      // anything.
      if (exit.target <= step) return;  // the steps only ever run forward
      step = exit.target;
      continue;
    }
    ++step;
  }
}

CourtScene BuildCourtScene(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& state) {
  return BuildCourtScene(s, sizes, state, DefaultCourtServices());
}

CourtScene BuildCourtScene(const Session& s, const CourtPictureSizes& sizes, CourtDisplayState& state,
                           const CourtServices& services) {
  CourtWork w(s, sizes, state, services);
  // Drawn is assumed first, and a step that stops the redraw for a reason of its own overwrites
  // it. The scene is the one kept from the last redraw, so after an early stop the caller gets
  // back the earlier markers with a new Redraw value.
  state.scene.Redraw = CourtRedraw::Drawn;
  state.scene.CourtLayoutRequested = false;
  RunCourtSteps(w, DefaultCourtSteps());
  // Returns a copy; the original stays in the state as the starting point of the next redraw.
  return state.scene;
}

// ---- the procedure's own steps ----

CourtStepExit BeginRedraw(CourtWork& w) {
  const Game& g = w.game;
  w.OffenseSide = g.OffenseSide;
  w.DefenseSide = g.DefenseSide;
  // No side has the ball (nothing to draw yet): the court stays as it is.
  if (w.OffenseSide != 1 && w.OffenseSide != 2) {
    // Stopping here also guards the later steps: FillShotKindGaps uses the offensive side as an
    // array index without testing it, so it must be 1 or 2 from here on.
    w.scene.Redraw = CourtRedraw::NotShown;
    return CourtStepExit::Stop();
  }
  w.BallHandlerPosition = g.Play.BallHandlerPosition;
  w.CourtFocus = g.CourtFocus;
  // Copied for both sides and every slot, so that the steps can fill in missing shot kinds while
  // the game's own players stay untouched.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot < kGameSlots; ++slot) {
      const GamePlayer& p = g.Player(side, slot);
      w.ShotKinds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = p.ShotKinds;
      w.ShotSpots[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = p.ShotSpots;
    }
  return CourtStepExit::Next();
}

CourtStepExit StopWhileSimulating(CourtWork& w) {
  // Any target other than "NONE" stops the redraw, so the court is not drawn again until the
  // simulation has cleared it.
  if (w.game.SimulateToTarget == "NONE") return CourtStepExit::Next();
  w.scene.Redraw = CourtRedraw::NotShown;
  return CourtStepExit::Stop();
}

CourtStepExit StopForUnwatchedComputerGame(CourtWork& w) {
  const Game& g = w.game;
  // All three conditions are needed: one side with a coach type other than "C", or the viewing
  // preference switched on, is enough to draw the court.
  if (g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && Setup(w.session).ViewComputerGames == 0) {
    w.scene.Redraw = CourtRedraw::NotShown;
    return CourtStepExit::Stop();
  }
  return CourtStepExit::Next();
}

CourtStepExit SetDefendingSide(CourtWork& w) {
  // A defending side that is missing or equal to the offence is replaced in the copy: offence 1
  // with defence 1 or 0 becomes defence 2. The matchups are read after this, so that they come
  // from the corrected side.
  if (w.DefenseSide == w.OffenseSide || w.DefenseSide < 1 || w.DefenseSide > 2) w.DefenseSide = OtherSide(w.OffenseSide);
  w.Matchups = w.game.Side(w.DefenseSide).CurrentMatchups;
  return CourtStepExit::Next();
}

CourtStepExit FillShotKindGaps(CourtWork& w) {
  const auto side = static_cast<std::size_t>(w.OffenseSide);
  for (int p = 1; p <= 5; ++p) {
    const int slot = w.OffenseSlot(p);
    // An empty lineup place gives slot 0 and is passed over; the upper bound protects the per-slot
    // arrays.
    if (slot < 1 || slot >= kGameSlots) continue;
    const auto k = static_cast<std::size_t>(slot);
    // Both are references: the fill lives in the display state and outlasts the redraw, while the
    // kind belongs to this redraw's copy. Since a number is drawn only when the fill is 0, a
    // player without a shot kind keeps the same one from redraw to redraw instead of changing his
    // set spot each time.
    std::int16_t& fill = w.state.ShotKindFills[side][k];
    std::int16_t& kind = w.ShotKinds[side][k];
    if (kind != 0) {
      fill = 0;  // the game set one of its own
      continue;
    }
    // Outside or three, never inside; kept until the game gives him a shot kind.
    if (fill == 0) fill = static_cast<std::int16_t>(1 + w.random.RandomNumber(2));
    kind = fill;
  }
  return CourtStepExit::Next();
}

CourtStepExit SetIconStyle(CourtWork& w) {
  w.values.CourtIconStyle = static_cast<std::int16_t>(w.IconStyleSetting());
  return CourtStepExit::Next();
}

namespace {

// The team's display font: the stored name, or "Arial" where the window system has none of
// that name (the league's game plans are left as they are).
std::string TeamFontName(const CourtWork& w, int side) {
  const int team = w.session.SideTeams[static_cast<std::size_t>(side)];
  const auto& plans = w.session.league.GamePlans;
  // Tested before the cast to an unsigned index, where a negative team number would turn into a
  // huge one.
  if (team < 0 || static_cast<std::size_t>(team) >= plans.size()) return kDefaultTeamFont;
  std::string name = Trim(plans[static_cast<std::size_t>(team)].FontName);
  if (team < 1 || team > 720) return name;
  if (name.empty() || (w.sizes.AcceptsFont && !w.sizes.AcceptsFont(name))) return kDefaultTeamFont;
  return name;
}

}  // namespace

CourtStepExit SetTeamFonts(CourtWork& w) {
  for (int side = 1; side <= 2; ++side) w.TeamFonts[static_cast<std::size_t>(side)] = TeamFontName(w, side);
  return CourtStepExit::Next();
}

CourtStepExit SkipCourtLayoutOnce(CourtWork& w) {
  if (w.values.SkipCourtLayoutOnce != 1) return CourtStepExit::Next();
  // Cleared as it is used, so exactly one redraw is left out. A redraw that an earlier step stops
  // does not reach this line and leaves the flag set for the next one.
  w.values.SkipCourtLayoutOnce = 0;
  w.scene.Redraw = CourtRedraw::Unchanged;
  return CourtStepExit::Stop();
}

CourtStepExit MeasureCourt(CourtWork& w) {
  // The designed values of the screen's controls.
  for (int k = 1; k < kCourtMarkers; ++k) {
    w.scene.OlabShape[static_cast<std::size_t>(k)].BorderWidth = w.sizes.OffenseShapeBorderWidth;
    w.scene.DlabShape[static_cast<std::size_t>(k)].BorderWidth = w.sizes.DefenseShapeBorderWidth;
    w.scene.OStatLabel[static_cast<std::size_t>(k)].Width = w.sizes.NameLabelWidth;
    w.scene.OStatLabel[static_cast<std::size_t>(k)].Height = w.sizes.NameLabelHeight;
    w.scene.DStatLabel[static_cast<std::size_t>(k)].Width = w.sizes.NameLabelWidth;
    w.scene.DStatLabel[static_cast<std::size_t>(k)].Height = w.sizes.NameLabelHeight;
  }
  for (int k = 1; k < kCourtPhotos; ++k)
    w.scene.PlayerImage[static_cast<std::size_t>(k)].Height = w.sizes.PhotoHeights[static_cast<std::size_t>(k)];
  w.scene.ZoBall.Width = w.sizes.BallWidth;

  CourtGeometry& c = w.values.Geometry;
  const double W = w.sizes.CourtPictureWidth;
  const double H = w.sizes.CourtPictureHeight;
  c.CourtPictureWidth = w.sizes.CourtPictureWidth;
  c.CourtPictureHeight = w.sizes.CourtPictureHeight;
  c.CourtHalfWidth = StoreRounded<std::int16_t>(W / 2);
  // As the previous redraw sized the labels (this one sizes them later).
  c.CourtLabelHeight = Saturate<std::int16_t>(w.scene.Olab[1].Height);
  c.CourtLabelWidth = Saturate<std::int16_t>(w.scene.Olab[1].Width);
  // Landmarks scale with the picture and mirror each other around its middle, left and right units
  // adding up to 106. A picture 10600 wide puts the baselines at 600 and 10000 and the baskets at
  // 1000 and 9600.
  c.CourtLeftBaselineX = Twips(6.0 / 106 * W);
  c.CourtRightBaselineX = Twips(100.0 / 106 * W);
  c.CourtLeftBasketX = Twips(10.0 / 106 * W);
  c.CourtRightBasketX = Twips(96.0 / 106 * W);
  c.CourtLeftFreeThrowX = Twips(25.0 / 106 * W);
  c.CourtRightFreeThrowX = Twips(81.0 / 106 * W);
  c.CourtCentreX = Twips(W / 2);
  c.CourtCentreY = Twips(H / 2);
  // Measured from the centre line already rounded, 6 units to each side: a picture 5600 high has
  // its centre at 2800 and the lane from 2200 to 3400.
  c.CourtLaneTopY = Twips(c.CourtCentreY - 6.0 / 56 * H);
  c.CourtLaneBottomY = Twips(c.CourtCentreY + 6.0 / 56 * H);
  c.CourtLeftArcTopX = Twips(36.0 / 106 * W);
  c.CourtRightArcTopX = Twips(70.0 / 106 * W);
  c.CourtCornerBottomY = Twips(51.5 / 56 * H);
  return CourtStepExit::Next();
}

CourtStepExit RequestCourtLayout(CourtWork& w) {
  // Only raises the request; the redraw goes on with the sizes it was given.
  if (w.sizes.ScreenFontSize == 0) w.scene.CourtLayoutRequested = true;
  return CourtStepExit::Next();
}

CourtStepExit SizePhotoFrames(CourtWork& w) {
  const double aspect = w.session.league.PhotoAspectRatio;
  // Written as a negated test so that a NaN is turned away too, along with zero and negative
  // values, before the division below.
  if (!(aspect > 0)) return CourtStepExit::Next();  // no proportions: the frames keep their widths
  for (int k = 1; k < kCourtPhotos; ++k) {
    CourtPhoto& photo = w.scene.PlayerImage[static_cast<std::size_t>(k)];
    // The proportion is height over width: a frame 1500 high at 1.25 becomes 1200 wide. The
    // heights come from MeasureCourt, which has to run first.
    photo.Width = Twips(photo.Height / aspect);
  }
  return CourtStepExit::Next();
}

CourtStepExit DecideStandardSet(CourtWork& w) {
  const Game& g = w.game;
  const GameCode& state = g.GameState;
  const SettingsRecord& setup = Setup(w.session);
  std::int16_t& standard = w.values.StandardSetDisplay;
  // Starts from 0 on every redraw because the value lives on in the display state. The tests below
  // mostly raise it to 1; the full-court inbounds play at the end is the one that takes it back.
  standard = 0;
  if (state == "FASTBREAK") {
    // A fast break places the ball at once and skips the tests that could ask for the standard
    // set.
    PlaceBall(w);
  } else if (!state.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT", "SHOOT1"})) {
    if (state.IsOneOf({"TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE", "DEADBALL-DEFENSE",
                       "DEADBALL-OFFENSE", "DEFENSE"}))
      standard = 1;
    if (state == "OFFREB" && setup.LockPlayerDisplays == 1) standard = 1;
    // Half court only: the locked display, a move-up flag of either side, an early inbound spot or
    // a jump ball each suffice alone.
    if (w.CourtSize == 0) {
      if (setup.LockPlayerDisplays == 1) standard = 1;
      if (g.MoveUpFlags[0] == 1 || g.MoveUpFlags[1] == 1) standard = 1;
      if (g.InboundSpot >= 1) {
        // Spots 1 to 3 always give the standard set, later ones only against pressure 2 or 4. Spot
        // 5 with pressure 4 gives 1; spot 5 with pressure 3 leaves the value as the other tests
        // set it.
        if (g.InboundSpot <= 3) standard = 1;
        const int pressure = g.Side(w.DefenseSide).DefensePressures;
        if ((pressure == 4 || pressure == 2) && g.InboundSpot >= 4) standard = 1;
      }
      if (state.starts_with("JUMP")) standard = 1;
    }
  }
  // Must come after the general tests, since it overrules them: in "DEFENSE" with inbound spot 2
  // the value is already 1, and an inbounds play of 1 sets it back to 0.
  if (w.CourtSize == 1) {
    if (state == "DEFENSE" && g.InboundSpot > 0 && g.Play.InboundsPlay == 0) standard = 1;
    // The inbounds formation takes over.
    if (g.InboundSpot >= 1 && g.Play.InboundsPlay == 1) standard = 0;
  }
  return CourtStepExit::Next();
}

CourtStepExit SetBallRadius(CourtWork& w) {
  // Uses the width MeasureCourt put on the ball, so it has to follow that step; the designed 120
  // gives a radius of 60.
  w.values.Geometry.BallRadius = StoreRounded<std::int16_t>(w.scene.ZoBall.Width / 2.0);
  return CourtStepExit::Next();
}

CourtStepExit HideFastbreakLabel(CourtWork& w) {
  w.scene.FastbreakLabelVisible = false;
  // On the full court both sets of marker labels start hidden, because the scene still holds the
  // visibility of the last redraw. The half court leaves them as they are here.
  if (w.CourtSize == 1)
    for (int k = 1; k < kCourtMarkers; ++k) {
      w.scene.Olab[static_cast<std::size_t>(k)].Visible = false;
      w.scene.Dlab[static_cast<std::size_t>(k)].Visible = false;
    }
  return CourtStepExit::Next();
}

CourtStepExit JumpBallOnFullCourt(CourtWork& w) {
  // Every state that begins with "JUMP" goes straight to the full-court ball step, and the steps
  // numbered in between do not run. That step must keep a higher number than this one, or
  // RunCourtSteps would end the redraw here.
  if (w.CourtSize == 1 && w.game.GameState.starts_with("JUMP"))
    return CourtStepExit::JumpTo(static_cast<int>(CourtStep::FullCourtBall));
  return CourtStepExit::Next();
}

}  // namespace zo
