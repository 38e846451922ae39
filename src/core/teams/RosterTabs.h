#pragma once
// The roster grid's player tabs beyond the three statistics tabs. Each tab is a header step,
// run once a redraw to lay out its columns (captions with their blanks, designed widths), and a
// row step, run for each listed player after the common columns 0 to 3 are written. Both only
// read: no tab stores a salary, changes a rating or writes a file.
#include <memory>
#include <string>

#include "data/PlayerRecord.h"
#include "teams/PlayerEfficiency.h"
#include "teams/PlayerFormulas.h"
#include "teams/RosterView.h"

namespace zo {

struct League;

// The rating routines the rating tabs call, replaceable so a test can count the calls.
struct RosterRatingRoutines {
  double (*overall)(const League&, const PlayerRecord&) = nullptr;  // `OverallRatingOnly`
  double (*position)(const PlayerRecord&, int) = nullptr;           // `CalculatePositionRating`
};
RosterRatingRoutines DefaultRosterRatingRoutines();

// What a tab's steps read besides the player: the request, the shown team, the view's counts
// (rotation entries, scheduled games) and, per row, the player with his position text and the
// formulas of the shown stat line.
struct RosterRowContext {
  RosterRowContext(const Session& session, const RosterRequest& request, const TeamRecord& team,
                   const RosterView& view);
  ~RosterRowContext();

  const Session& s;
  const RosterRequest& request;
  const TeamRecord& team;
  const RosterView& view;
  int statLine = 1;  // 1 real, 2 replay
  PlayerFormulas formulas;
  const PlayerRecord* player = nullptr;
  int slot = 0;
  std::string position;
  RosterRatingRoutines ratings = DefaultRosterRatingRoutines();

  // The league's efficiency baseline, summed once a redraw at the first row that needs it.
  const PlayerEfficiency& Efficiency() const;

 private:
  mutable std::unique_ptr<PlayerEfficiency> efficiency_;
};

void RatingsHeader(RosterView& v, const RosterRowContext& c);
void RatingsRow(RosterRow& row, const RosterRowContext& c);
void OffenseHeader(RosterView& v, const RosterRowContext& c);
void OffenseRow(RosterRow& row, const RosterRowContext& c);
void DefenseHeader(RosterView& v, const RosterRowContext& c);
void DefenseRow(RosterRow& row, const RosterRowContext& c);

void InfoHeader(RosterView& v, const RosterRowContext& c);
void InfoRow(RosterRow& row, const RosterRowContext& c);
void StatusHeader(RosterView& v, const RosterRowContext& c);
void StatusRow(RosterRow& row, const RosterRowContext& c);
void UsageHeader(RosterView& v, const RosterRowContext& c);
void UsageRow(RosterRow& row, const RosterRowContext& c);

void SpecialHeader(RosterView& v, const RosterRowContext& c);
void SpecialRow(RosterRow& row, const RosterRowContext& c);
void HighsHeader(RosterView& v, const RosterRowContext& c);
void HighsRow(RosterRow& row, const RosterRowContext& c);
void CareerHeader(RosterView& v, const RosterRowContext& c);
void CareerRow(RosterRow& row, const RosterRowContext& c);

// Shared by the tabs' files.
void SetRosterColumn(RosterView& v, int col, const std::string& caption, int width);
// Sets the column count; columns 4 on get `width`.
void SetRosterColumnCount(RosterView& v, int count, int width);
void SetRosterCell(RosterRow& row, int col, std::string text);

}  // namespace zo
