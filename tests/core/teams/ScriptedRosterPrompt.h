#pragma once
// The roster commands' questions answered from a script, every question and message kept as
// "text | title" (a critical question marked " | critical").
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "teams/RosterSession.h"

namespace zo::test {

struct ScriptedRosterPrompt : RosterPrompt {
  std::deque<bool> answers;
  std::vector<std::string> asked, told;
  bool Ask(const std::string& text, const std::string& title, bool critical) override {
    asked.push_back(text + " | " + title + (critical ? " | critical" : ""));
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    told.push_back(text + " | " + title);
    toldKinds.push_back(kind);
  }
  std::vector<MessageKind> toldKinds;
};

}  // namespace zo::test
