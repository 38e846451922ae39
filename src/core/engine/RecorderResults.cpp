// The result statistics: one branch by result code.
#include <array>
#include <string_view>

#include "session/Session.h"
#include "engine/RecorderStages.h"

namespace zo {

namespace {

struct ResultBranch {
  std::string_view code;
  RecorderStageFn branch;
};

// The most frequent codes come first: the look-up runs every play and stops at its code.
constexpr std::array<ResultBranch, 22> kResultBranches = {{
    {"G", &RecordMadeBasket},
    {"M", &RecordMissedTwo},
    {"FTG", &RecordFreeThrow},
    {"FTM", &RecordFreeThrow},
    {"M3", &RecordMissedThree},
    {"G3", &RecordMadeBasket},
    {"TO", &RecordTurnover},
    {"ST", &RecordTurnover},
    {"MF", &RecordShotWithFoul},
    {"GF", &RecordShotWithFoul},
    {"M3F", &RecordShotWithFoul},
    {"G3F", &RecordShotWithFoul},
    {"OF", &RecordTurnover},
    // The fouls without a shot, the dead balls and the held ball.
    {"F0", &RecordFoulOrDeadBallResult},
    {"F1", &RecordFoulOrDeadBallResult},
    {"F2", &RecordFoulOrDeadBallResult},
    {"F1-1", &RecordFoulOrDeadBallResult},
    {"F3-2", &RecordFoulOrDeadBallResult},
    {"OB", &RecordFoulOrDeadBallResult},
    {"NOSHOT", &RecordFoulOrDeadBallResult},
    {"SHOTCLOCK", &RecordFoulOrDeadBallResult},
    {"HOLD BALL", &RecordFoulOrDeadBallResult},
}};

}  // namespace

RecorderStageFn ResultBranchFor(std::string_view code) {
  if (code.empty()) return nullptr;
  // Most codes are one or two letters and many share a length: the first letter is looked at
  // before the rest, and the rest a letter at a time (a few letters: no call to compare them;
  // this runs every play).
  for (const ResultBranch& row : kResultBranches) {
    if (row.code.size() != code.size() || row.code[0] != code[0]) continue;
    std::size_t i = 1;
    while (i < code.size() && row.code[i] == code[i]) ++i;
    if (i == code.size()) return row.branch;
  }
  return nullptr;
}

StageExit RecordResultBranches(Session& s) {
  const RecorderStageFn branch = ResultBranchFor(s.game.ResultCode.view());
  return branch != nullptr ? branch(s) : StageExit::Next();
}

}  // namespace zo
