#include "infrastructure/utils/FormatNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {

namespace {

constexpr int kDigits = 15;

// A positive amount as its 15 significant decimal digits d0.d1...d14 x 10^exponent, correctly
// rounded; `significant` leaves out the trailing zeros (at least 1).
struct Decimal {
    char digits[kDigits];
    int exponent = 0;
    int significant = kDigits;
};

Decimal ToDecimal(double positive) {
    // "d.ddddddddddddddde+XX"
    char text[40];
    const auto result =
        std::to_chars(text, text + sizeof(text), positive, std::chars_format::scientific, kDigits - 1);
    Decimal d;
    d.digits[0] = text[0];
    std::memcpy(d.digits + 1, text + 2, kDigits - 1);
    const char* e = text + kDigits + 1;  // past the digits and the point, at 'e'
    int exponent = 0;
    std::from_chars(e + 2, result.ptr, exponent);
    d.exponent = e[1] == '-' ? -exponent : exponent;
    while (d.significant > 1 && d.digits[d.significant - 1] == '0')
        --d.significant;
    return d;
}

// Where the general text of the amount (15 significant digits, the exponent form from 10^15 and
// below 10^-4) has its decimal point, counted from 0 with the sign; -1 without one.
int PointPosition(const Decimal& d, bool negative) {
    const int sign = negative ? 1 : 0;
    const bool fixed = d.exponent >= -4 && d.exponent < kDigits;
    if (!fixed)
        return d.significant > 1 ? sign + 1 : -1;
    if (d.exponent < 0)
        return sign + 1;  // "0.00ddd"
    return d.significant > d.exponent + 1 ? sign + d.exponent + 1 : -1;
}

}  // namespace

std::string FormatNumbers::FormatNumber(double amount) {
    if (amount == 0)
        return "0";
    // The wallet saturates at the largest double; an infinite amount reads as that.
    if (std::isinf(amount))
        amount = std::copysign(std::numeric_limits<double>::max(), amount);
    size_t n = 0;
    while (n + 1 < kSuffixCount && amount >= 1000) {
        amount /= 1000;
        ++n;
    }
    const std::string_view suffix = _format_names[n];
    if (std::isnan(amount))
        return "NaN";
    const bool negative = amount < 0;

    Decimal d = ToDecimal(std::fabs(amount));
    const int point = PointPosition(d, negative);
    const int decimals = point == 1 ? 2 : point == 2 ? 1 : 0;

    // Half away from zero, on the 15 digits, to `decimals` places: the first `keep` digits stay.
    char kept[kDigits + 1];
    int count = 0;
    int exponent = d.exponent;
    const int keep = d.exponent + 1 + decimals;
    if (keep >= d.significant) {
        count = d.significant;
        std::memcpy(kept, d.digits, static_cast<size_t>(count));
    } else if (keep == 0) {
        if (d.digits[0] >= '5') {
            kept[count++] = '1';
            exponent = -decimals;
        }
    } else if (keep > 0) {
        count = keep;
        std::memcpy(kept, d.digits, static_cast<size_t>(count));
        if (d.digits[keep] >= '5') {
            int i = count - 1;
            while (i >= 0 && kept[i] == '9')
                kept[i--] = '0';
            if (i >= 0) {
                ++kept[i];
            } else {
                // 999 -> 1000: one digit more in front.
                std::memmove(kept + 1, kept, static_cast<size_t>(count));
                kept[0] = '1';
                ++count;
                ++exponent;
            }
        }
        while (count > 0 && kept[count - 1] == '0')
            --count;
    }

    std::string text;
    text.reserve(static_cast<size_t>(std::max(exponent, 0)) + 24);
    if (count > 0) {
        if (negative)
            text.push_back('-');
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            const int fromKept = std::min(count, integerDigits);
            text.append(kept, static_cast<size_t>(fromKept));
            text.append(static_cast<size_t>(integerDigits - fromKept), '0');
            if (count > integerDigits) {
                text.push_back('.');
                text.append(kept + integerDigits, static_cast<size_t>(count - integerDigits));
            }
        } else {
            text.push_back('.');
            text.append(static_cast<size_t>(-exponent - 1), '0');
            text.append(kept, static_cast<size_t>(count));
        }
    }
    text.append(suffix);
    return text;
}

}  // namespace game
