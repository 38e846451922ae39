#pragma once
// ZOPrintPlayerCards: printed player cards for players of the roster window's team. The list
// holds the roster grid's rows in their order ("Last,First"); the user picks players, the card
// size (kept in the settings at every click) and the statistics (back on "Real Statistics" at
// every showing), and prints. The cards are laid out by teams/PlayerCards.h and printed by
// CardPrinter.h on the printer the print dialog gives (a PDF file when no printer is installed).
//
// Made once by the roster window and then only hidden, so it is shown afresh each time.
#include <QDialog>
#include <functional>
#include <vector>

#include "teams/PlayerCards.h"
#include "ui/app/WindowDeclarations.h"

class QPrinter;

namespace zo::ui {

class PrintPlayerCardsWindow : public QDialog {
  Q_OBJECT
 public:
  PrintPlayerCardsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The showing's team, roster block and roster grid rows (the slot of each row, in order).
  void Activate(int team, int side, const std::vector<int>& rowSlots);
  // The modal showing: `Activate`, then the window until it is hidden.
  void ShowFor(int team, int side, const std::vector<int>& rowSlots);

  void SelectAll();
  void UnselectAll();
  void InvertSelections();
  // "Print Cards".
  void PrintCommand();
  CardLayout Layout() const;
  // Printed cards of the last print (for tests and the status of a print).
  int LastPrintedPages() const { return lastPages_; }

 private:
  void ChooseSize(int index);
  std::vector<int> SelectedSlots() const;

  Session& s_;
  Desktop& desktop_;
  int team_ = 0;
  int side_ = 1;
  std::vector<int> rows_;
  QLabel* teamLabel_ = nullptr;
  QListWidget* list_ = nullptr;
  QRadioButton* small_ = nullptr;
  QRadioButton* large_ = nullptr;
  QComboBox* statistics_ = nullptr;
  int lastPages_ = 0;
};

// The roster window's "Print Player Cards": the window kept on `owner`, shown modally.
void ShowPrintPlayerCards(QWidget* owner, Session& session, Desktop& desktop, int team, int side,
                          const std::vector<int>& rowSlots);

}  // namespace zo::ui
