#pragma once
// A desktop for window tests: it records every message, answers questions from a script
// (failing the test on an unscripted one) and opens nothing. Every box is checked for the icon
// of its kind: a question asks or warns, it never shows the icon of a failure; a message tells,
// warns or fails, and never comes without an icon.
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <vector>

#include "season/GameMail.h"
#include "ui/app/Desktop.h"

namespace zo::test {

// A box whose kind is easily mistaken and the icon it takes.
struct BoxKind {
  const char* text;
  zo::ui::Desktop::Icon icon;
};
// Questions; `text` is the question or a part of it.
inline constexpr BoxKind kQuestionKinds[] = {
    {"A playoff module does not exist for this league. Create it now?", zo::ui::Desktop::Icon::Question},
    {"Quick Play Entire Bracket?", zo::ui::Desktop::Icon::Question},
    {"Quick Play Current Round?", zo::ui::Desktop::Icon::Question},
    {"Create Season ", zo::ui::Desktop::Icon::Question},
    {"Call Time?", zo::ui::Desktop::Icon::Question},
    {" over the ACTIVE roster limit!", zo::ui::Desktop::Icon::Warning},
    {" over the TOTAL roster limit!", zo::ui::Desktop::Icon::Warning},
    {"Warning: Games have already been played! Continue?", zo::ui::Desktop::Icon::Warning},
    {"Clear all positions?", zo::ui::Desktop::Icon::Warning},
    {"Overwrite Existing Schedule?", zo::ui::Desktop::Icon::Warning},
    {"Are you sure? Previous tournament settings will be overwritten.", zo::ui::Desktop::Icon::Warning},
};

// Messages whose kind is easily mistaken, with the icon they take; `text` is a part of the
// message or of its title. A completion or a tip tells, a refusal warns, a file that could not
// be read or written fails.
inline constexpr BoxKind kMessageKinds[] = {
    {"Complete!", zo::ui::Desktop::Icon::Information},
    {"Bracket Complete!", zo::ui::Desktop::Icon::Information},
    {" is ready!", zo::ui::Desktop::Icon::Information},
    {"Round-By-Round Draft Is Complete", zo::ui::Desktop::Icon::Information},
    {"No games are available for export!", zo::ui::Desktop::Icon::Information},
    {"Did You Know?", zo::ui::Desktop::Icon::Information},
    {"All-Star Teams Many Only Be Created For Regular Season Leagues.", zo::ui::Desktop::Icon::Warning},
    {"TBD Games On The Schedule!", zo::ui::Desktop::Icon::Warning},
    {"You must ", zo::ui::Desktop::Icon::Warning},
    {"a file of the league is damaged", zo::ui::Desktop::Icon::Warning},
    {"could not be read", zo::ui::Desktop::Icon::Critical},
    {"could not be saved", zo::ui::Desktop::Icon::Critical},
    {"could not be written", zo::ui::Desktop::Icon::Critical},
};

class ScriptedDesktop : public zo::ui::Desktop {
 public:
  ScriptedDesktop& Answer(bool yes) {
    answers.push_back(yes);
    return *this;
  }
  void TellWithoutWaiting(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    Tell(parent, text, title, icon);
  }
  // Told as any message, its list kept beside it.
  void TellList(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                Icon icon) override {
    Tell(parent, text, title, icon);
    toldLists.push_back(items);
  }
  void Tell(QWidget*, const QString& text, const QString& title, Icon icon) override {
    told.push_back(text);
    titles.push_back(title);
    toldIcons.push_back(icon);
    EXPECT_TRUE(icon == Icon::Information || icon == Icon::Warning || icon == Icon::Critical)
        << "a message told with no icon, or the question's: " << text.toStdString();
    for (const BoxKind& kind : kMessageKinds) {
      const QString part = QString::fromLatin1(kind.text);
      if (text.contains(part, Qt::CaseInsensitive) || title.contains(part, Qt::CaseInsensitive)) {
        EXPECT_EQ(static_cast<int>(icon), static_cast<int>(kind.icon)) << "the icon of " << text.toStdString();
      }
    }
  }
  bool Ask(QWidget*, const QString& text, const QString&, Icon icon) override {
    asked.push_back(text);
    askedIcons.push_back(icon);
    EXPECT_TRUE(icon == Icon::Question || icon == Icon::Warning)
        << "a question asked with the icon of a failure, or none: " << text.toStdString();
    for (const BoxKind& kind : kQuestionKinds) {
      if (text.contains(QString::fromLatin1(kind.text))) {
        EXPECT_EQ(static_cast<int>(icon), static_cast<int>(kind.icon)) << "the icon of " << text.toStdString();
      }
    }
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text.toStdString();
      return false;
    }
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  bool AskDefaultNo(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    askedDefaultNo.push_back(text);
    return Ask(parent, text, title, icon);
  }
  void Beep() override { ++beeps; }
  bool OpenWebPage(const QString& address) override {
    opened.push_back(address);
    return browserStarts;
  }
  bool OpenLocalFile(const QString& path) override {
    opened.push_back(path);
    return viewerStarts;
  }
  bool ComposeMail(const MailMessage& message) override {
    mails.push_back(message);
    return mailStarts;
  }
  void EndProgram() override { ++ended; }
  void ListSpeechVoices(QObject*, std::function<void(std::vector<std::string>)> done) override { done(voices); }

  // False: no web browser can be started (the page is still recorded as asked for).
  bool browserStarts = true;
  // False: no program can be started to show a local file.
  bool viewerStarts = true;
  // False: no mail program can be started (the message is still recorded).
  bool mailStarts = true;
  std::vector<MailMessage> mails;
  std::deque<bool> answers;
  std::vector<QString> told, titles, asked, opened;
  std::vector<QStringList> toldLists;
  std::vector<Icon> toldIcons, askedIcons;
  // The questions asked with No as their default (also in `asked`).
  std::vector<QString> askedDefaultNo;
  int ended = 0;
  int beeps = 0;
  std::vector<std::string> voices{"Voice One", "Voice Two"};
};

}  // namespace zo::test
