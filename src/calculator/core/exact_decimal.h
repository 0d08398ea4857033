#pragma once
// A finite double's exact decimal digits, and rounding them at a chosen
// place with a 5 in the first dropped place rounding up. The C library's
// "%.*g" rounds exact ties to even, which shows other digits than a pocket
// calculator does.
#include <string>

namespace calculator {

// |value| = 0.d1d2...dn × 10^exponent; digits holds d1...dn, d1 not 0, no
// trailing zeros. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Every digit of the binary value (at most 767 of them). value must be finite.
Decimal exactDecimal(double value);

// The first `keep` digits, the rest dropped with the half-up rule; keep may
// be 0 or negative (rounding before the first digit). The sign is kept,
// also when the result is zero.
Decimal roundHalfUp(const Decimal& decimal, int keep);

}  // namespace calculator
