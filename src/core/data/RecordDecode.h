#pragma once
// A record decoded by its type's copy plan (RecordEncode.h), to the values `DecodeRecord` gives:
// a team load decodes some thirty player records a team, and field by field each of their two
// hundred fields is a call of its own. Numbers that lie together go back as one copy, texts of
// plain ASCII are taken as they stand.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/Cp1252.h"
#include "data/PlainAscii.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"

namespace zo {

// The text FieldReader::text reads from `n` bytes a slot holds whole: plain ASCII as it stands,
// anything else through the code page. A string with room keeps its storage.
[[gnu::always_inline]] inline void ReadFixedText(const std::uint8_t* in, std::size_t n, std::string& s) {
  const auto* chars = reinterpret_cast<const char*>(in);
  if (IsPlainAscii(chars, n)) [[likely]] {
    // A text of this width read into the string before takes the new bytes in place.
    // A zero-width text copies nothing: its bytes may be no pointer at all.
    if (s.size() == n) {
      if (n > 0) std::memcpy(s.data(), chars, n);
    } else {
      s.assign(chars, n);
    }
  } else {
    s.clear();
    AppendCp1252AsUtf8(in, n, s);
  }
}

// `rec` becomes DecodeRecord(data, avail), by the type's copy plan where it has one and the slot
// holds the record's bytes whole; otherwise (a record cut short by the end of its file, a type
// with a text of variable length) field by field.
template <class R>
void DecodeRecordByPlan(R& rec, const std::uint8_t* data, std::size_t avail) {
  const RecordCopyPlan& plan = CopyPlanOf<R>();
  if (!plan.Usable() || avail < plan.Size()) [[unlikely]] {
    DecodeRecord(rec, data, avail);
    return;
  }
  auto* out = reinterpret_cast<std::uint8_t*>(&rec);
  for (const RecordCopyPlan::Step& step : plan.Steps()) {
    switch (step.kind) {
      case RecordCopyPlan::Kind::Copy:
        std::memcpy(out + step.from, data + step.to, step.size);
        break;
      case RecordCopyPlan::Kind::Text:
        ReadFixedText(data + step.to, step.size, *reinterpret_cast<std::string*>(out + step.from));
        break;
      case RecordCopyPlan::Kind::Zero:  // a gap the layout leaves unused: nothing in memory
        break;
    }
  }
}

}  // namespace zo
