# The parts the coverage report measures, each with the folders of the source
# tree it is made of (every source and header below them counts, so new
# folders inside a part count without a change here) and its floors: the
# least line and branch coverage, in percent, that the coverage workflow
# accepts. A floor is set at what the part measured when it was last raised,
# less one point. Measured (clang 14, the portable call listing): textio
# 94.36 and 85.01, cli 100 and 93.75, fitrules 100 and 100, colmerge 100 and
# 99.18, wsspick 100 and 90.42, colplot 98.06 and 92.65. textio measured
# 94.67 and 85.74 when the runs the tests make as another user could write
# their profiles; from a clone in a folder they cannot enter, as CI's is,
# they write none, and its floors stay.
#
#              part      line floor  branch floor  folders
set(COVERAGE_PARTS
  "textio      93.67       84.74         textio"
  "cli         99          92.75         cli"
  "fitrules    99          99            fitrules"
  "colmerge    99          98.18         colmerge"
  "wsspick     99          89.42         wsspick"
  "colplot     97.06       91.65         colplot")
