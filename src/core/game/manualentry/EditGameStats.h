#pragma once
// Correcting one side's statistics of the game in progress, player by player: fourteen
// columns with a plus and a minus each. Every change goes at once into the game's live data;
// made shots move the side's score with them. A refused change is a beep and changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;

inline constexpr int kEditStatColumns = 14;
inline constexpr std::array<std::string_view, kEditStatColumns> kEditStatHeaders = {
    "Time", "FGM", "FGA", "F3M", "F3A", "FTM", "FTA", "OReb", "DReb", "Ast", "ST", "BK", "TO", "PF"};
inline constexpr std::string_view kGameNotStarted = "Game Has Not Started!";

class EditGameStats {
 public:
  EditGameStats(Session& s, int side);

  // Fills the player list for the side, by playing time: those with 7:00 or more first in
  // roster order, then the others by falling time; players who have not played are left
  // out. False when nobody is listed ("Game Has Not Started!").
  bool Activate();
  // The player of list entry `index` becomes the shown one.
  void Choose(int index);
  // Plus or minus on column k; false when refused (the caller beeps).
  bool Plus(int k);
  bool Minus(int k);

  // ---- what the dialog shows ----
  int Side() const { return side_; }
  std::string TeamCaption() const;  // the trimmed city
  std::uint32_t TeamBackColor() const;
  std::uint32_t TeamForeColor() const;
  const std::vector<std::string>& Items() const { return items_; }
  const std::vector<int>& Slots() const { return slots_; }
  int Selected() const { return selected_; }
  int CurrentSlot() const { return selected_ >= 0 ? slots_[static_cast<std::size_t>(selected_)] : 0; }
  // Column k's value as shown ("12:05" for the time); blank with nobody chosen.
  std::string Value(int k) const;
  // F3M and F3A (columns 3 and 4) take clicks only with the three-point shot in the rules.
  bool ColumnEnabled(int k) const;

 private:
  // The numeric reading of the shown value (whole minutes for the time).
  int Reading(int k) const;
  bool Change(int k, int delta);

  Session& s_;
  int side_;
  std::vector<std::string> items_;
  std::vector<int> slots_;
  int selected_ = -1;
};

}  // namespace zo
