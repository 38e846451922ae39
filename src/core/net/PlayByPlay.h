#pragma once
// PLAYBYPLAY: every shown play's narration lines and all the presentation reads of it (sounds,
// the crowd, speech, the court animation's marks, the play's players), sent by the host as it
// begins to show the play. The client stores it, answers "CLIENT-RECEIVED-PBP" at once, shows
// the play with the ordinary presentation and answers "CLIENT-VIEWED-PBP" after its last line;
// the host shows the play meanwhile and goes on only after the second answer, so both screens
// stay in step. The host's waits are bounded (see narration/Presentation.h): a client that stops
// answering holds a play up for a while, never for good.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/Inbound.h"
#include "net/ScoringEntry.h"

namespace zo {
struct Session;
}

namespace zo::net {

class HeadToHead;

// The lines a play carries; a longer play is cut to these on both programs.
inline constexpr int kPlayByPlayLines = 30;

// The record: 7943 bytes of the 10000-byte payload. Per-line arrays are indexed by the line
// number; their entry 0 is never filled.
struct PlayByPlayRecord {
  static constexpr std::size_t kFileLength = 10000;
  std::uint8_t LineCount = 0;
  std::array<std::string, kPlayByPlayLines> Lines{};  // lines 1..30 at [n - 1]
  std::array<std::uint8_t, 31> LineEventCodes{};
  std::string StoppageTitle;
  std::array<std::uint8_t, kPlayByPlayLines> LineSides{};      // line n at [n - 1]
  std::array<std::uint8_t, kPlayByPlayLines> BallPositions{};  // line n at [n - 1]
  std::uint8_t ShownLineCount = 0;
  std::array<std::uint8_t, 5> OffenseCellColumns{};  // positions 1..5
  std::array<std::uint8_t, 5> OffenseCellRows{};
  std::string NarratedPlayState;
  std::uint8_t PasserPosition = 0;
  std::array<std::uint8_t, 101> LineSoundCodes{};
  std::array<std::uint8_t, 101> LineCrowdReactions{};
  std::array<float, 101> LineCrowdVolumes{};
  std::string ScoreSpeech, AssistSpeech, FoulSpeech, PossessionSpeech, PeriodEndSpeech, SubstitutionSpeech;
  std::uint8_t DunkLine = 0;
  std::string ResultCode;
  // The basket of a made shot or free throw (its scoring-log entry), else zeros.
  ScoringEntryRecord Scoring;
  InboundRecord Inbound;
  std::string DunkShot;  // "Y" or "N"
  std::uint8_t AirBall = 0;
  std::uint8_t LayupNarrated = 0;
  std::uint8_t DriveCutOff = 0;
  std::string ShotBlocked;  // "Y" or "N"
  std::uint8_t PlayOffenseSide = 0;
  std::uint8_t PlayDefenseSide = 0;
  std::uint8_t TeamRebound = 0;
  std::uint8_t StarPlayerSlot = 0;
  std::uint8_t StarPlayerSide = 0;
  std::string StarPlayerText;
  std::uint8_t CourtFocus = 0;
  std::uint8_t JumpBallWinner = 0;
  std::uint8_t TipReceiverPosition = 0;
  std::array<std::uint8_t, 2> JumpBallPlayers{};  // sides 1 and 2
  std::uint8_t TipTouchSide = 0;
  std::uint8_t TipTouchPosition = 0;
  std::uint8_t BankShotNarrated = 0;
  std::uint8_t ReboundCode = 0;
  std::uint8_t BlockerPosition = 0;
  std::uint8_t CutOffDefenderPosition = 0;
  std::array<std::uint8_t, 100> AnimationCodes{};
  std::array<std::uint8_t, 100> LinePassTargets{};
  std::array<std::uint8_t, 100> LineLayupFlags{};
  std::uint8_t EjectedPlayerSlot = 0;
  std::uint8_t EjectedPlayerSide = 0;
  std::array<std::int16_t, 31> CourtSpots{};  // [side * 6 + position]
  std::uint8_t ReceiverPosition = 0;
  std::uint8_t FoulerPosition = 0;
  std::uint8_t MatchupDefenderPosition = 0;
  std::string AnimationExitSide1, AnimationExitSide2;
  std::uint8_t DeflectorPosition = 0;
  std::uint8_t DeflectorSide = 0;
  std::uint8_t SecondaryPlayerPosition = 0;
  std::array<std::int16_t, 6> ShotSpots{};  // the offense's positions 1..5
  std::uint8_t BallBringerPosition = 0;
  std::uint8_t TimeoutSide = 0;
  std::string BallHandlerName, RebounderName, ReservedName, StealerName, AssisterName, BlockerName;
  std::array<std::uint8_t, 51> TeamSoundSides{};
  std::string ShotLocationText, FreeThrowText, ShotTypeText;
  std::array<std::string, 31> SpeechLines{};
  std::array<std::uint8_t, 31> SpeechCodes{};
  std::string AssistedShot;  // "Y" or "N"
  std::uint8_t BallHandlerPosition = 0;
  std::uint8_t PassOrigin = 0;
  std::uint8_t PlayOptionHandler = 0;
  std::uint8_t PlayOptionPartner = 0;
  std::uint8_t RebounderPosition = 0;
  std::uint8_t ShotAlreadyNarrated = 0;
  std::uint8_t ShotStuck = 0;
  std::string PutBackResult;
  std::uint8_t RebounderSide = 0;
  std::array<std::int16_t, 18> CurrentMatchups{};  // [side * 6 + position]
  std::uint8_t PutBackLine = 0;
  std::uint8_t PutBackShooterPosition = 0;
  std::string FinishedPlayKind;
  std::uint8_t BlockerSlot = 0;
  std::uint8_t StealerSlot = 0;

  template <class IO>
  void Fields(IO& io) {
    io("LineCount", LineCount);
    io.text("Lines", Lines, 70);
    io("LineEventCodes", LineEventCodes);
    io.text("StoppageTitle", StoppageTitle, 15);
    io("LineSides", LineSides);
    io("BallPositions", BallPositions);
    io("ShownLineCount", ShownLineCount);
    io("OffenseCellColumns", OffenseCellColumns);
    io("OffenseCellRows", OffenseCellRows);
    io.text("NarratedPlayState", NarratedPlayState, 20);
    io("PasserPosition", PasserPosition);
    io("LineSoundCodes", LineSoundCodes);
    io("LineCrowdReactions", LineCrowdReactions);
    io("LineCrowdVolumes", LineCrowdVolumes);
    io.text("ScoreSpeech", ScoreSpeech, 100);
    io.text("AssistSpeech", AssistSpeech, 100);
    io.text("FoulSpeech", FoulSpeech, 100);
    io.text("PossessionSpeech", PossessionSpeech, 100);
    io.text("PeriodEndSpeech", PeriodEndSpeech, 200);
    io.text("SubstitutionSpeech", SubstitutionSpeech, 1000);
    io("DunkLine", DunkLine);
    io.skip("Reserved1", 1);
    io.text("ResultCode", ResultCode, 5);
    io("Scoring", Scoring);
    io("Inbound", Inbound);
    io.text("DunkShot", DunkShot, 1);
    io("AirBall", AirBall);
    io.skip("Reserved2", 1);
    io("LayupNarrated", LayupNarrated);
    io("DriveCutOff", DriveCutOff);
    io.text("ShotBlocked", ShotBlocked, 1);
    io("PlayOffenseSide", PlayOffenseSide);
    io("PlayDefenseSide", PlayDefenseSide);
    io("TeamRebound", TeamRebound);
    io("StarPlayerSlot", StarPlayerSlot);
    io("StarPlayerSide", StarPlayerSide);
    io.text("StarPlayerText", StarPlayerText, 50);
    io("CourtFocus", CourtFocus);
    io("JumpBallWinner", JumpBallWinner);
    io("TipReceiverPosition", TipReceiverPosition);
    io.skip("Reserved3", 1);
    io("JumpBallPlayers", JumpBallPlayers);
    io("TipTouchSide", TipTouchSide);
    io("TipTouchPosition", TipTouchPosition);
    io("BankShotNarrated", BankShotNarrated);
    io("ReboundCode", ReboundCode);
    io("BlockerPosition", BlockerPosition);
    io("CutOffDefenderPosition", CutOffDefenderPosition);
    io.skip("Reserved4", 1);
    io("AnimationCodes", AnimationCodes);
    io("LinePassTargets", LinePassTargets);
    io("LineLayupFlags", LineLayupFlags);
    io("EjectedPlayerSlot", EjectedPlayerSlot);
    io("EjectedPlayerSide", EjectedPlayerSide);
    io("CourtSpots", CourtSpots);
    io("ReceiverPosition", ReceiverPosition);
    io("FoulerPosition", FoulerPosition);
    io("MatchupDefenderPosition", MatchupDefenderPosition);
    io.text("AnimationExitSide1", AnimationExitSide1, 1);
    io.text("AnimationExitSide2", AnimationExitSide2, 1);
    io("DeflectorPosition", DeflectorPosition);
    io("DeflectorSide", DeflectorSide);
    io("SecondaryPlayerPosition", SecondaryPlayerPosition);
    io("ShotSpots", ShotSpots);
    io("BallBringerPosition", BallBringerPosition);
    io("TimeoutSide", TimeoutSide);
    io.text("BallHandlerName", BallHandlerName, 25);
    io.text("RebounderName", RebounderName, 25);
    io.text("ReservedName", ReservedName, 25);
    io.text("StealerName", StealerName, 25);
    io.text("AssisterName", AssisterName, 25);
    io.text("BlockerName", BlockerName, 25);
    io("TeamSoundSides", TeamSoundSides);
    io.text("ShotLocationText", ShotLocationText, 80);
    io.text("FreeThrowText", FreeThrowText, 80);
    io.text("ShotTypeText", ShotTypeText, 80);
    io.text("SpeechLines", SpeechLines, 80);
    io("SpeechCodes", SpeechCodes);
    io.text("AssistedShot", AssistedShot, 1);
    io("BallHandlerPosition", BallHandlerPosition);
    io("PassOrigin", PassOrigin);
    io("PlayOptionHandler", PlayOptionHandler);
    io("PlayOptionPartner", PlayOptionPartner);
    io("RebounderPosition", RebounderPosition);
    io("ShotAlreadyNarrated", ShotAlreadyNarrated);
    io("ShotStuck", ShotStuck);
    io.text("PutBackResult", PutBackResult, 1);
    io("RebounderSide", RebounderSide);
    io("CurrentMatchups", CurrentMatchups);
    io("PutBackLine", PutBackLine);
    io("PutBackShooterPosition", PutBackShooterPosition);
    io.text("FinishedPlayKind", FinishedPlayKind, 15);
    io("BlockerSlot", BlockerSlot);
    io("StealerSlot", StealerSlot);
  }
};

// A made basket or made free throw: its scoring-log entry travels with the play.
bool ScoringResult(std::string_view resultCode);

// ---- the host ----
// The play being shown, as it travels. A value past its field travels at the field's limit.
PlayByPlayRecord PlayByPlayOf(const Session& s);
std::string PlayByPlayFrame(const Session& s);
// Cuts the play to the lines it carries (the host's own display then shows those too); and
// sends it so cut.
void CutPlayByPlay(Session& s);
void SendPlayByPlay(Session& s, HeadToHead& link);

// ---- the client ----
// Refused (the session ends) unless every side, roster slot and court position it carries can
// index the game's tables.
bool ValidPlayByPlay(std::string_view payload);
// Stores the play over the client's narration and presentation values and, for a basket, adds
// its entry to the scoring log (never past the log's 250 entries).
void ReceivePlayByPlay(Session& s, std::string_view payload);

}  // namespace zo::net
