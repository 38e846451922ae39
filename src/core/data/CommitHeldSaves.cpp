// The saves held back from a league folder while a file of it is damaged: kept with the
// league's commit caches, which every commit of the league is given, so a command's commit is
// refused there whichever command built it.
#include <algorithm>
#include <filesystem>
#include <mutex>

#include "data/CommitCaches.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"

namespace zo {

namespace {

// A folder as the held saves are kept by: without its closing separators.
std::string HeldFolderKey(const std::string& folder) {
  std::string key = std::filesystem::path(folder).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

}  // namespace

bool CommitCaches::HeldSaves::Judges(std::string_view file) const {
  return std::any_of(files.begin(), files.end(), [&](const std::string& name) { return EqualsNoCase(name, file); });
}

void CommitCaches::HoldSaves(const std::string& folder, std::shared_ptr<const HeldSaves> held) {
  const std::lock_guard lock(heldMutex_);
  held_[HeldFolderKey(folder)] = std::move(held);
}

void CommitCaches::ReleaseSaves(const std::string& folder) {
  const std::lock_guard lock(heldMutex_);
  held_.erase(HeldFolderKey(folder));
}

std::shared_ptr<const CommitCaches::HeldSaves> CommitCaches::SavesHeld(const std::string& folder) const {
  const std::lock_guard lock(heldMutex_);
  if (held_.empty()) return nullptr;
  const auto it = held_.find(HeldFolderKey(folder));
  return it == held_.end() ? nullptr : it->second;
}

std::string CommitCaches::SaveRefusal(const std::string& folder, std::string_view file) const {
  const std::shared_ptr<const HeldSaves> held = SavesHeld(folder);
  if (!held || !held->why) return {};
  return held->Judges(file) ? held->why() : std::string();
}

void LeagueCommit::RefuseWhileHeld() const {
  // What a command read of a league with a damaged file (the players a cut player file lost,
  // the rosters of a shifted team file) is never saved over the league's other files: putting
  // the damaged file back from a copy then gives the league back whole. The files the check does
  // not judge (the ticker, the logs, films, photos, the draft's settings) may still be written.
  if (!options_.caches) return;
  const std::shared_ptr<const CommitCaches::HeldSaves> held = options_.caches->SavesHeld(folder_.string());
  if (!held || !held->why) return;
  for (const FileState& f : files_) {
    if (f.ops.empty() || !held->Judges(f.name)) continue;
    if (std::string why = held->why(); !why.empty()) throw DamagedLeagueRefusal(why);
    return;
  }
}

}  // namespace zo
