/*
 * Gives the describers small shared steps on the narration context: codes of the current line,
 * player names, court lookups and corrections to text already written. The code helpers index the
 * line arrays by the current line, so they act on whichever line is current at the time of the
 * call. The name helpers return views instead of copies, going from court position to roster slot
 * to short name.
 */
#include "narration/OtherPlaySteps.h"

#include <cctype>

#include "session/GameAccess.h"
#include "narration/Describers.h"

namespace zo {

void SetAnimation(NarrationContext& n, int code) {
  n.lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(n.lines.Current())] = static_cast<std::int16_t>(code);
}

int AnimationCode(const NarrationContext& n) {
  return n.lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(n.lines.Current())];
}

int SoundCode(const NarrationContext& n) { return n.lines.LineSoundCodes[static_cast<std::size_t>(n.lines.Current())]; }

void CheckSpoken(NarrationContext& n, int code) {
  // The code has to be on the line before the check runs.
  n.SpeechCode(code);
  VerifyPlayByPlayTalk(n.s);
}

// The animation code must be set first, since it is read back from the line here.
void CheckSpokenByAnimation(NarrationContext& n) { CheckSpoken(n, AnimationCode(n)); }

std::string_view ShortNameOf(NarrationContext& n, int side, int slot) { return TrimPaddedView(n.Player(side, slot).ShortName); }

int CourtSlot(const NarrationContext& n, int side, int position) {
  if (side < 1 || side > 2 || position < 1 || position > 5) return 0;
  return OnCourt(n.s, side, position);
}

std::string_view CourtName(NarrationContext& n, int side, int position) {
  return ShortNameOf(n, side, CourtSlot(n, side, position));
}

// Tries each place where the name occurs, as an early one may lie inside a longer word while a
// later one stands alone.
bool LineNames(std::string_view line, std::string_view name) {
  if (name.empty()) return false;
  const auto letter = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'' || ch == '-'; };
  for (std::size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (at > 0 && (letter(line[at - 1]) || line[at - 1] == ',')) continue;
    if (end < line.size() && letter(line[end])) continue;
    // Only a capital directly after the comma marks an initial: "Ellis,H" is refused, while
    // "Ellis, who" counts.
    if (end + 1 < line.size() && line[end] == ',' && std::isupper(static_cast<unsigned char>(line[end + 1]))) continue;
    return true;
  }
  return false;
}

void RetellFigure(NarrationContext& n, int code, int figure) {
  for (int line = n.Count(); line >= 1; --line) {
    if (n.lines.LineEventCodes[static_cast<std::size_t>(line)] != code) continue;
    std::string& text = n.lines.PlayByPlayLines[static_cast<std::size_t>(line)];
    // Only the latest line with the code is considered; if it ends without a figure, nothing
    // changes. With figure 11, "scores (12)" becomes "scores (11)".
    const std::size_t open = text.rfind(" (");
    if (open == std::string::npos || !text.ends_with(')')) return;
    text.erase(open);
    if (figure >= 0) text += " (" + std::to_string(figure) + ")";
    return;
  }
}

int CourtPosition(const NarrationContext& n, int side, int slot) {
  for (int position = 1; position <= 5; ++position)
    if (slot > 0 && CourtSlot(n, side, position) == slot) return position;
  return 0;
}

std::string_view RightView(std::string_view s, long long count) {
  const std::size_t chars = Len(s);
  if (count <= 0) return {};
  if (static_cast<std::size_t>(count) >= chars) return s;
  // Counts characters but cuts at a byte offset: for 5 characters and a count of 2, the size of
  // the first 3 is skipped.
  const std::size_t skip = LeftView(s, static_cast<long long>(chars) - count).size();
  return s.substr(skip);
}

std::string_view PossessionTeamName(NarrationContext& n, int side, bool chance, bool other) {
  const TeamRecord& team = SideTeam(n.s, side);
  const std::string_view city = TrimPaddedView(team.City), nickname = TrimPaddedView(team.Nickname);
  if (city != nickname && chance && (other || side == 2)) return nickname;
  return n.g.Side(side).NarrationTeamNames;
}

}  // namespace zo
