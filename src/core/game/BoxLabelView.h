#pragma once
// The box-score panels as rows of labels: each line of a side's panel on its own label with
// its own colours (a tired court player's line in italics), the side's shooting line of the
// game and a footer with the team's name and record. Positions are twips in the panel's
// parent; a click on a row opens the player it was drawn for.
#include <cstdint>
#include <string>
#include <vector>

#include "game/BoxScorePanel.h"

namespace zo {

struct Session;

inline constexpr int kBoxLabelsPerSide = 30;  // labels 0..29 for side 1, 30..59 for side 2

struct BoxLabelRow {
  int Label = 0;  // 0..59
  std::string Caption;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Bold = false, Italic = false, Centred = false, Border = false;
  std::int32_t ForeColor = 0, BackColor = 0xFFFFFF;  // 0x00BBGGRR
  int Slot = 0;             // the player drawn on this row, 0 none
  bool OpensRoster = false;  // the heading opens the side's roster
};

struct BoxLabelPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;  // the side's box-score grid
};

// One side's rows from its panel as BuildBoxScorePanel wrote it. `teamCaption` is the name the
// scoreboard shows for the side. Empty while a play's lines are shown (the rows stay as they
// were drawn).
std::vector<BoxLabelRow> BuildBoxLabelRows(const Session& s, int side, const BoxPanel& panel, const BoxLabelPlace& grid,
                                           const std::string& teamCaption);
// The side's shooting line: "FG .456     3PT .333     FT .750", a part only where the side
// has attempts, from the game lines of all of its roster slots.
std::string TeamShootingLine(const Session& s, int side);

}  // namespace zo
