#pragma once
// Reads a window's visible captions back from its widgets by object name, for the tables of
// caption tests: a menu item, button, label, check box, group box or tab as the user sees it
// (access-key marks dropped).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

namespace zo::test {

inline QString VisibleCaption(QString text) { return text.remove('&'); }

// The caption of the control named `name` under `root`; "<missing>" when there is none.
inline QString CaptionOf(const QObject* root, const QString& name) {
  for (QObject* o : root->findChildren<QObject*>(name)) {
    if (auto* a = qobject_cast<QAction*>(o)) return VisibleCaption(a->text());
    if (auto* m = qobject_cast<QMenu*>(o)) return VisibleCaption(m->title());
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return VisibleCaption(b->text());
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return VisibleCaption(g->title());
  }
  return QStringLiteral("<missing>");
}

struct CaptionRow {
  const char* name;
  const char* caption;
};

// Every row's control shows its caption.
inline void ExpectCaptions(const QObject* root, const std::vector<CaptionRow>& rows) {
  for (const CaptionRow& row : rows)
    EXPECT_EQ(CaptionOf(root, QString::fromLatin1(row.name)).toStdString(), row.caption) << row.name;
}

// The tab captions of a tab widget, in order.
inline std::vector<std::string> TabCaptions(const QTabWidget* tabs) {
  std::vector<std::string> out;
  for (int i = 0; tabs && i < tabs->count(); ++i) out.push_back(VisibleCaption(tabs->tabText(i)).toStdString());
  return out;
}

// The captions of a menu's items (separators left out), in order.
inline std::vector<std::string> MenuCaptions(const QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu ? menu->actions() : QList<QAction*>{})
    if (!a->isSeparator()) out.push_back(VisibleCaption(a->text()).toStdString());
  return out;
}

}  // namespace zo::test
