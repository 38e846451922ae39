#pragma once
// Text put into a page the reports write as HTML.
#include <string>
#include <string_view>

namespace zo {

// "&", "<" and ">" as HTML entities; everything else as it stands.
std::string HtmlText(std::string_view text);

}  // namespace zo
