// GCC 12 reports a false "writing 1 byte into a region of size 0" when it inlines the whole
// reader of this large record; the reader itself never writes past a field.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

#include "data/SettingsRecord.h"

#include "data/RecordFile.h"

namespace zo {

void DecodeSettingsRecord(SettingsRecord& record, const std::uint8_t* bytes, std::size_t size) {
  DecodeRecord(record, bytes, size);
}

void ReadSettingsRecord(const std::filesystem::path& path, SettingsRecord& record) {
  RecordFile file(path, kSettingsRecordLength);
  file.Read(1, record);
}

}  // namespace zo
