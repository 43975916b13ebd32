# The parts the coverage report measures, each with the folders of the source
# tree it is made of (every source and header below them counts, so new
# folders inside a part count without a change here) and its floors: the
# least line and branch coverage, in percent, that the coverage workflow
# accepts. A floor is set at what the part measured when it was last raised,
# less one point. Measured (clang 14, the libdw call listing): textio 89.95
# and 80.56, cli 100 and 93.75, colmerge 100 and 99.18, wsspick 100 and 91.00,
# colplot 97.01 and 90.38.
#
#              part      line floor  branch floor  folders
set(COVERAGE_PARTS
  "textio      88.95       79.56         textio"
  "cli         99          92.75         cli"
  "fitrules    0           0             fitrules"
  "colmerge    99          98.18         colmerge"
  "wsspick     99          90            wsspick"
  "colplot     96.01       89.38         colplot")
