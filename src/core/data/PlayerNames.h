#pragma once
#include <string>

namespace zo {

// Completes a short name that older player files cut at 15 characters (a small data table).
void CompleteCutSurname(std::string& name);

}  // namespace zo
