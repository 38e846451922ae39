#include "ui/league/DraftEligibilityDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/League.h"
#include "data/LeagueLoad.h"
#include "league/DraftEligibility.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

DraftEligibilityDialog::DraftEligibilityDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoDraftEligibility");
  setWindowTitle("Set Draft Eligibility");
  auto* top = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Set Player Eligibility Range");
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Min"), 0, 1);
  grid->addWidget(new QLabel("Max"), 0, 2);
  const char* names[] = {"YearMinText", "YearMaxText", "AgeMinText", "AgeMaxText",
                         "GMinText",    "GMaxText",    "MMinText",   "MMaxText"};
  int k = 0;
  int row = 1;
  for (const char* caption : {"Year", "Age", "Games", "Minutes"}) {
    grid->addWidget(new QLabel(caption), row, 0);
    for (int column = 1; column <= 2; ++column, ++k) {
      auto* edit = new QLineEdit;
      edit->setObjectName(names[k]);
      edit->setMaximumWidth(80);
      texts_[static_cast<std::size_t>(k)] = edit;
      grid->addWidget(edit, row, column);
    }
    ++row;
  }
  top->addWidget(frame);
  auto* ok = new QPushButton("Ok");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &DraftEligibilityDialog::PressOk);
  top->addWidget(ok, 0, Qt::AlignRight);
}

void DraftEligibilityDialog::Activate() {
  const RulesRecord& r = s_.league.RulesRecord;
  const int values[] = {r.DraftMinYear,  r.DraftMaxYear,  r.DraftMinAge,     r.DraftMaxAge,
                        r.DraftMinGames, r.DraftMaxGames, r.DraftMinMinutes, r.DraftMaxMinutes};
  for (std::size_t k = 0; k < texts_.size(); ++k) texts_[k]->setText(QString::number(values[k]));
}

void DraftEligibilityDialog::PressOk() {
  std::array<std::string, 8> t;
  for (std::size_t k = 0; k < texts_.size(); ++k) t[k] = texts_[k]->text().toStdString();
  const RulesRecord before = s_.league.RulesRecord;
  SetDraftEligibility(s_.league.RulesRecord, {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]});
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    s_.league.RulesRecord = before;
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Set Draft Eligibility", Desktop::IconOf(e));
    return;
  }
  accept();
}

bool ShowDraftEligibility(QWidget* parent, Session& session, Desktop& desktop) {
  DraftEligibilityDialog dialog(session, desktop, parent);
  dialog.Activate();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zo::ui
