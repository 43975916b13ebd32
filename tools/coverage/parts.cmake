# The parts the coverage report measures, each with the folders of the source
# tree it is made of (every source and header below them counts, so new
# folders inside a part count without a change here) and its floors: the
# least line and branch coverage, in percent, that the coverage workflow
# accepts. A floor is set at what the part measured when it was last raised,
# less one point.
#
#              part      line floor  branch floor  folders
set(COVERAGE_PARTS
  "textio      0           0             textio"
  "cli         0           0             cli"
  "colmerge    0           0             colmerge"
  "wsspick     0           0             wsspick"
  "colplot     0           0             colplot")
