/*
 * Resolves a file name inside a league's folder, throwing FileError when the folder name is empty.
 */
#include "data/LeagueFolderFile.h"

#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

std::filesystem::path LeagueFolderFile(const std::string& folder, std::string_view name) {
  if (folder.empty()) throw FileError("No league folder is open.");
  return ResolveInFolder(std::filesystem::path(folder), name);
}

}  // namespace zo
