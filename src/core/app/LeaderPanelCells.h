#pragma once
// The small steps every leader panel view takes: a width as a share of the news panel, a
// rounded corner, a cell taken with its caption, a favourite team's colours. Shared by the
// view files of app/; not for use outside them.
#include <string>
#include <utility>

#include "app/LeaderPanel.h"
#include "data/League.h"
#include "data/NumText.h"

namespace zo::panel {

// A width: a share of W (less a few twips), as the single-precision cell property holds it.
inline double Share(double f, double w, double minus = 0) { return static_cast<float>(f * w - minus); }
inline double Round(double v) { return static_cast<double>(CInt(v)); }

inline PanelCell& Cell(LeaderPanelModel& m, std::string caption, double width, int align) {
  PanelCell& c = m.Take();
  c.Caption = std::move(caption);
  c.Width = width;
  c.Align = align;
  return c;
}

inline bool IsFavourite(const League& league, int team) {
  return team >= 1 && team <= kLeagueTeamSlots && league.RulesRecord.FavoriteTeams[static_cast<std::size_t>(team)] != 0;
}

// A favourite team's colours on the last `cells` cells; nothing for another team.
inline void Favourite(LeaderPanelModel& m, const League& league, int team, int cells) {
  if (!IsFavourite(league, team)) return;
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  m.RowColors(cells, t.BackColor, t.ForeColor);
}

// A title cell: centred header text.
inline void Title(LeaderPanelModel& m, std::string caption, double width, double left, double top) {
  Cell(m, std::move(caption), width, 2);
  LeaderPanelModel::Header(m.Current());
  m.Place(left, top);
}

}  // namespace zo::panel
