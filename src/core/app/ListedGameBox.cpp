/*
 * Turns the text of a clicked game into a box file name: the open session can refuse the click,
 * then the trimmed text must match the place's pattern and be a plain file name.
 */
#include "app/ListedGameBox.h"

#include <cctype>

#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

ListedGameBox ResolveListedGameBox(ListedGamePlace place, std::string_view cellText, bool gameSessionOpen) {
  ListedGameBox result;
  const bool topScoring = place == ListedGamePlace::TopScoringGames;
  result.ClosesGameSession = topScoring;
  if (gameSessionOpen && !topScoring) return result;
  const std::string name = Trim(cellText);
  const std::string upper = Upper(name);
  // The length test comes first because size() - 4 would wrap on shorter text. "box12" passes for
  // the top-scoring grid, "g7.box" for the others.
  const bool taken = topScoring ? upper.rfind("BOX", 0) == 0
                                : upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".BOX") == 0;
  if (!taken) return result;
  if (PlainFileName(name) != name) {
    result.Message = "The box file name \"" + name + "\" is not a file of the league folder.";
    return result;
  }
  result.BoxFileName = name;
  return result;
}

}  // namespace zo
