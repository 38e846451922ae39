#include "session/Game.h"

#include "data/RecordFile.h"

namespace zo {

bool TeamGameLine::operator==(const TeamGameLine& other) const {
  return EncodeRecord(static_cast<const StatLine&>(*this)) == EncodeRecord(static_cast<const StatLine&>(other));
}

void GameEventRecord::Clear() {
  Period = 0;
  for (std::string* text : {&ClockText, &TeamAbbreviation, &PlayerName, &PlayKind, &EventCode, &ScoreText, &Detail})
    text->clear();
}

}  // namespace zo
