#pragma once
// The stages of the assist-pass narration (DescribeAssistPass), shared by its files: the
// half-court lead-in to the passer, the passer's drive, the pass and the catch, and the
// closing remarks. Only the assist-pass narration includes this.
#include "narration/NarrationContext.h"

namespace zo {

// What one telling of an assisted pass keeps while it runs.
struct AssistPassCall {
  explicit AssistPassCall(Session& s) : n(s) {}

  NarrationContext n;
  // The passer as some lines call him: his display name, now and then his full name. It
  // views AssisterName or his record, and is used before a lob line names him afresh.
  NamePiece PasserCallName;
  // The shooter the same way (formed with the pass, stage 3b).
  NamePiece ShooterCallName;
  int BadPassMark = 0;     // the pass was told as bad and the shooter still caught it
  int PassDeflected = 0;   // the inside pass is tipped by a defender

  Game& g() { return n.g; }
  PlayState& p() { return n.play; }
  int PasserSlot() const { return n.play.AssisterSlot; }
  const PlayerRecord& Passer() { return n.Player(n.g.OffenseSide, n.play.AssisterSlot); }
  const PlayerRecord& ShooterRecord() { return n.Player(n.g.OffenseSide, n.play.BallHandlerSlot); }
  // The court position of the passer on the offense's court (0 when he is not on it).
  int PasserCourtPosition();
  // Where a player's shot option is, as words.
  const std::string& LocationWords(int slot);
  // The ball goes to `position` after line `count` (entry count + 1).
  void BallNext(int position);
  // The text of the line before the current one ("" before line 1).
  const std::string& LineBefore();
  // The point guard (court position 1) by his name, now and then his first name (a draw).
  std::string_view PointGuardName();
  // A name the way the two call names are formed: the display name, or one time in 15 the
  // full name when it is short enough (the draw is made first).
  NamePiece CallName(std::string_view displayName, const PlayerRecord& record);
};

// The half-court lead-in to the passer. Returns false when it ends the telling.
bool DescribeLeadIn(AssistPassCall& c);
// The passer's drive and the help defender who cuts him off.
void DescribePasserDrive(AssistPassCall& c);
// The shooter's name and location words, and the pass to him.
void DescribePassToShooterLine(AssistPassCall& c);
// The heave, the opening line, the great pass, the bobbled catch and the clutch remark.
void DescribeClosingRemarks(AssistPassCall& c);

}  // namespace zo
