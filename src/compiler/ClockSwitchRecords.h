#pragma once
// The records of a clock switch: one per recording, an ON recording taking
// the OFF recording after it along when both fall on the same date or the
// same single weekday. Shared by the image build and its decoding.

#include <cstdint>
#include <span>
#include <vector>

namespace nuvel {

class CBlockCS;

namespace clockrec {

constexpr uint8_t kNoTime = 0x24;  // '$': the record has no ON or no OFF time

struct CRecording {
  bool bOn = true;
  double dDate = 0.0;  // date table: whole days of the OLE date scale
  int32_t nDay = 0;    // week table: day code 500..512
  double dTime = 0.0;  // fraction of a day
};

// The recordings of the table in force, ordered as the block's sort orders them.
std::vector<CRecording> SortedRecordings(const CBlockCS& block, bool& week);

// Fills record bytes 6 to 16 for recording `i` (and the one it consumes);
// returns the number of recordings used, 1 or 2.
int EncodeRecording(std::span<const CRecording> recs, size_t i, bool week,
                    std::span<uint8_t, 20> record);

// Whether a record's byte 6 says it is the block's last record.
bool IsLastRecord(uint8_t byte6);
bool IsWeekRecord(uint8_t byte6);
// Appends the recordings of one record to the block's table.
void AppendRecords(CBlockCS& block, std::span<const uint8_t, 20> record);
// Sets the stored step counts from the recordings.
void UpdateSteps(CBlockCS& block);

}  // namespace clockrec
}  // namespace nuvel
