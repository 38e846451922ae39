#pragma once
// A message with a list of names under it (the files a zip left out, say): the text, the names
// in a list that scrolls when they are many, and OK. However long the list, the box keeps to
// the screen with its OK button on it.
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace zo::ui {

class ListMessageBox : public QDialog {
 public:
  // The rows the list shows before it scrolls.
  static constexpr int kShownRows = 12;

  ListMessageBox(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                 QMessageBox::Icon icon);

  QLabel* Text() const { return text_; }
  QListWidget* List() const { return list_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QLabel* text_;
  QListWidget* list_;
  QPushButton* ok_;
};

}  // namespace zo::ui
