/*
 * Carries the narration of one play from the host to the client: its text lines, sound and
 * animation cues, speech, and the players and positions involved. SendPlayByPlay trims the host's
 * line count, has PlayByPlayOf copy the game into a record and sends the packed frame over the
 * link. On the other side ValidPlayByPlay checks the sides, slots and positions, and
 * ReceivePlayByPlay replaces the client's line buffer and play state with the record. Positions
 * are turned into players through each copy's own line-up. The two copying functions mirror each
 * other field by field, including which arrays start at 0 and which at 1.
 */
#include "net/PlayByPlay.h"

#include <algorithm>

#include "data/NumText.h"
#include "narration/Presentation.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "net/ScoringEntry.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

const FrameKind& Kind() { return *FindFrameKind("PLAYBYPLAY"); }

std::size_t At(int n) { return static_cast<std::size_t>(n); }

std::string YesNo(bool on) { return on ? "Y" : "N"; }

// The sound and crowd entries and the animation entries travel whatever the line count.
constexpr int kSoundEntries = 100;
constexpr int kAnimationEntries = 90;
constexpr int kCourtSpotEntries = 30;

// Gives each side a block of six entries, with positions counted from 1: side 1 uses 7 to 11 and
// side 2 uses 13 to 17. Sender and receiver both index court spots and matchups through this
// function, so the formula cannot change on one side alone.
int CourtSpotEntry(int side, int position) { return side * 6 + position; }

}  // namespace

bool ScoringResult(std::string_view resultCode) {
  // Any code that begins with G counts, but FTG has to match in full. The sender uses this to
  // decide whether to attach a scoring entry and the receiver to decide whether to log one, so
  // both must agree on it.
  return resultCode.starts_with("G") || resultCode == "FTG";
}

PlayByPlayRecord PlayByPlayOf(const Session& s) {
  const Game& g = s.game;
  const PlayState& p = g.Play;
  const PlayByPlayBuffer& lines = g.Lines;
  PlayByPlayRecord r;
  // The count is limited only for the record; the buffer itself is left alone here, which is why
  // SendPlayByPlay calls CutPlayByPlay first.
  const int count = std::clamp<int>(lines.PlayByPlayLineCount, 0, kPlayByPlayLines);
  r.LineCount = Byte(count);
  for (int n = 1; n <= count; ++n) {
    r.Lines[At(n - 1)] = lines.Text(n);
    r.LineEventCodes[At(n)] = Byte(lines.LineEventCodes[At(n)]);
    r.LineSides[At(n - 1)] = Byte(lines.LineSides[At(n)]);
    r.BallPositions[At(n - 1)] = Byte(lines.BallPosition(n));
    r.TeamSoundSides[At(n)] = Byte(lines.PlayByPlayTeamSoundSides[At(n)]);
    r.SpeechLines[At(n)] = lines.PlayByPlaySpeechLines[At(n)];
    r.SpeechCodes[At(n)] = lines.PlayByPlaySpeechCodes[At(n)];
  }
  for (int n = 1; n <= kSoundEntries; ++n) {
    r.LineSoundCodes[At(n)] = Byte(lines.LineSoundCodes[At(n)]);
    r.LineCrowdReactions[At(n)] = Byte(lines.LineCrowdReactions[At(n)]);
    r.LineCrowdVolumes[At(n)] = lines.LineCrowdVolumes[At(n)];
  }
  for (int n = 1; n <= kAnimationEntries; ++n) {
    r.AnimationCodes[At(n)] = Byte(lines.PlayByPlayAnimationCodes[At(n)]);
    // The names differ between buffer and record: cut lines travel as LinePassTargets and drive
    // lines as LineLayupFlags. The receiver maps them back the same way.
    r.LinePassTargets[At(n)] = Byte(lines.PlayByPlayCutLines[At(n)]);
    r.LineLayupFlags[At(n)] = Byte(lines.PlayByPlayDriveLines[At(n)]);
  }
  r.StoppageTitle = p.StoppageTitle;
  r.ShownLineCount = Byte(g.ShownLineCount);
  for (int k = 1; k <= 5; ++k) {
    r.OffenseCellColumns[At(k - 1)] = Byte(g.OffenseCellColumns[At(k)]);
    r.OffenseCellRows[At(k - 1)] = Byte(g.OffenseCellRows[At(k)]);
  }
  r.NarratedPlayState = g.ShownPlayState.str();
  // The first pass position has a second use on the client, which looks up the player who began
  // the play from it.
  r.PasserPosition = Byte(p.PassAnimationPositions[0]);
  r.ReceiverPosition = Byte(p.PassAnimationPositions[1]);
  r.ScoreSpeech = g.ScoreSpeech;
  r.AssistSpeech = g.AssistSpeech;
  r.FoulSpeech = g.FoulSpeech;
  r.PossessionSpeech = g.PossessionSpeech;
  r.PeriodEndSpeech = g.PeriodEndSpeech;
  r.SubstitutionSpeech = g.SubstitutionSpeech;
  r.DunkLine = Byte(p.Narration.DunkLineIndex);
  r.ResultCode = g.ResultCode.str();
  // For a result that is not a score the entry stays at its defaults, so an older basket is not
  // sent again with a miss.
  if (ScoringResult(g.ResultCode)) r.Scoring = LastScoringEntry(g);
  r.Inbound = InboundOf(g);
  r.DunkShot = YesNo(p.DunkShot);
  r.AirBall = Byte(p.AirBall);
  r.LayupNarrated = Byte(p.LayupNarrated);
  r.DriveCutOff = Byte(p.Narration.DriveCutOff);
  r.ShotBlocked = YesNo(p.ShotBlocked);
  // These are the sides kept for the narrated play, not the current g.OffenseSide and
  // g.DefenseSide. The client uses them to find the play's ball handler.
  r.PlayOffenseSide = Byte(p.PreviousOffenseSide);
  r.PlayDefenseSide = Byte(p.PreviousDefenseSide);
  r.TeamRebound = Byte(p.TeamRebound);
  r.StarPlayerSlot = Byte(p.StarPlayer[0]);
  r.StarPlayerSide = Byte(p.StarPlayer[1]);
  r.StarPlayerText = p.StarPlayerText;
  r.CourtFocus = Byte(g.CourtFocus[0]);
  r.JumpBallWinner = Byte(g.JumpBallWinner);
  r.TipReceiverPosition = Byte(g.TipReceiverPosition);
  r.JumpBallPlayers = {Byte(g.Side(1).JumpBallPlayers), Byte(g.Side(2).JumpBallPlayers)};
  r.TipTouchSide = Byte(g.TipTouchSide);
  r.TipTouchPosition = Byte(g.TipTouchPosition);
  r.BankShotNarrated = Byte(p.BankShotNarrated);
  r.ReboundCode = Byte(p.ReboundCode);
  r.BlockerPosition = Byte(p.BlockerPosition);
  r.CutOffDefenderPosition = Byte(p.Narration.CutOffDefenderPosition);
  r.EjectedPlayerSlot = Byte(p.EjectedPlayerSlot);
  r.EjectedPlayerSide = Byte(p.EjectedPlayerSide);
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      // The court spot belongs to a player and needs a slot from 1 to 30; without one the entry
      // keeps its default. The matchup belongs to the position and is copied even when the
      // position is empty.
      const int slot = OnCourt(s, side, k);
      if (slot >= 1 && slot <= 30) r.CourtSpots[At(CourtSpotEntry(side, k))] = g.Player(side, slot).CourtSpots;
      r.CurrentMatchups[At(CourtSpotEntry(side, k))] = g.Side(side).CurrentMatchups[At(k)];
    }
  for (int k = 1; k <= 5; ++k) {
    // Shot spots follow the current offense, unlike the play's sides above, and sit at elements 1
    // to 5.
    const int slot = OnCourt(s, g.OffenseSide, k);
    if (slot >= 1 && slot <= 30) r.ShotSpots[At(k)] = g.Player(g.OffenseSide, slot).ShotSpots;
  }
  r.FoulerPosition = Byte(p.FoulerPosition);
  r.MatchupDefenderPosition = Byte(p.MatchupDefenderPosition);
  r.DeflectorPosition = Byte(p.Narration.DeflectorPosition);
  r.DeflectorSide = Byte(p.Narration.DeflectorSide);
  r.BallBringerPosition = Byte(p.BallBringerPosition);
  r.TimeoutSide = Byte(g.TimeoutSide);
  r.BallHandlerName = p.BallHandlerName;
  r.RebounderName = p.RebounderName;
  r.StealerName = p.StealerName;
  r.AssisterName = p.AssisterName;
  r.BlockerName = p.BlockerName;
  r.ShotLocationText = p.ShotLocationText;
  r.FreeThrowText = g.FreeThrowText;
  r.ShotTypeText = p.ShotTypeText;
  r.AssistedShot = YesNo(p.AssistedShot);
  r.BallHandlerPosition = p.BallHandlerPosition;
  r.PassOrigin = Byte(p.PassOrigin[0]);
  r.PlayOptionHandler = Byte(p.PlayOptionHandler);
  r.PlayOptionPartner = Byte(p.PlayOptionPartner);
  r.RebounderPosition = Byte(p.RebounderPosition);
  r.ShotAlreadyNarrated = Byte(p.ShotAlreadyNarrated);
  r.ShotStuck = Byte(p.ShotStuck);
  r.PutBackResult = p.PutBackResult.str();
  r.RebounderSide = Byte(p.RebounderSide);
  r.PutBackLine = Byte(p.PutBackLine);
  r.PutBackShooterPosition = Byte(p.PutBackShooterPosition);
  r.FinishedPlayKind = p.ShownPlayKind.str();
  r.BlockerSlot = Byte(p.BlockerSlot);
  r.StealerSlot = Byte(p.StealerSlot);
  return r;
}

// Works on a read-only session: building a frame neither trims the buffer nor sends anything.
std::string PlayByPlayFrame(const Session& s) { return BuildFrame(Kind(), PayloadImage(Kind(), PlayByPlayOf(s))); }

void CutPlayByPlay(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  // Changes the host's own buffer, so that the host does not keep lines beyond those the client
  // receives.
  if (lines.PlayByPlayLineCount > kPlayByPlayLines) lines.PlayByPlayLineCount = kPlayByPlayLines;
}

void SendPlayByPlay(Session& s, HeadToHead& link) {
  // Must run before the frame is built, so that the host's count and the one in the message are
  // the same.
  CutPlayByPlay(s);
  link.Send(PlayByPlayFrame(s));
}

bool ValidPlayByPlay(std::string_view payload) {
  // Only decodes and compares; the game is not touched. The line count and the timeout side are
  // not tested because ReceivePlayByPlay brings both into range itself.
  const PlayByPlayRecord r = PayloadRecord<PlayByPlayRecord>(Kind(), payload);
  // The three limits have no lower bound because the values they test are unsigned bytes. 0 passes
  // everywhere and stands for nobody or nothing, as in a play without a block.
  const auto side = [](int v) { return v <= 2; };
  const auto slot = [](int v) { return v <= 30; };
  const auto position = [](int v) { return v <= 5; };
  // (The rebounder's side is only compared: the engine marks a team rebound with 99 there.)
  for (std::uint8_t v : {r.Scoring.ScorerSide, r.StarPlayerSide, r.EjectedPlayerSide, r.DeflectorSide, r.TipTouchSide,
                         r.JumpBallWinner, r.PlayOffenseSide, r.PlayDefenseSide})
    if (!side(v)) return false;
  for (std::uint8_t v : {r.Scoring.ScorerSlot, r.StarPlayerSlot, r.EjectedPlayerSlot, r.BlockerSlot, r.StealerSlot,
                         r.JumpBallPlayers[0], r.JumpBallPlayers[1]})
    if (!slot(v)) return false;
  for (std::uint8_t v : {r.BallHandlerPosition, r.PasserPosition, r.ReceiverPosition, r.BlockerPosition,
                         r.FoulerPosition, r.RebounderPosition, r.Inbound.InbounderPosition, r.Inbound.InboundReceiverPosition,
                         r.MatchupDefenderPosition, r.DeflectorPosition, r.CutOffDefenderPosition, r.TipTouchPosition,
                         r.TipReceiverPosition, r.BallBringerPosition, r.PassOrigin, r.PlayOptionHandler,
                         r.PlayOptionPartner, r.PutBackShooterPosition})
    if (!position(v)) return false;
  // Matchups are signed 16-bit values, so -1 has to be ruled out explicitly. The whole array is
  // checked, including entries that CourtSpotEntry does not reach for sides 1 and 2.
  return std::all_of(r.CurrentMatchups.begin(), r.CurrentMatchups.end(), [](std::int16_t v) { return v >= 0 && v <= 5; });
}

void ReceivePlayByPlay(Session& s, std::string_view payload) {
  // Expects a payload that ValidPlayByPlay accepts; most values are stored without another check.
  const PlayByPlayRecord r = PayloadRecord<PlayByPlayRecord>(Kind(), payload);
  Game& g = s.game;
  PlayState& p = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  lines.ClearLines();
  lines.ClearSounds();
  lines.ClearAnimationCues();
  PresenterOf(s).HideResultPopup();

  p.ShotAlreadyNarrated = r.ShotAlreadyNarrated;
  p.ShotStuck = r.ShotStuck;
  p.PutBackResult = Trim(r.PutBackResult);
  p.RebounderSide = r.RebounderSide;
  // Reads entries 7 to 11 for side 1 and 13 to 17 for side 2, into positions 1 to 5 of each side.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) g.Side(side).CurrentMatchups[At(k)] = r.CurrentMatchups[At(CourtSpotEntry(side, k))];
  p.PutBackLine = r.PutBackLine;
  p.PutBackShooterPosition = r.PutBackShooterPosition;
  p.RebounderPosition = r.RebounderPosition;
  p.ShownPlayKind = Trim(r.FinishedPlayKind);

  // The count arrives as a byte and could be as high as 255; the limit keeps the loop inside the
  // arrays.
  const int count = std::min<int>(r.LineCount, kPlayByPlayLines);
  for (int n = 1; n <= count; ++n) {
    // Only trailing blanks are removed here, so an indented line keeps its indent. The speech text
    // and the names are trimmed at both ends.
    lines.OpenLine(RTrim(r.Lines[At(n - 1)]));
    lines.LineEventCodes[At(n)] = r.LineEventCodes[At(n)];
    lines.LineSides[At(n)] = r.LineSides[At(n - 1)];
    lines.BallPosition(n) = r.BallPositions[At(n - 1)];
    lines.PlayByPlayTeamSoundSides[At(n)] = r.TeamSoundSides[At(n)];
    lines.PlayByPlaySpeechLines[At(n)] = Trim(r.SpeechLines[At(n)]);
    lines.PlayByPlaySpeechCodes[At(n)] = r.SpeechCodes[At(n)];
  }

  for (int k = 1; k <= 5; ++k) {
    g.OffenseCellColumns[At(k)] = r.OffenseCellColumns[At(k - 1)];
    g.OffenseCellRows[At(k)] = r.OffenseCellRows[At(k - 1)];
  }
  // Anything but Y, a blank field included, reads as false.
  p.AssistedShot = Trim(r.AssistedShot) == "Y";
  p.StoppageTitle = RTrim(r.StoppageTitle);
  p.ShotLocationText = Trim(r.ShotLocationText);
  g.FreeThrowText = Trim(r.FreeThrowText);
  p.ShotTypeText = Trim(r.ShotTypeText);
  p.BallHandlerPosition = r.BallHandlerPosition;
  StoreInbound(g, r.Inbound);

  p.BallHandlerName = Trim(r.BallHandlerName);
  p.RebounderName = Trim(r.RebounderName);
  p.StealerName = Trim(r.StealerName);
  p.AssisterName = Trim(r.AssisterName);
  p.BlockerName = Trim(r.BlockerName);

  g.ShownLineCount = r.ShownLineCount;
  g.ShownPlayState = RTrim(r.NarratedPlayState);
  p.PassAnimationPositions[0] = r.PasserPosition;
  // The sides and the player the play began with (the click to shoot names him), as the host
  // set them when it prepared the play, with his slot in this copy's line-up.
  p.PreviousOffenseSide = r.PlayOffenseSide;
  p.PreviousDefenseSide = r.PlayDefenseSide;
  const bool offense = r.PlayOffenseSide == 1 || r.PlayOffenseSide == 2;
  // A side outside 1 and 2 or a position of 0 gives slot 0 without asking the line-up. With
  // offense side 2 and passer position 3, the result is whoever this copy has at position 3 of
  // side 2.
  const int handlerSlot = offense && r.PasserPosition >= 1 ? OnCourt(s, r.PlayOffenseSide, r.PasserPosition) : 0;
  // The slot comes first and the position second; with no passer both are 0.
  p.PlayBallHandler = {static_cast<std::int16_t>(handlerSlot), r.PasserPosition};
  // The shooter the court's result caption names: the player at the handler's position of the
  // play's offense, as the host had him when it showed the play (the slot the last play box
  // left would name another player, of either team).
  p.BallHandlerSlot = static_cast<std::int16_t>(
      offense && r.BallHandlerPosition >= 1 ? OnCourt(s, r.PlayOffenseSide, r.BallHandlerPosition) : 0);
  for (int n = 1; n <= kSoundEntries; ++n) {
    // All 100 entries are overwritten, so sounds beyond the last text line arrive too and nothing
    // of the previous play remains.
    lines.LineSoundCodes[At(n)] = r.LineSoundCodes[At(n)];
    lines.LineCrowdReactions[At(n)] = r.LineCrowdReactions[At(n)];
    lines.LineCrowdVolumes[At(n)] = r.LineCrowdVolumes[At(n)];
  }

  p.StarPlayer = {r.StarPlayerSlot, r.StarPlayerSide};
  p.StarPlayerText = Trim(r.StarPlayerText);
  g.CourtFocus[0] = r.CourtFocus;
  g.JumpBallWinner = r.JumpBallWinner;
  g.TipReceiverPosition = r.TipReceiverPosition;
  g.Side(1).JumpBallPlayers = r.JumpBallPlayers[0];
  g.Side(2).JumpBallPlayers = r.JumpBallPlayers[1];
  g.TipTouchSide = r.TipTouchSide;
  g.TipTouchPosition = r.TipTouchPosition;
  p.BankShotNarrated = r.BankShotNarrated;
  p.ReboundCode = r.ReboundCode;
  p.BlockerPosition = r.BlockerPosition;
  p.Narration.CutOffDefenderPosition = r.CutOffDefenderPosition;
  for (int n = 1; n <= kAnimationEntries; ++n) {
    // These arrays use the same index on both sides, from 1 to 90, without the shift that the text
    // lines need.
    lines.PlayByPlayAnimationCodes[At(n)] = r.AnimationCodes[At(n)];
    lines.PlayByPlayCutLines[At(n)] = r.LinePassTargets[At(n)];
    lines.PlayByPlayDriveLines[At(n)] = r.LineLayupFlags[At(n)];
  }
  p.EjectedPlayerSlot = r.EjectedPlayerSlot;
  p.EjectedPlayerSide = r.EjectedPlayerSide;
  // Court spots and shot spots land on the players the client's own line-ups put there.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const int slot = OnCourt(s, side, k);
      // The highest entry for two sides is 17, well inside the limit of 30. An empty position is
      // skipped and its spot dropped.
      if (slot >= 1 && slot <= 30 && CourtSpotEntry(side, k) <= kCourtSpotEntries)
        g.Player(side, slot).CourtSpots = r.CourtSpots[At(CourtSpotEntry(side, k))];
    }

  p.PassAnimationPositions[1] = r.ReceiverPosition;
  p.FoulerPosition = r.FoulerPosition;
  p.MatchupDefenderPosition = r.MatchupDefenderPosition;
  p.Narration.DeflectorPosition = r.DeflectorPosition;
  p.Narration.DeflectorSide = r.DeflectorSide;
  p.BallBringerPosition = r.BallBringerPosition;
  // Any value other than 1 or 2 becomes side 1: 0 and 7 both give 1, and 2 stays 2. Later code can
  // therefore use the timeout side as an index.
  g.TimeoutSide = r.TimeoutSide < 1 || r.TimeoutSide > 2 ? 1 : r.TimeoutSide;

  // The side here is the client's own g.OffenseSide, not r.PlayOffenseSide. If it is not 1 or 2,
  // the shot spots are skipped and the rest of the play is still stored.
  if (g.OffenseSide == 1 || g.OffenseSide == 2)
    for (int k = 1; k <= 5; ++k) {
      const int slot = OnCourt(s, g.OffenseSide, k);
      if (slot >= 1 && slot <= 30) g.Player(g.OffenseSide, slot).ShotSpots = r.ShotSpots[At(k)];
    }

  p.Narration.DunkLineIndex = r.DunkLine;
  p.DunkShot = Trim(r.DunkShot) == "Y";
  p.AirBall = r.AirBall;
  p.LayupNarrated = r.LayupNarrated;
  p.Narration.DriveCutOff = r.DriveCutOff;
  p.TeamRebound = r.TeamRebound;
  p.ShotBlocked = Trim(r.ShotBlocked) == "Y";
  p.BlockerSlot = r.BlockerSlot;
  p.StealerSlot = r.StealerSlot;
  g.ScoreSpeech = Trim(r.ScoreSpeech);
  g.AssistSpeech = Trim(r.AssistSpeech);
  g.FoulSpeech = Trim(r.FoulSpeech);
  g.PossessionSpeech = Trim(r.PossessionSpeech);
  g.PeriodEndSpeech = Trim(r.PeriodEndSpeech);
  g.SubstitutionSpeech = Trim(r.SubstitutionSpeech);
  p.PassOrigin[0] = r.PassOrigin;
  p.PlayOptionHandler = r.PlayOptionHandler;
  p.PlayOptionPartner = r.PlayOptionPartner;
  // Stored before the scoring test below, which reads the trimmed code from the game and not the
  // padded text of the record.
  g.ResultCode = Trim(r.ResultCode);

  // The basket goes into the client's scoring log; the next update sets the count to the host's.
  if (ScoringResult(g.ResultCode) && g.ScoringLogCount < kScoringLogEntries) {
    ++g.ScoringLogCount;
    // The log counts from 1, so entry n needs n + 1 elements. If the count goes from 4 to 5 and
    // the vector holds 5 elements, it grows to 6 and the basket goes to index 5.
    if (g.ScoringLog.size() <= static_cast<std::size_t>(g.ScoringLogCount))
      g.ScoringLog.resize(static_cast<std::size_t>(g.ScoringLogCount) + 1);
    g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)] = ScoringEntryOf(r.Scoring);
  }
}

}  // namespace zo::net
