#pragma once
// The encyclopedia's questions answered from a script and its messages recorded, for the
// encyclopedia's core tests.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "reports/Encyclopedia.h"

namespace zo::test {

struct ScriptedEncyclopediaPrompt : EncyclopediaPrompt {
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
