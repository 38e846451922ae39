// The offense's five in cells of the half-court grid (7 columns, 6 rows; players stand in
// columns 1..5 and rows 1..5, column 1 nearest the basket, row 3 the middle).
#include <array>

#include "engine/PossessionSetup.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

// A position whose draws keep being refused takes the first free cell after this many.
constexpr int kMaxCellDraws = 1000;

// Occupancy and positions live in the game's own arrays, reached through the reference; only the
// two counts are local to one placement. Columns 0 and 6 and row 0 are a border in which nobody is
// placed.
struct Grid {
  Game& g;
  std::array<int, 7> columnCount{};
  std::array<int, 6> rowCount{};

  // Row by row, seven cells to a row: column 4, row 2 is cell 2 * 7 + 4 = 18.
  static int Index(int column, int row) { return row * 7 + column; }
  bool Taken(int column, int row) const {
    // A cell off the grid reads as free, so callers can ask about a neighbour without a range test
    // of their own. Set has no such test and needs a cell on the grid.
    if (column < 0 || column > 6 || row < 0 || row > 5) return false;
    return g.OffenseCellOccupancy[static_cast<std::size_t>(Index(column, row))] == 1;
  }
  void Set(int column, int row, int value) {
    g.OffenseCellOccupancy[static_cast<std::size_t>(Index(column, row))] = static_cast<std::int16_t>(value);
  }
  void Place(int position, int column, int row) {
    Set(column, row, 1);
    g.OffenseCellColumns[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(column);
    g.OffenseCellRows[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(row);
    ++columnCount[static_cast<std::size_t>(column)];
    ++rowCount[static_cast<std::size_t>(row)];
  }
  // Moves a placed position to another cell (the counts stay as placed).
  void Move(int position, int column, int row) {
    // The old cell is cleared first, while the position's recorded column and row still name it.
    // The stale counts do no harm because only the draws read them, and moves start after the last
    // draw.
    Set(g.OffenseCellColumns[static_cast<std::size_t>(position)], g.OffenseCellRows[static_cast<std::size_t>(position)], 0);
    Set(column, row, 1);
    g.OffenseCellColumns[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(column);
    g.OffenseCellRows[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(row);
  }
};

struct Cell {
  int column = 0, row = 0;
};

// RandomNumber(n) is used as 1..n here, so 1 + RandomNumber(3) gives rows 2..4. Later lines
// overwrite earlier ones, so the order of the tests sets the odds.
Cell DrawFirst(RandomSource& rng, int kind) {
  Cell c;
  if (kind == 1) {
    c.column = 3;
    c.row = 1 + rng.RandomNumber(3);
  } else if (kind == 2) {
    c.column = 4;
    c.row = 1 + rng.RandomNumber(3);
    if (rng.RandomNumber(3) == 1) c.row = rng.RandomNumber(5);
  } else {
    c.column = 5;
    c.row = 1 + rng.RandomNumber(3);
    if (rng.RandomNumber(3) == 1) c.row = 3;
    if (rng.RandomNumber(3) == 1) c.row = rng.RandomNumber(5);
    // Tested last, so one time in five it overrides the column and any row chosen above.
    if (rng.RandomNumber(5) == 1) {
      c.column = 4;
      c.row = 1;
      if (rng.RandomNumber(3) == 1) c.row = 5;
    }
  }
  return c;
}

// Position 2: a draw, and whether the checks let it stand.
bool DrawSecond(RandomSource& rng, const Grid& grid, int kind, Cell& c) {
  // Position 1 must already be placed, as the row checks below compare with it.
  const int firstRow = grid.g.OffenseCellRows[1];
  if (kind == 1) {
    c.column = grid.columnCount[3] > 0 ? 2 : 3;
    c.row = 1 + rng.RandomNumber(3);
  } else if (kind == 2) {
    c.column = 4;
    c.row = 2 + rng.RandomNumber(3);
    if (rng.RandomNumber(3) == 1) c.row = rng.RandomNumber(5);
    if (rng.RandomNumber(3) == 1) {
      c.column = 3;
      c.row = 1;
      if (rng.RandomNumber(2) == 1) c.row = 5;
    }
  } else {
    c.column = 5;
    c.row = 2 + rng.RandomNumber(3);
    if (rng.RandomNumber(3) == 1) c.row = rng.RandomNumber(5);
    // Drawn before the test on the first row, so the number of draws does not depend on where
    // position 1 stands.
    const int middle = rng.RandomNumber(4);
    if (firstRow != 3 && middle == 1) c.row = 3;
    if (rng.RandomNumber(5) == 1) {
      c.row = 1;
      if (rng.RandomNumber(3) == 1) c.row = 5;
    }
  }
  {
    // The checks from here on refuse by odds: the number is drawn whether or not the condition
    // holds, and a draw of 100 lets the cell stand against it.
    const int d = rng.RandomNumber(100);
    if (c.column == 2 && (grid.Taken(2, 2) || grid.Taken(2, 4)) && d <= 99) return false;
  }
  {
    const int d = rng.RandomNumber(100);
    if (grid.Taken(c.column, c.row) && d <= 99) return false;
  }
  {
    const int d = rng.RandomNumber(100);
    if (c.row == firstRow && d <= 99) return false;
  }
  {
    // Rows next to each other are refused nine times in ten: with position 1 in row 2, a draw of
    // row 3 stands only when d is 10.
    const int d = rng.RandomNumber(10);
    if ((c.row - firstRow == 1 || firstRow - c.row == 1) && d <= 9) return false;
  }
  return true;
}

// Positions 3 to 5: a draw, and whether the checks let it stand.
bool DrawLater(RandomSource& rng, const Grid& grid, int position, int kind, Cell& c) {
  if (kind == 1) {
    if (position == 3) {
      c.column = 2;
      if (rng.RandomNumber(4) == 1) c.column = 1;
    } else {
      c.column = 1;
      if (rng.RandomNumber(4) == 1) c.column = 2;
    }
    c.row = 1 + rng.RandomNumber(3);
    // About half of the middle-row draws are shifted to row 2 or 4, which keeps the lane in front
    // of the basket emptier.
    const int middle = rng.RandomNumber(2);
    if (c.row == 3 && middle == 1) {
      c.row = 2;
      if (rng.RandomNumber(2) == 1) c.row = 4;
    }
    const bool columnHeld = grid.columnCount[static_cast<std::size_t>(c.column)] > 0;
    // Position 3 is refused outright if its column is held; positions 4 and 5 still get through
    // one time in ten.
    if (position == 3) {
      if ((c.column == 1 && c.row == 3) || columnHeld) return false;
    } else {
      const int d = rng.RandomNumber(10);
      if (columnHeld && d <= 9) return false;
    }
  } else if (kind == 2) {
    c.column = rng.RandomNumber(4);
    // Position 5 leans to row 5 and the others to row 1, with one draw in four swapping the ends,
    // so the two sides of the court both tend to be filled.
    const bool far = position == 5;
    c.row = far ? 5 : 1;
    if (rng.RandomNumber(4) == 1) c.row = far ? 1 : 5;
  } else {
    c.column = 4;
    if (rng.RandomNumber(3) == 1) c.column = rng.RandomNumber(3);
    const bool far = position == 5;
    c.row = far ? 5 : 1;
    if (rng.RandomNumber(4) == 1) c.row = far ? 1 : 5;
  }
  // A firm refusal with no draw: column 1, row 3 is closed to every shot kind.
  if (c.column == 1 && c.row == 3) return false;
  {
    const int d = rng.RandomNumber(100);
    if (c.column == 2 && (grid.Taken(2, 2) || grid.Taken(2, 4)) && d <= 99) return false;
  }
  {
    const int d = rng.RandomNumber(100);
    if (grid.Taken(c.column, c.row) && d <= 99) return false;
  }
  {
    const int d = rng.RandomNumber(10);
    // A third player in one row, or below in one column, is mostly refused; two are accepted
    // freely.
    if (grid.rowCount[static_cast<std::size_t>(c.row)] >= 2 && d <= 9) return false;
  }
  {
    const int d = rng.RandomNumber(10);
    if (grid.columnCount[static_cast<std::size_t>(c.column)] >= 2 && d <= 9) return false;
  }
  {
    const int d = rng.RandomNumber(10);
    if (grid.Taken(c.column - 1, c.row) && d <= 9) return false;
  }
  {
    const int d = rng.RandomNumber(10);
    if (grid.Taken(c.column + 1, c.row) && d <= 9) return false;
  }
  return true;
}

// The fallback of a position whose draws never stood: the first free cell, column by column,
// never column 1, row 3.
Cell FirstFreeCell(const Grid& grid) {
  // At most four cells are taken when this is called and 24 are candidates, so the search finds
  // one.
  for (int column = 1; column <= 5; ++column)
    for (int row = 1; row <= 5; ++row)
      if (!(column == 1 && row == 3) && !grid.Taken(column, row)) return {column, row};
  return {2, 1};
}

}  // namespace

// Draws from the session's stream, and refused cells make the number of draws vary. SetOpenStatus
// passes a display stream instead.
void PlaceOffenseInCells(Session& s) { PlaceOffenseInCells(s, s.rng()); }

// Places positions 1 to 5 in order, since the checks of each draw read the cells and counts of
// those before it, then adjusts the finished layout with moves. ShotKinds must be set for the five
// beforehand.
void PlaceOffenseInCells(Session& s, RandomSource& rng) {
  Game& g = s.game;
  const int off = g.OffenseSide;
  Grid grid{g};
  // Marks left from an earlier possession would otherwise count as taken cells.
  g.OffenseCellOccupancy.fill(0);
  g.OffenseCellColumns.fill(0);
  g.OffenseCellRows.fill(0);

  auto kindAt = [&](int position) {
    const int slot = OnCourt(s, off, position);
    return static_cast<int>(g.Player(off, slot).ShotKinds);
  };

  for (int position = 1; position <= 5; ++position) {
    const int kind = kindAt(position);
    Cell c;
    if (position == 1) {
      c = DrawFirst(rng, kind);
    } else {
      bool stands = false;
      for (int draw = 0; draw < kMaxCellDraws && !stands; ++draw) {
        c = Cell{};
        stands = position == 2 ? DrawSecond(rng, grid, kind, c) : DrawLater(rng, grid, position, kind, c);
      }
      if (!stands) c = FirstFreeCell(grid);
    }
    grid.Place(position, c.column, c.row);
  }

  // Nobody stands in the middle row right next to a teammate above or below.
  for (int position = 1; position <= 5; ++position) {
    const int column = g.OffenseCellColumns[static_cast<std::size_t>(position)];
    if (g.OffenseCellRows[static_cast<std::size_t>(position)] != 3) continue;
    // Row 2 is tried before row 4: a player in column 4, row 3 with a teammate in row 4 goes to
    // row 2. With both taken he stays.
    if (!grid.Taken(column, 2) && !grid.Taken(column, 4)) continue;
    if (!grid.Taken(column, 2)) grid.Move(position, column, 2);
    else if (!grid.Taken(column, 4)) grid.Move(position, column, 4);
  }

  // The guards step in from column 3; a three-point shooter among the big men steps out.
  for (int position = 1; position <= 2; ++position) {
    // Each move updates the occupancy at once, so if both guards stand in column 3 of the same
    // row, only the first can step in.
    const int row = g.OffenseCellRows[static_cast<std::size_t>(position)];
    if (g.OffenseCellColumns[static_cast<std::size_t>(position)] == 3 && !grid.Taken(2, row)) grid.Move(position, 2, row);
  }
  for (int position = 4; position <= 5; ++position) {
    // The row is kept: a three-point shooter in column 2, row 5 goes to column 4, row 5, unless
    // that cell is taken.
    const int row = g.OffenseCellRows[static_cast<std::size_t>(position)];
    if (kindAt(position) == 3 && g.OffenseCellColumns[static_cast<std::size_t>(position)] <= 3 && !grid.Taken(4, row))
      grid.Move(position, 4, row);
  }
}

}  // namespace zo
