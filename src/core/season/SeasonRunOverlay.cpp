#include "season/SeasonRunner.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReadOverlay.h"

namespace zo {

namespace {

constexpr std::array<std::string_view, 4> kGameLoadFiles{kTeamFile, kGamePlanFile, kPlayerFile, kDailyFile};

}  // namespace

bool GameLoadReads(std::string_view file) {
  for (std::string_view name : kGameLoadFiles)
    if (EqualsNoCase(file, name)) return true;
  return false;
}

std::shared_ptr<const ReadOverlay> DayLoadOverlay(const LeagueCommit& commit, const League& league) {
  auto overlay = std::make_shared<ReadOverlay>();
  bool any = false;
  for (std::string_view name : kGameLoadFiles) {
    std::error_code ec;
    const std::uint64_t length = std::filesystem::file_size(LeagueFile(league, name), ec);
    bool past = false;
    const bool inPlace = commit.ForEachInPlaceWrite(name, [&](std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
      past = past || ec || offset + size > length;
      any = any || size > 0;
      overlay->Add(name, offset, bytes, size);
    });
    if (!inPlace || past) return nullptr;
  }
  if (!any) return nullptr;
  return overlay;
}

}  // namespace zo
