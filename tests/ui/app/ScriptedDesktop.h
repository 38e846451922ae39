#pragma once
// A desktop for window tests: it records every message, answers questions from a script
// (failing the test on an unscripted one) and opens nothing.
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <vector>

#include "season/GameMail.h"
#include "ui/app/Desktop.h"

namespace zo::test {

class ScriptedDesktop : public zo::ui::Desktop {
 public:
  ScriptedDesktop& Answer(bool yes) {
    answers.push_back(yes);
    return *this;
  }
  void Tell(QWidget*, const QString& text, const QString& title, Icon) override {
    told.push_back(text);
    titles.push_back(title);
  }
  bool Ask(QWidget*, const QString& text, const QString&, Icon) override {
    asked.push_back(text);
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
  // The questions asked with No as their default (also in `asked`).
  std::vector<QString> askedDefaultNo;
  int ended = 0;
  int beeps = 0;
  std::vector<std::string> voices{"Voice One", "Voice Two"};
};

}  // namespace zo::test
