#pragma once
// The option buttons of the rules window and the game preferences, each group standing for one
// setting.
#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

namespace zo::ui {

// Checks the group's option whose id is `value`, and no other, without the group telling of the
// change; no option is checked when none has that id.
inline void ShowOption(QButtonGroup* group, int value) {
  const QSignalBlocker block(group);
  group->setExclusive(false);
  for (QAbstractButton* option : group->buttons()) option->setChecked(group->id(option) == value);
  group->setExclusive(true);
}

// One option button for each of `entries` in `box`, laid out by `layout`: the first has the id
// `firstId`, the next one more, and each is named after the setting and its id ("Name(3)"). A
// click hands the option's id to `clicked`.
template <class Clicked>
QButtonGroup* AddOptions(QWidget* box, QBoxLayout* layout, const std::string& name,
                         const std::vector<std::string>& entries, int firstId, Clicked clicked) {
  auto* group = new QButtonGroup(box);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* option = new QRadioButton(QString::fromStdString(entries[i]), box);
    const int id = firstId + static_cast<int>(i);
    option->setObjectName(QString::fromStdString(name + "(" + std::to_string(id) + ")"));
    group->addButton(option, id);
    layout->addWidget(option);
  }
  QObject::connect(group, &QButtonGroup::idClicked, box, clicked);
  return group;
}

}  // namespace zo::ui
