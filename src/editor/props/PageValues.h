#pragma once
// Reading numbers typed into a property page and the range messages shown
// when they do not fit: "Please enter a number between 0.01 and 99.99."

#include <optional>
#include <string>
#include <string_view>

namespace nuvel::props {

// A decimal number with nothing but blanks around it.
std::optional<double> ParseNumber(std::string_view text);
// A whole number with nothing but blanks around it.
std::optional<long long> ParseInteger(std::string_view text);

// A number as an edit shows it: "2.5", "10", "0.01"; floats show 6 digits.
std::string FormatNumber(double value, int digits = 15);

// The range messages of the pages' edits.
std::string NumberRangeMessage(double low, double high);
std::string IntegerRangeMessage(long long low, long long high);

// The typed number when it lies in [low, high]; otherwise the range message
// in `message`.
std::optional<double> CheckNumber(std::string_view text, double low, double high,
                                  std::string& message);
std::optional<long long> CheckInteger(std::string_view text, long long low, long long high,
                                      std::string& message);

}  // namespace nuvel::props
