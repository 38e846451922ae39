/*
 * Turns the session's shown box record into the text of the information window, one labelled line
 * per fact. BoxInfoText does not look at the version marker itself, so asking BoxInfoAvailable
 * first is up to the caller.
 */
#include "reports/BoxInfo.h"

#include "data/GameBoxRecord.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

// The code is trimmed before it is compared, so a padded "H " still reads as Human.
std::string CoachText(const std::string& code) {
  const std::string c = Trim(code);
  if (c == "H") return "Human";
  if (c == "C") return "Computer";
  return c;
}

const char* YesNo(int flag) { return flag != 0 ? "Yes" : "No"; }

}  // namespace

bool BoxInfoAvailable(const GameBoxRecord& box) { return box.VersionMarker == GameBoxRecord::kMarker; }

std::string BoxInfoText(const Session& s) {
  const GameBoxRecord& box = s.box.BoxShown();
  std::string text = "Game Date: " + RTrim(box.SavedDateShort) + "\n\n";
  for (std::size_t i = 0; i < 2; ++i)
    text += Trim(TeamOf(s, box.Teams[i]).City) + " Coach: " + CoachText(box.CoachTypes[i]) + "\n";
  text += "\n";
  text += std::string("Internet: ") + YesNo(box.InternetGame) + "\n";
  text += std::string("Quick Played: ") + YesNo(box.QuickPlayMode) + "\n";
  text += std::string("Zoom: ") + YesNo(box.SimToUsed) + "\n";
  text += "\nPlayed With: " + RTrim(box.ProgramVersion);
  return text;
}

}  // namespace zo
