#pragma once
// String numbers of the property dialog's and the recording editors' texts.

namespace nuvel::clocktext {
constexpr int kOnlyBehindLast = 275;
constexpr int kSelectToInsert = 276;
constexpr int kMaxRecordings = 277;
constexpr int kSelectToDelete = 279;
constexpr int kOnlyOne = 280;
constexpr int kDeleteQuestion = 281;
constexpr int kColumnNumber = 282;
constexpr int kColumnStatus = 283;
constexpr int kColumnDate = 284;
constexpr int kColumnTime = 285;
constexpr int kDeleteThis = 286;
constexpr int kSelectToModify = 287;
constexpr int kColumnWeek = 288;
constexpr int kOutOfRange = 290;
constexpr int kMonday = 400;  // 400 to 405: Monday to Saturday
constexpr int kSunday = 406;  // 407 to 412: the groups of days
}  // namespace nuvel::clocktext

namespace nuvel::proptext {
constexpr int kReplaceQuestion = 315;
constexpr int kConfirm = 316;
constexpr int kLineError = 201;
}  // namespace nuvel::proptext
