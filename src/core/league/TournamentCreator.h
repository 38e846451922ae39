#pragma once
// The tournament creator's window as a model: each activation lists the league's teams with their
// regular-season records and power ranks (ranked on a copy of the team table, so the team file is
// never written), gives the division leaders their automatic berths, lets the user add and take
// away berths, and creates the tournament on the playoff window.
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct Session;
class PlayoffWindow;

inline constexpr const char* kTournamentOptionsCaption = "College Tournament Options";

// The field sizes and the series lengths the window offers, in list order.
inline constexpr int kTournamentSizes[] = {16, 32, 64};
inline constexpr const char* kTournamentSizeItems[] = {"16 Teams", "32 Teams", "64 Teams"};
inline constexpr const char* kTournamentLengthItems[] = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7"};

struct TournamentCreatorRow {
  int team = 0;
  std::string text;  // the city, the regular-season record and the power rank
  bool berth = false;
};

class TournamentCreator {
 public:
  explicit TournamentCreator(Session& s, CommitOptions options = {});

  // Loads the team table and fills the rows and the division leaders' berths afresh. Throws
  // FileError when the team file cannot be read.
  void Activate();

  const std::vector<TournamentCreatorRow>& Rows() const { return rows_; }
  int BerthCount() const { return berthCount_; }
  std::string BerthCaption() const;

  // A click on row `row` (0-based) gives its team a berth or takes it away.
  void Toggle(int row);
  // After "Clear all automatic berths?" was answered Yes.
  void ClearBerths();

  // Why a field of `size` teams cannot be made ("You may not exceed 64 automatic berths!"), or "".
  std::string Refusal(int size) const;
  // After the overwrite question was answered Yes: the field by the current power ranking, its
  // seeds and series lengths (`lengthEntry` 0 one game .. 3 best of seven) written through
  // `window`, each bracket paired when `setPairings`. Throws FileError when the record cannot be
  // saved.
  void Create(PlayoffWindow& window, int size, int lengthEntry, bool setPairings);

 private:
  Session& s_;
  CommitOptions options_;
  std::vector<TournamentCreatorRow> rows_;
  int berthCount_ = 0;
};

}  // namespace zo
