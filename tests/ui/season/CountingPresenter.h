#pragma once
// A report presenter for window tests: counts the report windows asked for and shows nothing.
#include <string>

#include "reports/ReportOutput.h"

namespace zo::test {

class CountingPresenter : public ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
};

}  // namespace zo::test
