#pragma once
// The league's playoffs: four first-stage brackets of 16 seeds and 15 series and a finals
// bracket, with every series' teams, games won, lengths, box files, results and dates. Kept as
// record 1 of ZoPlayoff. Loading derives who advances and who is at home from the results.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

struct League;

inline constexpr std::size_t kPlayoffRecordLength = 30000;
inline constexpr const char* kPlayoffFile = "ZoPlayoff";
inline constexpr std::uint8_t kPlayoffMarkerDone = 99;

// Tables indexed as numbered: bracket 1..5 (index 0 unused), seed position 1..16, series 0..15
// (series 0's home slot receives the bracket champion), game 1..7 (0..7 for the dates).
template <class T>
using BracketSeries = std::array<std::array<T, 16>, 6>;  // [bracket][series]
template <class T>
using BracketSeriesGames = std::array<std::array<std::array<T, 8>, 16>, 6>;  // [bracket][series][game]

struct PlayoffRecord {
  std::array<std::array<std::int16_t, 17>, 6> Seeds{};  // [bracket][position]; 0 = empty
  BracketSeries<std::int16_t> HomeTeams{};
  BracketSeries<std::int16_t> RoadTeams{};
  BracketSeries<std::int16_t> SeriesStarted{};
  BracketSeries<std::uint8_t> RoadWins{};
  BracketSeries<std::uint8_t> HomeWins{};
  std::uint8_t Spare800 = 0;
  std::array<std::uint8_t, 6> WinsNeeded{};  // [round 0..5]: 1 single game .. 4 best of seven
  std::array<BracketSeries<std::uint8_t>, 2> LastGameScores{};  // [side 0 visitor, 1 home][bracket][series]
  std::array<std::uint8_t, 3> Spare967{};
  BracketSeries<std::uint8_t> Spare970{};
  BracketSeries<std::uint8_t> Spare1050{};
  BracketSeriesGames<std::string> BoxFiles{};  // games 1..7
  BracketSeriesGames<std::string> Results{};   // games 1..7
  BracketSeries<std::uint8_t> LastGameMonth{};
  BracketSeries<std::uint8_t> LastGameDay{};
  BracketSeriesGames<std::uint8_t> GameMonths{};  // games 0..7, season months
  BracketSeriesGames<std::uint8_t> GameDays{};
  std::uint8_t ReSeed = 0;
  std::uint8_t Marker = 0;
  std::uint8_t FinalHomeSwapped = 0;
  std::uint8_t CurrentBracket = 0;

  template <class IO>
  void Fields(IO& io) {
    // On file the bracket varies fastest, then the series (or position), then the game.
    for (int p = 1; p <= 16; ++p)
      for (int b = 1; b <= 5; ++b) io("Seeds", Seeds[b][p]);
    Grid(io, "HomeTeams", HomeTeams);
    Grid(io, "RoadTeams", RoadTeams);
    Grid(io, "SeriesStarted", SeriesStarted);
    Grid(io, "RoadWins", RoadWins);
    Grid(io, "HomeWins", HomeWins);
    io("Spare800", Spare800);
    io("WinsNeeded", WinsNeeded);
    Grid(io, "LastGameScores", LastGameScores[0]);
    Grid(io, "LastGameScores[2]", LastGameScores[1]);
    io("Spare967", Spare967);
    Grid(io, "Spare970", Spare970);
    Grid(io, "Spare1050", Spare1050);
    TextGames(io, "BoxFiles", BoxFiles);
    TextGames(io, "Results", Results);
    Grid(io, "LastGameMonth", LastGameMonth);
    Grid(io, "LastGameDay", LastGameDay);
    Games(io, "GameMonths", GameMonths, 0);
    Games(io, "GameDays", GameDays, 0);
    io("ReSeed", ReSeed);
    io("Marker", Marker);
    io("FinalHomeSwapped", FinalHomeSwapped);
    io("CurrentBracket", CurrentBracket);
  }

 private:
  template <class IO, class T>
  static void Grid(IO& io, const char* name, BracketSeries<T>& a) {
    for (int s = 0; s <= 15; ++s)
      for (int b = 1; b <= 5; ++b) io(name, a[b][s]);
  }
  template <class IO, class T>
  static void Games(IO& io, const char* name, BracketSeriesGames<T>& a, int firstGame) {
    for (int g = firstGame; g <= 7; ++g)
      for (int s = 0; s <= 15; ++s)
        for (int b = 1; b <= 5; ++b) io(name, a[b][s][g]);
  }
  template <class IO>
  static void TextGames(IO& io, const char* name, BracketSeriesGames<std::string>& a) {
    for (int g = 1; g <= 7; ++g)
      for (int s = 0; s <= 15; ++s)
        for (int b = 1; b <= 5; ++b) io.text(name, a[b][s][g], 20);
  }
};

// What loading the playoffs reads of the team table.
struct PlayoffTeams {
  bool CollegeLeague = false;            // team 1's type is "C": series default to one game
  std::array<bool, 721> InLeague{};      // [team 1..720]
};

// Reads record 1 of ZoPlayoff into `Playoffs` (an absent record reads empty), gives a new record
// its defaults, sets series lengths of 0 to best of seven (one game in a college league), then
// for brackets 1..4 moves every series winner on, re-seeds when asked and gives every series
// not yet started to the better seed at home. Sets `PlayoffBracket` from the record and leaves
// `PlayoffRound` at 4. Does not write the file. Throws FileError when it cannot be read.
void LoadPlayoffs(League& league, const PlayoffTeams& teams);

// What the team table of `league` tells the playoff load.
PlayoffTeams PlayoffTeamsOf(const League& league);
// LoadPlayoffs with the league's own team table.
void LoadPlayoffs(League& league);

// Writes `Playoffs` as record 1 of ZoPlayoff in place. Throws FileError on failure.
void SavePlayoffs(const League& league);

// The derivation of LoadPlayoffs on a record in memory (brackets 1..4).
void DerivePlayoffs(PlayoffRecord& playoffs, const PlayoffTeams& teams);

}  // namespace zo
