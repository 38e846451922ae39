/*
 * Returns a function that looks a font name up among the installed families, ignoring case, and
 * answers from a map when the same name is asked again.
 */
#include "ui/game/FontCheck.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <memory>

namespace zo::ui {

FontNameCheck InstalledFontCheck() {
  // Copies of the returned function share this one map through the pointer.
  auto known = std::make_shared<std::map<std::string, bool>>();
  return [known](const std::string& name) {
    const auto it = known->find(name);
    if (it != known->end()) return it->second;
    const bool installed = !name.empty() && QFontDatabase::families().contains(QString::fromStdString(name), Qt::CaseInsensitive);
    known->emplace(name, installed);
    return installed;
  };
}

}  // namespace zo::ui
