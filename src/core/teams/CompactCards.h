#pragma once
// The compact player cards: up to ten small cards of one team's players or of the ten players
// on the court, without a window. Which player each card shows, where the cards stand in the
// window (twips) and the texts of one card. A fill reads the roster blocks and the game and
// changes neither: the overall rating is computed without storing a salary.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zo {

struct Session;
struct PlayerRecord;

// `CardsMode`: "TEAM" shows one roster block, "COURT" the ten players on the court.
enum class CardsMode { Team, Court };

// One card's player: roster block, slot (0: the card stays hidden), team and the card's
// position number (the court position in COURT mode, the card number 1..10 in TEAM mode).
struct CompactCardChoice {
  int side = 0;
  int slot = 0;
  int team = 0;
  int position = 0;
};

// The ten cards. COURT: visitors (side 1) on cards 0..4, home (side 2) on 5..9, by court
// position. TEAM (a side above 2 shows side 1): outside a game the slots of the roster grid's
// first ten rows (`rosterRowSlots`, row 0 first); in a game the five on the court, then the
// five bench players who played most in this game, then by real-season minutes (an inactive
// player who has not played never, ties to the lower slot, no one twice).
std::array<CompactCardChoice, 10> ChooseCompactCardPlayers(const Session& session, CardsMode mode, int side,
                                                           const std::vector<int>& rosterRowSlots);

// ---- where the cards stand (twips) ----
struct CardRect {
  int left = 0, top = 0, width = 0, height = 0;
};
struct CompactCardLayout {
  CardRect window;                // 0.98 of the screen's width, 0.475 of that high, centred
  std::array<CardRect, 10> cards;  // in window coordinates
  int buttonsTop = 0;              // 100 twips below the last card
};
// `screenAspectRatio` above 1.9 makes the cards 5% lower. Cards 0..4 make the top row, 5..9 the
// bottom row, each left to right (in both modes, by the order of the choice above).
CompactCardLayout LayoutCompactCards(int screenWidth, int screenHeight, double screenAspectRatio);

// ---- one card's texts ----
struct CompactCardText {
  bool filled = false;
  std::string header;        // "PG  First Last  23"
  std::string photoFile;     // "" when he names none
  int stockPosition = 0;     // the stock picture when the photo cannot be read (1..5, 0 none)
  std::string nickname;      // the team band
  std::string season;        // " 2024-25 "
  std::string bio;           // "6-8  245 lbs    Age: 27"
  std::string school;
  std::string overall;       // "#0.0"
  std::string ratings;       // two lines joined by "\n"
  std::string statsHeading;  // the per-game table
  std::array<std::string, 3> statRows;  // " Real", " Rep ", " Game"
  std::string pctHeading;    // the shooting table
  std::array<std::string, 2> pctRows;
  std::string career;        // "Career Avg 12.3", "" when not shown
  std::int32_t accent = 0;   // the bands' border colour
};

// The career scoring average of the encyclopedia, kept per player (names and birth year), so
// refilling the window reads the encyclopedia once per player at most.
class CompactCareerCache {
 public:
  // "" when the rules hide career statistics, no encyclopedia is loaded or no season counts.
  std::string CareerLine(const Session& session, const PlayerRecord& player);
  void Clear() { lines_.clear(); }

 private:
  std::map<std::tuple<std::string, std::string, int>, std::string> lines_;
};

// The texts of the card of `choice`; `career` may be null (no career line). The game's
// " Game" row is filled only while a game is open.
CompactCardText BuildCompactCard(Session& session, const CompactCardChoice& choice, CompactCareerCache* career);

// The pieces with a rule of their own.
std::string CompactUniformText(const std::string& uniform);
// The player's photo in the photo folder ("" when he names none or there is no folder), and the
// stock picture's position when it cannot be read (1..5, 0 none); the pop-up card's too.
std::string CardPhotoFile(const Session& s, const PlayerRecord& p);
int CardStockPosition(const PlayerRecord& p);
std::string CompactBioText(int feet, int inches, int weight, int age);
std::string CompactRatingsText(const PlayerRecord& player, bool threePointShot);

// The one-time tip: true when it is to be shown now (the marker is set, the caller saves).
bool TakeCompactCardsTip(std::uint8_t& marker);
inline constexpr const char* kCompactCardsTip = "You can view the full player card by clicking a player name.";
inline constexpr const char* kCompactCardsTipTitle = "Did you know?";

}  // namespace zo
