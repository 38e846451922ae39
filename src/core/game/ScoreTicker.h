#pragma once
// The "Ticker" tab of the game screen: the day's other league games, each as it stood at the
// same step of its own play (in progress), final once this game has caught up with its last
// record, or still to come from the schedule. Rebuilt from the league's ticker file at every
// call; positions are twips inside the ticker area.
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

struct Session;
struct TickerRecord;

inline constexpr long long kTickerRecordLimit = 34000;  // a longer file is emptied

struct TickerLine {
  std::string Caption;
  std::int32_t ForeColor = 0, BackColor = 0;  // 24-bit RGB, red in the low byte
  bool Centred = false;
  bool Bold = false;
  int Top = 0;
};

struct ScoreTickerView {
  bool Shown = false;  // the ticker area is shown (the option is on in a league game)
  bool Drawn = false;  // the list was rebuilt (the "Ticker" tab is showing)
  bool Emptied = false;  // the file held more records than kept and was emptied
  std::vector<TickerLine> Lines;
};

struct ScoreTickerArea {
  int TabShown = 0;           // the information panel's tab, 4 = "Ticker"
  int LineHeight = 240;       // H: the height of a line
  int ScrollValue = 0;        // V
  std::int32_t BackColor = 0xFFFFFF;  // the area's own colour (the note lines)
};

// The clock of a game in progress, from tenths of a second left: "5:42", ":07", "1:05.3".
std::string TickerClockText(int tenths, bool displayTenths);

// The list from records already read (the current game's teams, date and sequence from the
// session).
ScoreTickerView BuildScoreTicker(const Session& s, const ScoreTickerArea& area, const std::vector<TickerRecord>& records);
// Reads the league's ticker file once (emptying it when it holds more than kTickerRecordLimit
// records) and builds the list. Nothing is read unless the tab is showing in a league game
// with the ticker on.
ScoreTickerView DisplayScoreTicker(const Session& s, const ScoreTickerArea& area);

}  // namespace zo
