#pragma once
// ZOCREATEWEBSITE, "Create Website": the choices of the league's web site (the standings always,
// the boxes of the other pages, how many recent box scores) and the build. The pages and the
// build are reports/web/WebSite.h; the window collects the choices, shows the progress with a
// Cancel between pages and tells the result.
//
// Made at its first opening and then only hidden, so the choices last for the program run.
#include <QDialog>
#include <functional>

#include "reports/web/WebSite.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class WebSiteWindow : public QDialog {
  Q_OBJECT
 public:
  WebSiteWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The choices as the build takes them.
  WebSiteOptions Options() const;
  // "&Build Website": builds the site; hides the window once every chosen page was written.
  void Build();

  // The clock of "Last Updated"; tests fix it.
  void SetClock(std::function<WebTimeStamp()> clock) { clock_ = std::move(clock); }
  const WebSiteResult& LastResult() const { return last_; }

 private:
  Session& s_;
  Desktop& desktop_;
  QCheckBox* standings_ = nullptr;
  QCheckBox* teamPages_ = nullptr;
  QCheckBox* records_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* teamCompare_ = nullptr;
  QComboBox* gameList_ = nullptr;
  QPushButton* build_ = nullptr;
  std::function<WebTimeStamp()> clock_ = WebTimeStampNow;
  WebSiteResult last_;
};

// The menu command "Create &Website": the settings and the player database read again, then
// the window (made once, kept on `owner`) shown modally.
void ShowWebSiteWindow(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
