/*
 * Escapes in a single pass over the input, so the "&" of an entity just written is not escaped
 * again.
 */
#include "reports/HtmlText.h"

namespace zo {

std::string HtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace zo
