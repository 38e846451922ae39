#include "ui/reports/WebSiteWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/web/ReportPages.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

WebSiteWindow::WebSiteWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOCREATEWEBSITE");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Create Website"));
  if (parent) setWindowIcon(parent->windowIcon());

  auto* frame = new QGroupBox(QStringLiteral("Reports To Include"), this);
  frame->setObjectName("Frame1");
  auto check = [frame](const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), frame);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  standings_ = check("StandingsCheck", "Standings");
  standings_->setChecked(true);
  standings_->setEnabled(false);  // the standings are always built
  teamPages_ = check("TeamPagesCheck", "Team Pages");
  records_ = check("RecordsCheck", "League Records");
  leaders_ = check("LeadersCheck", "League Leaders");
  teamCompare_ = check("TeamCompareCheck", "Team Compare Charts");
  auto* label = new QLabel(QStringLiteral("Boxscores"), frame);
  label->setObjectName("Label2");
  gameList_ = new QComboBox(frame);
  gameList_->setObjectName("GameList");
  for (const char* text : kBoxscoreChoiceTexts) gameList_->addItem(QString::fromLatin1(text));
  gameList_->setCurrentIndex(0);
  label->setBuddy(gameList_);

  auto* boxes = new QVBoxLayout(frame);
  for (QCheckBox* c : {standings_, teamPages_, records_, leaders_, teamCompare_}) boxes->addWidget(c);
  boxes->addSpacing(8);
  boxes->addWidget(label);
  boxes->addWidget(gameList_);

  build_ = new QPushButton(QStringLiteral("&Build Website"), this);
  build_->setObjectName("Command1");
  build_->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command2");
  cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(build_);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  connect(build_, &QPushButton::clicked, this, &WebSiteWindow::Build);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

WebSiteOptions WebSiteWindow::Options() const {
  WebSiteOptions o;
  o.TeamPages = teamPages_->isChecked();
  o.Records = records_->isChecked();
  o.Leaders = leaders_->isChecked();
  o.TeamCompare = teamCompare_->isChecked();
  o.Boxscores = gameList_->currentIndex();
  PlugReportPages(o);
  return o;
}

void WebSiteWindow::Build() {
  const WebSiteOptions options = Options();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QProgressDialog progress(QStringLiteral("Building the website..."), QStringLiteral("&Cancel"), 0, 1, this);
  progress.setObjectName("WebSiteProgress");
  progress.setWindowTitle(QStringLiteral("Create Website"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  build_->setEnabled(false);
  last_ = BuildWebSite(s_, options, clock_(), [&](int done, int total, const std::string& page) {
    progress.setMaximum(std::max(total, 1));
    progress.setValue(done);
    if (!page.empty()) progress.setLabelText(Q("Writing " + page));
    QApplication::processEvents();  // the Cancel between pages
    return !progress.wasCanceled();
  });
  progress.reset();
  build_->setEnabled(true);
  QApplication::restoreOverrideCursor();

  if (last_.Finished()) {
    desktop_.Tell(this, QStringLiteral("Website finished!"), QStringLiteral("Website finished!"),
                  Desktop::Icon::Information);
    hide();
    return;
  }
  QString text;
  if (!last_.Failed.empty()) text = Q(last_.Failed.front()) + QStringLiteral("\n\nThe website was not finished.");
  else if (last_.Cancelled) text = QStringLiteral("The website was not finished: the build was cancelled.");
  else {
    QStringList pages;
    for (const std::string& p : last_.NotBuilt) pages << Q(p);
    text = QStringLiteral("These pages could not be made: ") + pages.join(QStringLiteral(", ")) + '.';
  }
  // A cancelled build tells; pages that failed, fail.
  desktop_.Tell(this, text, QStringLiteral("Create Website"),
                last_.Cancelled && last_.Failed.empty() ? Desktop::Icon::Information : Desktop::Icon::Critical);
}

void ShowWebSiteWindow(QWidget* owner, Session& session, Desktop& desktop) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<std::string> problems = ReloadForWebSite(session);
  QApplication::restoreOverrideCursor();
  if (!problems.empty())
    desktop.Tell(owner, Q(problems.front()), QStringLiteral("Create Website"), Desktop::Icon::Critical);
  auto* window = owner->findChild<WebSiteWindow*>("ZOCREATEWEBSITE", Qt::FindDirectChildrenOnly);
  if (!window) window = new WebSiteWindow(session, desktop, owner);
  window->exec();
}

}  // namespace zo::ui
