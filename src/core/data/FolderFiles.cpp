#include "data/FolderFiles.h"

#include <algorithm>
#include <system_error>

namespace zo {

namespace fs = std::filesystem;

std::vector<std::string> FolderFileNames(const fs::path& folder, const std::function<bool(const std::string& name)>& keep,
                                         std::string (*fold)(std::string_view name)) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (keep(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [fold](const std::string& a, const std::string& b) {
    const std::string fa = fold(a), fb = fold(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

}  // namespace zo
