// The Stat Report window's captions, read back from its widgets.
#include <gtest/gtest.h>

#include <QMenu>

#include "ui/CaptionTable.h"
#include "ReportDesktop.h"
#include "session/Session.h"
#include "ui/reports/StatReportWindow.h"

using namespace zo;

TEST(StatReportWindowCaptions, TheMenusAndTheTitle) {
  Session s;
  test::ReportDesktop desktop;
  ui::StatReportWindow window{s, desktop, nullptr};
  EXPECT_EQ(window.windowTitle().toStdString(), "Zandor! PC Basketball Stat Report");
  test::ExpectCaptions(&window, {
                                    {"PRINTREPORT", "Print"},
                                    {"DISKPRINT", "Disk"},
                                    {"HTMLREPORTMENU", "Html"},
                                    {"FontSizeSetting1", "6"},
                                    {"FontSizeSetting5", "10"},
                                    {"FontSizeSetting9", "14"},
                                    {"SmallFontMenu", "Small"},
                                    {"MediumFontMen", "Medium"},
                                    {"LargeFontMenu", "Large"},
                                    {"BoxInfoMenu", "Box Info"},
                                    {"EXITPRINT", "Exit"},
                                });
  // The File menu's items and submenus, in order.
  const QAction* print = window.findChild<QAction*>("PRINTREPORT");
  ASSERT_NE(print, nullptr);
  QMenu* file = nullptr;
  for (QMenu* m : window.findChildren<QMenu*>())
    if (m->actions().contains(const_cast<QAction*>(print))) file = m;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(test::VisibleCaption(file->title()).toStdString(), "File");
  EXPECT_EQ(test::MenuCaptions(file),
            (std::vector<std::string>{"Print", "Disk", "Html", "Report Font Size", "Box Font Size"}));
}
