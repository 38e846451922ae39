#pragma once
// The three editors of the encyclopedia window's Edit menu, each shown modally over it and
// hidden by its buttons: ZoEncEditNames (the first ten names), ZoEditEncyclopediaTeamAbbreviations
// (one team abbreviation in every player season) and ZOEditEncyclopediaPlayerNames (one player's
// first and last name). What they change is reports/EncyclopediaBooks.h.
#include <QDialog>
#include <array>

#include "reports/EncyclopediaBooks.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class EncyclopediaNamesEditor : public QDialog {
  Q_OBJECT
 public:
  EncyclopediaNamesEditor(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  // Each showing: the boxes and the old names filled from the names list.
  void Activate();
  void Save();
  void Cancel();
  QLineEdit* NameText(int k) const { return texts_[static_cast<std::size_t>(k - 1)]; }  // 1..10

 private:
  Session& s_;
  Desktop& desktop_;
  std::array<QLineEdit*, kEditableNames> texts_{};
  std::array<std::string, kEditableNames> oldNames_;
};

class EncyclopediaAbbreviationEditor : public QDialog {
  Q_OBJECT
 public:
  EncyclopediaAbbreviationEditor(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  void MakeChanges();
  QLineEdit* OldText() const { return old_; }
  QLineEdit* NewText() const { return new_; }

 private:
  Session& s_;
  Desktop& desktop_;
  QLineEdit* old_ = nullptr;
  QLineEdit* new_ = nullptr;
};

class EncyclopediaPlayerNamesEditor : public QDialog {
  Q_OBJECT
 public:
  EncyclopediaPlayerNamesEditor(Session& session, Desktop& desktop, const NameCompletionTable& completions,
                                QWidget* parent = nullptr);
  void MakeChanges();
  // Row 0 "Current", row 1 "New".
  QLineEdit* FirstNameText(int row) const { return first_[static_cast<std::size_t>(row)]; }
  QLineEdit* LastNameText(int row) const { return last_[static_cast<std::size_t>(row)]; }

 private:
  Session& s_;
  Desktop& desktop_;
  const NameCompletionTable& completions_;
  std::array<QLineEdit*, 2> first_{};
  std::array<QLineEdit*, 2> last_{};
};

}  // namespace zo::ui
