#include "data/Top40Performances.h"

#include <algorithm>

#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/RecordFile.h"

namespace zo {

Top40Record LoadTop40Performances(const std::string& leagueFolder) {
  RecordFile file(LeagueFolderFile(leagueFolder, kTop40File), kTop40RecordLength);
  Top40Record r;
  file.Read(1, r);
  return r;
}

Top40Record Top40PerformancesFromBytes(std::string_view bytes) {
  Top40Record r;
  DecodeRecord(r, reinterpret_cast<const std::uint8_t*>(bytes.data()), std::min(bytes.size(), kTop40RecordLength));
  return r;
}

std::vector<std::uint8_t> Top40PerformancesBytes(const Top40Record& r) { return EncodeRecord(r); }

void SaveTop40Performances(const std::string& leagueFolder, const Top40Record& r) {
  RecordFile file(LeagueFolderFile(leagueFolder, kTop40File), kTop40RecordLength);
  file.Write(1, r);
}

void ClearTop40IfUnmarked(Top40Record& r) {
  if (r.FormatMark == kTop40FormatMark) return;
  r.FormatMark = kTop40FormatMark;
  r.Values.fill(0);
  r.PlayerNames.fill(FixedText("", 15));
  r.GameTexts.fill(FixedText("", 20));
  r.BoxFiles.fill(FixedText("", 20));
}

}  // namespace zo
