#pragma once
// The option buttons of the rules window and the game preferences, each group standing for one
// setting.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>

namespace zo::ui {

// Checks the group's option whose id is `value`, and no other, without the group telling of the
// change; no option is checked when none has that id.
inline void ShowOption(QButtonGroup* group, int value) {
  const QSignalBlocker block(group);
  group->setExclusive(false);
  for (QAbstractButton* option : group->buttons()) option->setChecked(group->id(option) == value);
  group->setExclusive(true);
}

}  // namespace zo::ui
