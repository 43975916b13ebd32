// The table colmerge makes of the worked series, tests/fixtures/colmerge/worked.
#pragma once

#include <string>

namespace testsupport {

// The cells of the table are g14.4 fields: numbers from 0.99995 up to 9.9995
// get three decimals, from 9.9995 two, from 99.995 one, from 0.099995 four,
// each right-justified in ten columns and followed by four blanks; from
// 9999.5 up the exponent form fills all fourteen columns.
//
// The worked series: run0001.DAT holds (0, 0.5), (1, 2), (2, 1), run0002.DAT
// (0, 1.5), (1, 2), (2, 3); k = 2. All sums are exact: Xmax 1 and 2, Ymax 2
// and 3; per column the sums 2, 4, 4, 3, 5 and the sums of squares 2.5, 8,
// 10, 5, 13. Statistics, with t = sum^2 / 2 and the term squares / 1 - t:
//   column 1: mean 1, t = 2, term 0.5;  column 2: mean 2, t = 8, term 0;
//   column 3: mean 2, t = 8, term 2;    Xmax: mean 1.5, t = 4.5, term 0.5;
//   Ymax: mean 2.5, t = 12.5, term 0.5.
// sqrt(0.5) to the nearest single is 11863283 * 2^-24 = 0.70710676908...,
// shown 0.7071; sqrt(2) = 1.41421353816... shown 1.414. CV = sd * 100 / mean:
// 70.7106769 / 1 (70.71), 141.421354 / 2 (70.71), 70.7106769 / 1.5 = 47.1404
// (47.14), 70.7106769 / 2.5 = 28.2843 (28.28); every one lies far from a
// rounding boundary of its shown digits. A Std Dev of 0 gives a CV of 0.
inline const std::string kWorkedTable =
    "X Values >\t     0.000    \t     1.000    \t     2.000    \t      Xmax\t      Ymax\n"
    "run0001   \t    0.5000    \t     2.000    \t     1.000    \t     1.000    \t     2.000    \n"
    "run0002   \t     1.500    \t     2.000    \t     3.000    \t     2.000    \t     3.000    \n"
    "Average   \t     1.000    \t     2.000    \t     2.000    \t     1.500    \t     2.500    \t\n"
    "Std Dev   \t    0.7071    \t     0.000    \t     1.414    \t    0.7071    \t    0.7071    \t\n"
    "CV %      \t     70.71    \t     0.000    \t     70.71    \t     47.14    \t     28.28    \t\n";

}  // namespace testsupport
