/*
 * Works out whether the next day's games can load while a commit is still writing, and builds the
 * overlay they read its writes through. One list of files serves both the name test and the
 * overlay. A null overlay makes the commit apply those files first, and the next loads wait for
 * that.
 */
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

std::shared_ptr<const ReadOverlay> DayLoadOverlay(std::shared_ptr<const LeagueCommit> commit, const League& league) {
  std::vector<std::pair<std::string, std::size_t>> files;
  bool any = false;
  for (std::string_view name : kGameLoadFiles) {
    std::error_code ec;
    const std::uint64_t length = std::filesystem::file_size(LeagueFile(league, name), ec);
    std::size_t index = LeagueCommit::kNoFile;
    std::uint64_t end = 0;
    bool bytes = false;
    if (!commit->FindInPlaceWrites(name, index, end, bytes)) return nullptr;
    if (index == LeagueCommit::kNoFile) continue;
    // Writes ending past the file's present length rule out the whole overlay: with 1000 bytes on
    // disk, an end of 1001 returns null.
    if (ec || end > length) return nullptr;
    any = any || bytes;
    files.emplace_back(std::string(name), index);
  }
  if (!any) return nullptr;
  return std::make_shared<ReadOverlay>(std::move(commit), std::move(files));
}

std::shared_ptr<const ReadOverlay> DayLoadOverlay(const LeagueCommit& commit, const League& league) {
  // The pointer has an empty owner and frees nothing, so the caller must keep `commit` alive as
  // long as the overlay.
  return DayLoadOverlay(std::shared_ptr<const LeagueCommit>(std::shared_ptr<void>(), &commit), league);
}

}  // namespace zo
