#pragma once
// The human coach's play box as data: when the between-plays driver stops for a human
// decision, `BuildDecisionPrompt` works out the question, the commands that answer it, their
// captions and colours, the offense's play-calling grid, the defense's call panel, the
// fast-break pop-up and the shooter-card request. The game screen only renders what it gets;
// the coach's click runs the matching choice and the driver again.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Driver.h"
#include "session/GameView.h"
#include "game/plays/PlayChoices.h"

namespace zo {

struct Session;
struct PlayerRecord;

// A caption with the colours it is shown in (`colored` false: the control keeps its own).
struct ColoredText {
  std::string text;
  bool colored = false;
  std::int32_t foreColor = 0;  // red in the low byte
  std::int32_t backColor = 0;
};

// An item of a call list with the value it stands for.
struct ListItem {
  std::string text;
  int value = 0;
};

// The index of the item that stands for `value`, or -1 when the list does not offer it (the
// list then shows no selection and the stored value stays as it is).
int ItemIndexOf(const std::vector<ListItem>& items, int value);

// The three figure shown for a player of `side`: his three rating, or his outside rating for
// a pro team's player of 1978 or earlier who has no three rating (his season had no three).
int ThreeFigure(const Session& s, int side, const PlayerRecord& p);

// The offense paces a list offers now: "Very Slow" .. "Very Fast" (0..4), "Quick Shot" (5)
// late in the last regulation period or overtime with 2:00 or less, "Last Shot" (6) when the
// shot clock covers the rest of the period.
std::vector<ListItem> PaceItems(const Session& s);

// The offense's play-calling grid and controls for one decision.
struct OffensePlayGrid {
  bool built = false;                // false in the fast modes (nothing is shown)
  std::string heading;               // the columns' heading above the rows, by the help mode
  std::array<std::string, 5> rows;   // `PlayerChoiceList`, court positions 1..5
  int ballRow = -1;                  // the row marked "B  " (the box ball beside it); -1 none
  bool ballShown = false;            // `ZoBall`
  bool timeoutOffenseChecked = false;  // "TO After Score"
  bool lastShotChecked = false;
  bool lastShotEnabled = false;
  bool quickShotChecked = false;
  bool fastbreakEnabled = false;
  bool force3Enabled = false;
  bool holdBallEnabled = false;
  bool customThreeEnabled = false;
  bool shootEnabled = false;
  bool driveEnabled = false;
  bool passEnabled = false;
  std::string shootCaption = "Shoot";
  std::string driveCaption = "Drive";
  std::string passCaption = "Pass";
  std::vector<ListItem> playItems;    // `ChoosePlayList` (first item selected)
  std::vector<ListItem> playerItems;  // `ChoosePlayerList` (first item selected)
  std::vector<ListItem> paceItems;    // `PaceList`
  int paceSelection = -1;
};

// The heading above the play-calling grid's rows: the defender covering each player in help
// mode 1 ("Coverage"), the estimated outcome rates otherwise.
std::string PlayCallHeading(int helpMode);

// `SetOffensePlayGrid`: picks the ball handler (unless a quick pass brought him the ball),
// fills the grid rows in the help mode of the settings (coverage or estimated outcome rates),
// the offense's buttons, check boxes and call lists, and resets the previous call's options
// (`SetQuickPassButton`). Writes `DoubleTeamCount`, `BallHandlerPosition`, `HoldBallThree`,
// `ChosenPlayOption`, `ChosenPlayPlayer` and `BallHandlerName`.
OffensePlayGrid BuildOffensePlayGrid(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());

// The defense's call panel ("DEFENSE-CALL").
struct DefenseCallPanel {
  std::array<std::string, 4> quickFoulItems;  // "None", "Any Shooter", "Poor Shooter", the poor shooter
  int quickFoulSelection = 0;
  bool timeoutChecked = false;
  bool stealFoulChecked = false;
  ColoredText callLabel;     // `DefCallLabel`, bold
  ColoredText shooterLabel;  // `ShooterLabel`
  std::string ratingLabel;   // `RatingLabel`
  int defenseSelection = 2;  // `DefenseList`: 0 Off .. 3 Tight, 4 Foul, 5 Double Team
  int helpSelection = 0;     // `DefenseHelpList`
  bool okGreen = true;       // "Ok" green; red when the other program's coach calls
};

// The items of the defense's coverage and help lists.
inline constexpr std::array<const char*, 6> kDefenseListItems = {"Off", "Loose", "Normal", "Tight", "Foul", "Double Team"};
inline constexpr std::array<const char*, 5> kHelpListItems = {"Normal", "Inside", "Outside", "Strong Inside",
                                                                "Strong Outside"};

// Everything the play box shows for one decision.
struct DecisionPrompt {
  bool shown = false;  // a human coach decides; nothing else is set otherwise
  int promptedSide = 0;
  ColoredText playLabel;  // the question (`PlayLabel`)
  bool playLabelVisible = true;
  std::string playerLabel;  // the offense panel's repeat of the question
  std::vector<PlayButton> enabled;  // the play commands that answer it
  std::string shootCaption = "Shoot";
  std::string driveCaption = "Drive";
  std::string passCaption = "Pass";
  std::string freeThrowCaption = "Free Throw";
  std::string continueCaption = "Continue";
  bool strategyEnabled = true;  // `DefenseCommand`
  bool playerChoiceListEnabled = false;
  bool offenseFrameShown = false;
  bool ballHidden = false;  // `ZoBall`
  // The enabled commands turn green, unless the other program's coach of an internet game
  // decides.
  bool markGreen = true;
  std::optional<OffensePlayGrid> grid;
  std::optional<DefenseCallPanel> defenseCall;
  // The pop-up over the court: "  FASTBREAK?  " in the offense's colours.
  std::optional<ColoredText> fastbreakPopup;
  int popupSide = 0;  // the offense (1 left of centre, 2 right of centre)
  // The shooter's card, pinned open: court position and side.
  bool shooterCard = false;
  int shooterCardPosition = 0;
  int shooterCardSide = 0;
  bool manualEntryChoices = false;  // the manual-entry lists are filled and shown

  bool Enabled(PlayButton b) const;
};

// The prompt stage of the driver: for a human decision (`stop.reason` HumanDecision) builds
// the play box of the current `GameState` and makes its game changes (the possession's open
// levels and the grid for an offense prompt, the ball to court position 1 when no shot is
// allowed, the ball handler's name). Any other stop gives an empty prompt (`shown` false).
DecisionPrompt BuildDecisionPrompt(Session& s, const DriverStop& stop, const ChoiceRoutines& r = EngineChoiceRoutines());

// In an internet game each copy's screen shows the panels and the bench of its own coach's
// side only (`LocalSide`): the other side's decisions are made on the other copy. Nothing
// changes outside an internet game.
void KeepLocalSidesPanels(const Session& s, DriverStop& stop, DecisionPrompt& p);

// Where the fast-break pop-up sits: left of centre for the visitors (0.32 of the court width,
// minus the label's width), right of centre for the home side (0.68), centred in height.
std::pair<int, int> FastbreakPopupPlace(int offenseSide, int courtWidth, int courtHeight, int labelWidth,
                                        int labelHeight);

}  // namespace zo
