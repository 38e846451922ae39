#pragma once
// The scripted desktop of the window tests, with the save-file dialog and the many-button
// question scripted too (an unscripted one fails the test).
#include <gtest/gtest.h>

#include <deque>

#include "ui/app/ScriptedDesktop.h"

namespace zo::test {

class ReportDesktop : public ScriptedDesktop {
 public:
  int Choose(QWidget*, const QString& text, const QString&, const QStringList& buttons, Icon) override {
    chooseTexts.push_back(text + " [" + buttons.join('|') + "]");
    if (choices.empty()) {
      ADD_FAILURE() << "unscripted question: " << text.toStdString();
      return -1;
    }
    const int c = choices.front();
    choices.pop_front();
    return c;
  }
  QString ChooseSaveFile(QWidget*, const QString& caption, const QString& folder, const QString&) override {
    saveCaptions.push_back(caption);
    saveFolders.push_back(folder);
    if (saveFiles.empty()) {
      ADD_FAILURE() << "unscripted file dialog: " << caption.toStdString();
      return {};
    }
    const QString f = saveFiles.front();
    saveFiles.pop_front();
    return f;
  }

  std::deque<int> choices;
  std::deque<QString> saveFiles;
  std::vector<QString> chooseTexts, saveCaptions, saveFolders;
};

}  // namespace zo::test
