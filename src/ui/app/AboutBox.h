#pragma once
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// ZoAbout: the program's edition and build, the rights notice and where to find the maker.
// Ok only hides it, so a second opening shows the same window again.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(int editionYear, const QString& homePage, QWidget* parent = nullptr);

 private:
  QLabel* CurrentFileLabel_;
};

}  // namespace zo::ui
