#pragma once
// The news ticker: snapshots of league games in progress or finished (date, sequence, period,
// clock, teams, points and a 30-character news line), appended to the league file ZoTicker.
// During a game the snapshots collect in memory and reach the file once, at the game's end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

inline constexpr std::size_t kTickerRecordLength = 50;
inline constexpr const char* kTickerFile = "ZoTicker";
inline constexpr std::size_t kTickerTextLength = 30;

// One snapshot, 45 bytes on file in a 50-byte slot. Two-element fields: [0] visitor, [1] home.
struct TickerRecord {
  std::uint8_t Sequence = 0;
  std::array<std::uint8_t, 2> GameDate{};  // season month, day of the month
  std::uint8_t Period = 0;
  std::int16_t GameClock = 0;  // tenths of a second left in the period
  std::uint8_t GameOver = 0;
  std::array<std::int16_t, 2> Teams{};
  std::array<std::int16_t, 2> Scores{};
  std::string Text;  // the news line, or blanks

  template <class IO>
  void Fields(IO& io) {
    io("Sequence", Sequence);
    io("GameDate", GameDate);
    io("Period", Period);
    io("GameClock", GameClock);
    io("GameOver", GameOver);
    io("Teams", Teams);
    io("Scores", Scores);
    io.text("Text", Text, kTickerTextLength);
  }
};

// The news line of a top scorer: "X(ABC) 31 Pts, 12 Reb", rebounds and assists only when above
// 5 per period played or at least 10. Cut to 30 characters.
std::string TickerScorerLine(const std::string& shortName, const std::string& abbreviation, int points,
                             int rebounds, int assists, int period);

// The streak line of a team on five or more straight wins or losses ("ABC - 6 Game Win
// Streak"), or "" when the streak is shorter.
std::string TickerStreakLine(const std::string& abbreviation, int streak);

// Snapshots of the games being played, kept in memory until the game ends.
struct TickerBuffer {
  // Advanced by one for every snapshot; the game set-up starts it by the home time zone.
  int TickerSequence = 0;
  std::vector<TickerRecord> Pending;

  void Append(const TickerRecord& record);
  // Appends every pending snapshot to ZoTicker of `leagueFolder` in one opening, then empties
  // the buffer. On failure the snapshots stay pending and FileError is thrown.
  void Flush(const std::string& leagueFolder);
};

// Appends one record at once (record number: whole part of length / 50 + 0.5, plus 1).
void AppendTickerRecord(const std::string& leagueFolder, const TickerRecord& record);
// Every record of ZoTicker of `leagueFolder`.
std::vector<TickerRecord> LoadTicker(const std::string& leagueFolder);
long long TickerRecordCount(const std::string& leagueFolder);
// Empties ZoTicker (the game display does this once it holds too many records).
void ClearTicker(const std::string& leagueFolder);

}  // namespace zo
