/*
 * Reads text, numbers and flags from a decoded event whose values may have been written as text.
 * Each reader turns the value into text first. For a number, `FindNumber` then removes the blanks,
 * the currency sign and the plus or minus before `ParseDigits` reads the rest. Failure travels up
 * as an empty optional, which the public readers replace with the fallback.
 */
#include "publisher/qel/QelSdkUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace hh::QelSdkUtils {
namespace {

/// The currency sign of no particular country.
constexpr std::string_view kCurrencySign = "¤";

std::optional<std::string> FindText(const Json& dictionary, std::string_view key) {
    const auto found = dictionary.find(std::string(key));
    // On JSON that is not an object, `find` returns `end()`, so this covers that case too.
    if (found == dictionary.end() || found->is_null()) return std::nullopt;
    return ToInvariantString(*found);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Takes the mark off whichever end has it.
bool Strip(std::string_view& text, std::string_view mark) {
    // A mark at the front is preferred, and one call removes one mark.
    const bool leads = text.starts_with(mark);
    if (!leads && !text.ends_with(mark)) return false;
    text = Trimmed(text.substr(leads ? mark.size() : 0, text.size() - mark.size()));
    return true;
}

/// Returns whether the number is negative, which parentheses also mean.
bool StripSign(std::string_view& text) {
    // "(5)" loses "(" and then ")", and both succeed, so the number is negative.
    if (text.starts_with('(') && text.ends_with(')')) return Strip(text, "(") && Strip(text, ")");
    // After a plus no minus is looked for, so "+-5" keeps its minus and is refused by
    // `ParseDigits`. A trailing sign works too: "5-" means -5.
    return !Strip(text, "+") && Strip(text, "-");
}

/// Thousands separators may stand anywhere in the whole part.
std::optional<double> ParseDigits(std::string_view text) {
    // Refuses empty text, a second sign, and words such as "inf", which `from_chars` would accept.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;
    const std::size_t wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
    // "1,234.5" splits into "1,234" and ".5", which are joined again as "1234.5".
    std::string digits(text.substr(0, wholeLength));
    std::erase(digits, ',');
    digits += text.substr(wholeLength);

    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // The whole text must be used up: "1.5,0" stops at the comma and gives nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<double> FindNumber(const Json& dictionary, std::string_view key) {
    const std::string value = FindText(dictionary, key).value_or("");
    // A view into `value`, which must therefore outlive it.
    std::string_view text = Trimmed(value);
    const bool hadCurrency = Strip(text, kCurrencySign);
    const bool isNegative = StripSign(text);
    // The currency sign may stand outside or inside the minus: "¤-5" and "-¤5" both give -5.
    if (!hadCurrency) Strip(text, kCurrencySign);
    const std::optional<double> number = ParseDigits(text);
    return number && isNegative ? -*number : number;
}

bool IsWord(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(Trimmed(text), lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, std::string_view fallback) {
    return FindText(dictionary, key).value_or(std::string(fallback));
}

double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double fallback) {
    return FindNumber(dictionary, key).value_or(fallback);
}

int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = FindNumber(dictionary, key);
    // The range is checked before the cast, which is undefined for a double that does not fit.
    // "3.0" gives 3, while "3.5" and "3000000000" give the fallback.
    const bool fits = number && *number == std::trunc(*number) && *number >= Limits::min() && *number <= Limits::max();
    return fits ? static_cast<int>(*number) : fallback;
}

bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback) {
    const std::string text = GetStringFromDictionary(dictionary, key);
    // With a false fallback, just "true" gives true; with a true one, everything but "false" does.
    // Case and outer blanks are ignored.
    return IsWord(text, "true") || (fallback && !IsWord(text, "false"));
}

}  // namespace hh::QelSdkUtils
