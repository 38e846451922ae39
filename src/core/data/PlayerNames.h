#pragma once
#include <string>
#include <string_view>

namespace zo {

// Completes a short name that older player files cut at 15 characters (a small data table).
void CompleteCutSurname(std::string& name);
// The same completion for a name that is only read: the full form, or `name` itself.
std::string_view CompletedSurname(std::string_view name);

}  // namespace zo
