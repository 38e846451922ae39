#pragma once
// The player card's contents, without a window: which player it shows (the request every
// player list makes), the header's texts and colours with the repairs the header makes to the
// player's record, the league ranks, the picture and logo it chooses, and the ratings grid.
// Everything works on the record in the roster block; the card writes no file (the block's
// owner saves it).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

struct Session;
class GridTable;

// What a player list hands the card: the block and slot of the player, the team whose name,
// colours and logo the card uses, the slots of the list's rows (the card's own player list
// walks them; fewer than two leave it empty) and whether a leader list opened it.
struct PlayerCardRequest {
  int side = 1;  // roster block 1 or 2; 3 only while the draft window shows
  int slot = 1;
  int team = 0;  // 1..720, else a player without a league team (free agents are 999)
  std::vector<int> rowSlots;
  bool fromLeaders = false;
  // The draft window is showing: block 3 may be shown, the player list stays empty and the
  // header shows a free agent's black and white. The card sets it at each activation.
  bool draftWindowShown = false;
};

// A player of the database (a leader list, the front page, the database list, the draft): his
// record is copied into block 1, slot 1, which takes his team.
PlayerCardRequest CardForCopiedPlayer(Session& session, const PlayerRecord& player, bool fromLeaders);

// A player already in a roster block; `rowSlots` are the list's rows in its order.
PlayerCardRequest CardForLeaguePlayer(const Session& session, int side, int slot, std::vector<int> rowSlots = {});

// The card's player, or nullptr when the request names no block the card may show.
PlayerRecord* CardPlayer(Session& session, const PlayerCardRequest& request);

// One of the three data corrections the header applies to known wrong records: the player
// (first and last name, trimmed), his season, what is corrected and the value found.
enum class CardCorrectionField { RealThreesMade, PrimaryPosition, DefensiveReboundRating };
struct CardDataCorrection {
  std::string firstName;
  std::string lastName;
  int seasonYear = 0;
  CardCorrectionField field = CardCorrectionField::RealThreesMade;
  int found = 0;
  int written = 0;          // the primary position correction also sets the secondary to `found`
  bool joinedName = false;  // the names are compared joined without a blank
};
// The corrections the program ships: none (the records they would name are not ours to name).
const std::vector<CardDataCorrection>& ShippedCardCorrections();

// ---- the header's record repairs, each a step on the block's record ----
// Applies the entries whose player, season and value found match.
void ApplyCardCorrections(PlayerRecord& player, const std::vector<CardDataCorrection>& corrections);
// A contract salary never initialised becomes 0 (its marker 99).
void InitializeContractSalary(PlayerRecord& player);
// A nickname that holds a picture file name (left by older versions) is cleared.
void ClearPictureNickname(PlayerRecord& player);

// ---- the league ranks ----
// The main window's player table columns: 0 record number, 3 team games, 4 games, 5 to 9
// points, rebounds, assists, steals and blocks per game, 10 three-pointers made.
// The rank caption: for each category where the player is among the first 100 rows of the
// table ordered by it (descending, ties in table order) and has played enough, its name and
// his ordinal; empty when no category ranks him. The table itself is not reordered.
std::string LeagueRankCaption(const GridTable& players, int recordNumber, bool threePointShot,
                              double qualifyingGamesFactor, const std::array<std::string, 101>& ordinals);

// ---- the header ----
struct CardColors {
  std::int32_t text = 0xFFFFFF;  // team colours as stored: red in the low byte
  std::int32_t back = 0;
  std::int32_t accent = 0;
};

struct CardHeader {
  std::string windowTitle;
  std::string player;  // " 23 First Last "
  std::string nickname;
  std::string position;  // " SG-SF "
  std::string city;      // "Free Agent" without a league team
  std::string originalTeam;
  std::string leagueRank;  // empty: the label is hidden
  std::string careerYear;
  std::string college;
  std::string misc;
  std::string misc2;
  std::string playerType;
  std::string reportCaption;
  std::string internetCaption;
  std::string age;
  std::string heightWeight;
  std::string usageWarning;  // empty: hidden
  std::string salary;
  std::string injury;  // "Healthy", or " Injured until ... " / " Suspended ... "
  bool injured = false;  // shown in black on red with a border
  std::string seasonYears;
  std::string fontName;  // the team's game plan font, "Arial" without one
  CardColors colors;
  bool noTeamView = false;
};

// The parts of the header that follow a rule of their own, for the tests.
std::string CareerYearCaption(const PlayerRecord& player);
std::string InjuryCaption(const PlayerRecord& player, bool ejected);
std::string UniformAndName(const PlayerRecord& player);
std::string PositionCaption(const Session& session, const PlayerRecord& player);
// The usage-penalty level 0..3 of the player (`UsageOverLevel`); `gameTenths` is his playing
// time in the game in progress.
int UsageOverLevel(const Session& session, const PlayerRecord& player, int gameTenths);

// Builds the header for the request's player, applying the repairs above to his record first.
// `noTeamView` is kept by the window between refreshes; it is set here for a player without a
// league team and never cleared.
CardHeader BuildCardHeader(Session& session, const PlayerCardRequest& request, bool& noTeamView);

// ---- the picture and the logo ----
enum class CardPictureKind { None, Photo, Uniform, Stock };
struct CardPicture {
  CardPictureKind kind = CardPictureKind::None;
  std::string file;   // the photo or uniform file
  int position = 0;   // the stock picture's position 1..5
  int uniformSet = 2; // 1 road, 2 home
};
// Whether a picture file can be shown; the window passes its image loader.
using PictureLoads = std::function<bool(const std::string& path)>;
// The photo, else the team's uniform (road for the visitor of a game in progress, home
// otherwise), else the stock picture of his primary position, else none.
CardPicture ChooseCardPicture(const Session& session, const PlayerCardRequest& request, const PictureLoads& loads);
// The team logo to show: its file, or empty when the team has none worth showing (a name of a
// picture kind, at least 6 characters, a file of at least 50 bytes).
std::string CardLogoFile(const Session& session, int team);

// ---- the ratings grid ----
struct CardRatingRow {
  std::string label;
  std::string value;
};
// Rows 0..24 of the ratings grid. Derives the positional defense ratings when they never were
// (stored in the record; rows 14 and 15 show them from the next fill). The overall rating is
// computed without storing a salary.
std::array<CardRatingRow, 25> BuildCardRatings(Session& session, const PlayerCardRequest& request);

// ---- the closing steps ----
// Whether the league's injury history (read line by line; a missing file is no history) holds
// a line for the player under team `team`'s abbreviation. Always false for a team above 720.
bool InjuryHistoryFound(const Session& session, const PlayerRecord& player, int team);

}  // namespace zo
